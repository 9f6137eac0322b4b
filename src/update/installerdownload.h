#pragma once

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Fetches a file into a folder. The file is always a new one: its name is the
// address's, numbered when that name is taken, so an existing file is never
// replaced. What is downloaded is only stored, never opened or run.
class InstallerDownload : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        Done,
        NotFound, // HTTP 404
        HttpError, // any other status than 200
        NoFile, // no new file could be made in the folder
        FileMissing, // the file was gone when the transfer ended
        Failed, // the transfer broke off; reason tells why
    };
    Q_ENUM(Outcome)

    explicit InstallerDownload(QObject *parent = nullptr);
    ~InstallerDownload() override;

    // Starts fetching url into a new file in folder (made when missing).
    // Answers with finished, also when it cannot start.
    void start(const QUrl &url, const QString &folder);
    // Breaks off a running download and deletes its unfinished file. A
    // finished download is kept.
    void stop();

    bool isRunning() const { return !m_reply.isNull(); }
    // The file this download writes, once made.
    QString filePath() const { return m_filePath; }

    // Shorter than a minute only in tests.
    void setTransferTimeout(int ms) { m_timeoutMs = ms; }

signals:
    // total is -1 while the size is not known.
    void progressed(qint64 received, qint64 total);
    void finished(InstallerDownload::Outcome outcome, const QString &reason);

private:
    bool makeFile(const QString &folder, const QString &name);
    void writeSome();
    void transferEnded();
    void end(Outcome outcome, const QString &reason = QString());
    void dropFile();

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    QString m_filePath;
    QString m_writeError;
    bool m_stopped = false;
    bool m_done = false;
    int m_timeoutMs;
};
