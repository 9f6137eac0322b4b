/*
 * Turns the answers of UpdateCheck into message boxes over the given window, and starts the
 * installer download when the user accepts a newer version. doCheckUpdates starts a check, and
 * answered receives its outcome. answered drops the outcomes that UpdateCheck::tellsUser rules out
 * for that showMsg, then either shows a box or goes on to offerNewer. m_offering and
 * m_downloadWindow allow only one offer box and one download window at a time.
 */
#include "updatedialogs.h"

#include "downloadwindow.h"
#include "text/module1texts.h"
#include "update/updatesite.h"
#include "update/webconnectiontexts.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

using namespace WebConnection;

namespace {

void showBox(QWidget *window, const QString &name, QMessageBox::Icon icon, const QString &text,
    const QString &explanation = QString())
{
    // The box has no title and a single OK button. open() makes it window-modal, and it deletes
    // itself when closed, so callers keep no pointer to it.
    auto *box = new QMessageBox(icon, QString(), text, QMessageBox::Ok, window);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(explanation);
    box->open();
}

} // namespace

// The object is parented to window, so it is destroyed with it; the check object is in turn its
// own child.
UpdateDialogs::UpdateDialogs(QWidget *window, const QVersionNumber &running)
    : QObject(window)
    , downloadFolder(DownloadWindow::defaultFolder())
    , m_window(window)
    , m_check(new UpdateCheck(running, this))
{
    connect(m_check, &UpdateCheck::answered, this, &UpdateDialogs::answered);
}

void UpdateDialogs::doCheckUpdates(bool showMsg)
{
    m_check->start(showMsg);
}

void UpdateDialogs::answered(UpdateCheck::Outcome outcome, bool showMsg, const QString &reason)
{
    if (!UpdateCheck::tellsUser(outcome, showMsg))
        return;
    switch (outcome) {
    case UpdateCheck::Outcome::UpToDate:
        showBox(m_window, QStringLiteral("upToDate"), QMessageBox::Information, kLastUpdate(QString()),
            kLastUpdateExpl(QString()));
        return;
    case UpdateCheck::Outcome::Newer:
        offerNewer();
        return;
    case UpdateCheck::Outcome::NoMarker:
    // Both outcomes mean the page gave no usable version, so they share one warning.
    case UpdateCheck::Outcome::NoVersion:
        showBox(m_window, QStringLiteral("brokenPage"), QMessageBox::Warning, brokenPageText());
        return;
    case UpdateCheck::Outcome::Failed:
        showBox(m_window, QStringLiteral("checkFailed"), QMessageBox::Warning, reason);
        return;
    }
}

void UpdateDialogs::offerNewer()
{
    // One offer and one download at a time.
    if (m_offering)
        return;
    if (m_downloadWindow) {
        m_downloadWindow->raise();
        m_downloadWindow->activateWindow();
        return;
    }
    auto *box = new QMessageBox(m_window);
    box->setObjectName(QStringLiteral("newVersion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setText(kNewUpdate(QString()));
    box->setInformativeText(kNewUpdateExpl(QString()));
    QPushButton *update = box->addButton(kUpdate(QString()), QMessageBox::AcceptRole);
    box->addButton(Module1::kCancel(QString()), QMessageBox::RejectRole);
    box->setDefaultButton(update);
    m_offering = true;
    // The flag clears however the box closes; only the Update button starts the download.
    connect(box, &QMessageBox::finished, this, [this, box, update] {
        m_offering = false;
        if (box->clickedButton() == update)
            download();
    });
    box->open();
}

void UpdateDialogs::download()
{
    if (m_downloadWindow)
        return;
    // m_downloadWindow is a QPointer, so it reads null once the window is destroyed, and a later
    // offer can then open a new one.
    m_downloadWindow = new DownloadWindow(m_window);
    m_downloadWindow->Download(UpdateSite::installerUrl(), downloadFolder);
    m_downloadWindow->setWindowModality(Qt::ApplicationModal);
    m_downloadWindow->show();
}
