/*
 * The dialog drives an InstallerDownload. Download appends the file name to the first label and
 * starts the transfer, the downloader's progressed signal moves the bar, and its finished signal
 * ends in either a warning box or an offer to open the file's folder. Stop, Escape and the
 * window's close request all go through cancelBtn_Action, which stops the download and arms
 * Timer1. Only when that timer fires does m_closing let the dialog really close.
 */
#include "downloadwindow.h"

#include "text/module1texts.h"
#include "update/downloadwindowtexts.h"
#include "widgets/timer.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>

using namespace DownloadWindowTexts;

// The customised flags ask for a title bar without the usual close and minimise hints, so Stop is
// the main way out.
DownloadWindow::DownloadWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Deleting on close also deletes the downloader, the timer and the labels, which are all
    // children of the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kDownloadInstaller(QString()));
    setFixedSize(600, 222);

    // Download appends the file name to this text, so a second call to Download would add a second
    // name after the first.
    Label1 = new QLabel(kDownloading(QString()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(20, 27, 380, 20);

    DownloadProgress = new QProgressBar(this);
    DownloadProgress->setObjectName(QStringLiteral("DownloadProgress"));
    // The bar counts percent, not bytes.
    DownloadProgress->setRange(0, 100);
    DownloadProgress->setValue(0);
    DownloadProgress->setGeometry(20, 95, 560, 20);

    Label2 = new QLabel(kDownProgress(QString()), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(20, 70, 232, 20);
    Label2->setBuddy(DownloadProgress);

    FileDownloader = new InstallerDownload(this);
    connect(FileDownloader, &InstallerDownload::progressed, this, &DownloadWindow::FileDownloader_ReceivingProgressed);
    connect(FileDownloader, &InstallerDownload::finished, this, &DownloadWindow::FileDownloader_FileReceived);

    cancelBtn = new QPushButton(QStringLiteral("Stop"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setGeometry(500, 184, 80, 20);
    cancelBtn->setAutoDefault(false);
    connect(cancelBtn, &QPushButton::clicked, this, &DownloadWindow::cancelBtn_Action);

    // The timer starts off; cancelBtn_Action arms it once, and after 3000 ms Timer1_Action closes
    // the window.
    Timer1 = new Timer(3000, Timer::Mode::Off, this);
    connect(Timer1, &QTimer::timeout, this, &DownloadWindow::Timer1_Action);

    Label3 = new QLabel(kWarnInstaller(QString()), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setWordWrap(true);
    Label3->setGeometry(20, 125, 560, 43);
}

QString DownloadWindow::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void DownloadWindow::Download(const QUrl &url, const QString &folder)
{
    // Only the last segment of the URL path is shown: a path ending in /dl/setup.exe adds
    // setup.exe, and a path ending in a slash adds nothing.
    Label1->setText(Label1->text() + QFileInfo(url.path()).fileName());
    FileDownloader->start(url, folder);
}

void DownloadWindow::FileDownloader_ReceivingProgressed(qint64 received, qint64 total)
{
    // A range of 0 to 0 turns the bar into a busy indicator.
    if (total <= 0) {
        // Size not known: the bar only shows that data is arriving.
        DownloadProgress->setRange(0, 0);
        return;
    }
    DownloadProgress->setRange(0, 100);
    // The product is taken in qint64 before dividing; for example, 512 of 2048 bytes gives 25. The
    // clamp keeps a received count above the total at 100.
    DownloadProgress->setValue(static_cast<int>(std::clamp<qint64>(received * 100 / total, 0, 100)));
}

void DownloadWindow::FileDownloader_FileReceived(InstallerDownload::Outcome outcome, const QString &reason)
{
    // This restores the normal range in case a download of unknown size left the bar in busy mode.
    DownloadProgress->setRange(0, 100);
    switch (outcome) {
    // NotFound empties the bar, FileMissing and Done fill it, and HttpError, Failed and NoFile
    // leave it where it was.
    case InstallerDownload::Outcome::NotFound:
        DownloadProgress->setValue(0);
        tell(notFoundText());
        return;
    case InstallerDownload::Outcome::HttpError:
        tell(httpErrorText());
        return;
    case InstallerDownload::Outcome::Failed:
        // Failed shows the downloader's own reason text as it is.
        tell(reason);
        return;
    case InstallerDownload::Outcome::NoFile:
        tell(noFileText());
        return;
    case InstallerDownload::Outcome::FileMissing:
        DownloadProgress->setValue(100);
        tell(fileMissingText());
        return;
    case InstallerDownload::Outcome::Done:
        DownloadProgress->setValue(100);
        offerFolder();
        return;
    }
}

void DownloadWindow::tell(const QString &text)
{
    // open() returns at once instead of running a nested loop, and the box deletes itself when it
    // closes.
    auto *box = new QMessageBox(QMessageBox::Warning, QString(), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("downloadFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void DownloadWindow::offerFolder()
{
    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("downloaded"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setText(kFileDownloaded(QString()));
    box->setInformativeText(kExplFolder(QString()));
    QPushButton *show = box->addButton(kShowInFolder(QString()), QMessageBox::AcceptRole);
    box->addButton(Module1::kCancel(QString()), QMessageBox::RejectRole);
    box->setDefaultButton(show);
    // The folder is worked out now and captured by value, so the lambda does not read
    // FileDownloader when the box finishes.
    const QString folder = QFileInfo(FileDownloader->filePath()).absolutePath();
    // finished also fires for Cancel and Escape; only the show button opens the folder.
    connect(box, &QMessageBox::finished, this, [box, show, folder] {
        if (box->clickedButton() == show)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    box->open();
}

void DownloadWindow::cancelBtn_Action()
{
    FileDownloader->stop();
    Timer1->setMode(Timer::Mode::Single);
}

void DownloadWindow::Timer1_Action()
{
    // m_closing is set before close(), so closeEvent and reject let the close through instead of
    // running Stop again.
    m_closing = true;
    close();
}

void DownloadWindow::reject()
{
    // Until Timer1 fires, Escape works as Stop.
    if (m_closing)
        QDialog::reject();
    else
        cancelBtn_Action();
}

void DownloadWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window by other means stops the download as Stop does.
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window open until the timer's own close.
    event->ignore();
    cancelBtn_Action();
}
