#pragma once

#include "update/installerdownload.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QProgressBar;
class QPushButton;
class Timer;

// Downloads the installer of a newer version into the user's download
// folder, with its progress, and offers to show the file in its folder. The
// file is never run, and the program goes on.
class DownloadWindow : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadWindow(QWidget *parent = nullptr);

    // The user's download folder.
    static QString defaultFolder();

    // Starts the download of url into folder; returns at once.
    void Download(const QUrl &url, const QString &folder = defaultFolder());

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QProgressBar *DownloadProgress = nullptr;
    QPushButton *cancelBtn = nullptr;
    Timer *Timer1 = nullptr;
    InstallerDownload *FileDownloader = nullptr;

    void FileDownloader_ReceivingProgressed(qint64 received, qint64 total);
    void FileDownloader_FileReceived(InstallerDownload::Outcome outcome, const QString &reason);
    void cancelBtn_Action();
    void Timer1_Action();

    // The Escape key presses Stop.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void tell(const QString &text);
    void offerFolder();

    bool m_closing = false;
};
