/*
 * Drives InstallerDownload against a LocalServer on loopback, downloading into a temporary folder.
 * Connections made in SetUp record the finished outcome and every progress report. Tests hold
 * bytes back with sendOnly and free them with release to observe a partial file. They also check
 * file naming that avoids existing files, deletion of unfinished files on stop and on failure, and
 * transport errors. Every wait goes through waitUntil, which runs the event loop so that the
 * download and the server both make progress.
 */
#include "localserver.h"
#include "update/installerdownload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using Outcome = InstallerDownload::Outcome;

namespace {

class InstallerDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        ASSERT_TRUE(folder.isValid());
        // 100000 bytes leaves room to hold part of the body back and watch a partial file; it is
        // also the total that the progress checks expect.
        server.answer.body = QByteArray(100000, 'x');
        // Both lambdas write into fixture fields, so a test can wait on outcome and then read
        // reason and progress.
        QObject::connect(&download, &InstallerDownload::finished, [this](Outcome o, const QString &r) {
            outcome = o;
            reason = r;
        });
        QObject::connect(&download, &InstallerDownload::progressed, [this](qint64 received, qint64 total) {
            progress.push_back({ received, total });
        });
    }

    QUrl url() const { return server.base().resolved(QUrl(QStringLiteral("/downloads/software/KelvadSetup.exe"))); }
    QString inFolder(const QString &name) const { return QDir(folder.path()).filePath(name); }

    bool runToEnd()
    {
        download.start(url(), folder.path());
        // Returns false if no outcome arrives within waitUntil's default of five seconds.
        return waitUntil([this] { return outcome.has_value(); });
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // A missing or unreadable file gives an empty array, which never equals the 100000-byte
        // body.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Made first: the network objects below need it.
    bool m_application = (ensureCoreApplication(), true);
    LocalServer server;
    QTemporaryDir folder;
    InstallerDownload download;
    // Stays empty until finished fires; tests reset it between runs so that an old outcome cannot
    // end a wait.
    std::optional<Outcome> outcome;
    QString reason;
    // Each pair is bytes received and total.
    std::vector<std::pair<qint64, qint64>> progress;
};

} // namespace

