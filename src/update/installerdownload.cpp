/*
 * Downloads one file into a new file of a folder and reports a single outcome through finished.
 * start checks the address, claims a fresh name with makeFile and wires up the reply. writeSome
 * copies each arriving chunk into the open file, and transferEnded, run on the reply's finished,
 * sorts the result by write error, then network error, then HTTP status. Every outcome but Done,
 * and a stop before Done, goes through dropFile, so a partial file is removed while a finished one
 * is kept. m_stopped keeps a stopped download from reporting anything.
 */
#include "installerdownload.h"

#include "updatesite.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Names tried after the address's own: "Setup (1).exe" … "Setup (999).exe".
constexpr int maxNumber = 999;

// Number 0 is the name itself; any other number goes before the last suffix, e.g. "Setup.exe" with
// 2 gives "Setup (2).exe", "a.tar.gz" gives "a.tar (2).gz" and "Setup" gives "Setup (2)".
QString numberedName(const QString &name, int number)
{
    if (number == 0)
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    const QString numbered = info.completeBaseName() + QStringLiteral(" (%1)").arg(number);
    return suffix.isEmpty() ? numbered : numbered + u'.' + suffix;
}

} // namespace

InstallerDownload::InstallerDownload(QObject *parent)
    : QObject(parent)
    , m_timeoutMs(UpdateSite::transferTimeoutMs)
{ }

InstallerDownload::~InstallerDownload()
{
    stop();
}

void InstallerDownload::start(const QUrl &url, const QString &folder)
{
    const QString name = QFileInfo(url.path()).fileName();
    if (!UpdateSite::isAllowed(url)) {
        // Reported from the event loop, so finished is never emitted while start is still running.
        QTimer::singleShot(0, this, [this] { end(Outcome::Failed, UpdateSite::notAllowedText()); });
        return;
    }
    // An empty name (a path ending in '/') or one starting with a dot ends as NoFile, as does a
    // folder where no new file can be made.
    if (name.isEmpty() || name.startsWith(u'.') || !makeFile(folder, name)) {
        QTimer::singleShot(0, this, [this] { end(Outcome::NoFile); });
        return;
    }
    // Non-null here, since the address already passed isAllowed above.
    m_reply = UpdateSite::get(m_manager, url, m_timeoutMs);
    connect(m_reply, &QNetworkReply::readyRead, this, &InstallerDownload::writeSome);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
        [this](qint64 received, qint64 total) { emit progressed(received, total > 0 ? total : -1); });
    connect(m_reply, &QNetworkReply::finished, this, &InstallerDownload::transferEnded);
}

bool InstallerDownload::makeFile(const QString &folder, const QString &name)
{
    if (!QDir().mkpath(folder))
        return false;
    const QDir dir(folder);
    // Tries the plain name, then numbers 1 to 999; with all 1000 names taken the download ends as
    // NoFile.
    for (int number = 0; number <= maxNumber; ++number) {
        m_file.setFileName(dir.filePath(numberedName(name, number)));
        // NewOnly fails when the name is taken, also by a file made meanwhile.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_filePath = m_file.fileName();
            return true;
        }
        if (!m_file.exists())
            return false; // not a taken name: the folder refuses new files
    }
    return false;
}

void InstallerDownload::writeSome()
{
    // After a failed write, later chunks are left unread while the abort ends the reply.
    if (!m_reply || !m_writeError.isEmpty())
        return;
    const QByteArray data = m_reply->readAll();
    // A short write, e.g. a full disk, records the file's error text and aborts, so transferEnded
    // reports Failed with that text instead of a network reason.
    if (m_file.write(data) != data.size()) {
        m_writeError = m_file.errorString();
        m_reply->abort();
    }
}

void InstallerDownload::transferEnded()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Takes the last chunk before the reply is let go.
    writeSome();
    m_reply = nullptr;
    reply->deleteLater();
    // A stopped download says nothing; stop has already dropped the file.
    if (m_stopped)
        return;
    if (!m_writeError.isEmpty()) {
        end(Outcome::Failed, m_writeError);
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // No status means no HTTP answer; error codes below ContentAccessDenied are network or proxy
    // failures, including time-outs and refused redirects. Higher codes that come with a status
    // are sorted by that status below.
    if (!status.isValid() || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)) {
        end(Outcome::Failed, UpdateSite::failureText(reply));
        return;
    }
    if (status.toInt() == 404) {
        end(Outcome::NotFound);
        return;
    }
    if (status.toInt() != 200) {
        end(Outcome::HttpError);
        return;
    }
    // A failed flush or a vanished file counts as FileMissing, and end then drops whatever is
    // left.
    if (!m_file.flush() || !QFileInfo::exists(m_filePath)) {
        end(Outcome::FileMissing);
        return;
    }
    m_file.close();
    // Set before end so that a later stop, or the destructor, keeps the finished file.
    m_done = true;
    end(Outcome::Done);
}

void InstallerDownload::end(Outcome outcome, const QString &reason)
{
    if (outcome != Outcome::Done)
        dropFile();
    emit finished(outcome, reason);
}

void InstallerDownload::stop()
{
    m_stopped = true;
    if (m_reply)
        m_reply->abort();
    if (!m_done)
        dropFile();
}

void InstallerDownload::dropFile()
{
    // An empty path means no file was made or it was already dropped, so end followed by stop in
    // the destructor removes the file only once.
    if (m_filePath.isEmpty())
        return;
    m_file.close();
    // Only the file this download made, never one of the same name.
    QFile::remove(m_filePath);
    m_filePath.clear();
}
