#pragma once

#include "downloadwindow.h"
#include "update/updatecheck.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVersionNumber>

class QWidget;

// The update check as the user meets it: runs checks, tells their outcome
// in dialogs over window and, when the user asks for the newer version,
// opens the download window.
class UpdateDialogs : public QObject
{
    Q_OBJECT

public:
    UpdateDialogs(QWidget *window, const QVersionNumber &running);

    // showMsg: the user asked for the check, and hears every outcome; the
    // silent check tells only of a newer version and of a broken page.
    void doCheckUpdates(bool showMsg);

    UpdateCheck *check() const { return m_check; }
    // The download window while it is open.
    DownloadWindow *downloadWindow() const { return m_downloadWindow; }
    // Where the installer goes; the user's download folder unless set.
    QString downloadFolder;

private:
    void answered(UpdateCheck::Outcome outcome, bool showMsg, const QString &reason);
    void offerNewer();
    void download();

    QWidget *m_window;
    UpdateCheck *m_check;
    QPointer<DownloadWindow> m_downloadWindow;
    bool m_offering = false;
};