TEST_F(InstallerDownloadTest, StoresTheFileWithItsSizeKnownOrNot)
{
    // Runs the same download twice: once with a Content-Length header, and once ended only by
    // closing the connection.
    for (const bool sizeKnown : { true, false }) {
        server.answer.sizeKnown = sizeKnown;
        server.answer.sendOnly = 5000;
        outcome.reset();
        progress.clear();
        // Removes the file from the previous pass; otherwise the second download would be given a
        // numbered name.
        QFile::remove(inFolder("KelvadSetup.exe"));
        download.start(url(), folder.path());
        // The file reaching the 5000 bytes sent so far shows that data is written as it arrives,
        // before the answer ends.
        ASSERT_TRUE(waitUntil([this] { return QFileInfo(download.filePath()).size() == 5000; }));
        // Progress is told at most every tenth of a second.
        QTest::qWait(150);
        // The pause passes the reporting interval, so these 2500 bytes produce a progress report.
        server.release(2500);
        ASSERT_TRUE(waitUntil([this] { return !progress.empty(); }));
        server.release();
        ASSERT_TRUE(waitUntil([this] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, Outcome::Done) << reason.toStdString();
        EXPECT_EQ(download.filePath(), inFolder("KelvadSetup.exe"));
        EXPECT_EQ(contents(inFolder("KelvadSetup.exe")), server.answer.body);
        ASSERT_FALSE(progress.empty());
        // The last report counts all 100000 bytes.
        EXPECT_EQ(progress.back().first, 100000);
        // An unknown size is told as -1, never as a total to divide by.
        EXPECT_EQ(progress.front().second, sizeKnown ? 100000 : -1);
    }
}

TEST_F(InstallerDownloadTest, NeverReplacesAFileOfTheSameName)
{
    // Both the plain name and the first numbered name are taken, so the download must go on to
    // (2). Each file closes when its QFile leaves the loop body.
    for (const QString name : { "KelvadSetup.exe", "KelvadSetup (1).exe" }) {
        QFile earlier(inFolder(name));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier file");
    }
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(*outcome, Outcome::Done);
    EXPECT_EQ(download.filePath(), inFolder("KelvadSetup (2).exe"));
    EXPECT_EQ(contents(download.filePath()), server.answer.body);
    EXPECT_EQ(contents(inFolder("KelvadSetup.exe")), "earlier file");
    EXPECT_EQ(contents(inFolder("KelvadSetup (1).exe")), "earlier file");
}

TEST_F(InstallerDownloadTest, StopDeletesOnlyItsOwnUnfinishedFile)
{
    QFile earlier(inFolder("KelvadSetup.exe"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier file");
    earlier.close();
    server.answer.sendOnly = 5000;
    download.start(url(), folder.path());
    ASSERT_TRUE(waitUntil([this] { return QFileInfo(download.filePath()).size() == 5000; }));
    const QString partial = download.filePath();
    // The download chose the (1) name because the plain name was taken.
    EXPECT_EQ(partial, inFolder("KelvadSetup (1).exe"));
    EXPECT_TRUE(QFile::exists(partial));
    download.stop();
    EXPECT_FALSE(download.isRunning());
    EXPECT_FALSE(QFile::exists(partial));
    EXPECT_EQ(contents(inFolder("KelvadSetup.exe")), "earlier file");
    // No finished signal follows a stop, even after the event loop has run.
    QTest::qWait(50);
    EXPECT_FALSE(outcome.has_value());
}

TEST_F(InstallerDownloadTest, AFinishedFileOutlivesStop)
{
    ASSERT_TRUE(runToEnd());
    download.stop();
    // A stop after the end leaves the completed file in place.
    EXPECT_EQ(contents(inFolder("KelvadSetup.exe")), server.answer.body);
}

TEST_F(InstallerDownloadTest, FailuresLeaveNoFile)
{
    const struct
    {
        int status;
        Outcome expected;
    } cases[] = {
        { 404, Outcome::NotFound },
        { 500, Outcome::HttpError },
        { 403, Outcome::HttpError },
    };
    for (const auto &c : cases) {
        server.answer.status = c.status;
        outcome.reset();
        ASSERT_TRUE(runToEnd());
        EXPECT_EQ(*outcome, c.expected);
        // The error page's body is not kept as a file, so the folder stays empty.
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << c.status;
    }
}

TEST_F(InstallerDownloadTest, ReportsTransportErrors)
{
    // A transfer that stops half-way and one that never starts.
    server.answer.sendOnly = 5000;
    // With 5000 bytes sent and the rest never released, the 200 ms transfer timeout ends the
    // download as Failed and its partial file is deleted.
    download.setTransferTimeout(200);
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(*outcome, Outcome::Failed);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    InstallerDownload refused;
    std::optional<Outcome> refusedOutcome;
    QObject::connect(&refused, &InstallerDownload::finished, [&](Outcome o) { refusedOutcome = o; });
    // refusingBase gives a loopback port where nothing listens, so the connection is refused.
    refused.start(LocalServer::refusingBase().resolved(QUrl("/KelvadSetup.exe")), folder.path());
    ASSERT_TRUE(waitUntil([&] { return refusedOutcome.has_value(); }));
    EXPECT_EQ(*refusedOutcome, Outcome::Failed);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(InstallerDownloadTest, NoFileWhereNoneCanBeMade)
{
    QFile blocker(inFolder("plain file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file given as the folder means no file can be made inside it.
    download.start(url(), inFolder("plain file"));
    ASSERT_TRUE(waitUntil([this] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, Outcome::NoFile);
    // The outcome comes before any request is sent.
    EXPECT_EQ(server.requests, 0);
}
