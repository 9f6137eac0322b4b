/*
 * Drives UpdateCheck against a LocalServer by pointing Module1::updateServer at it in SetUp and
 * restoring the saved value in TearDown. Every answered signal is collected into answers. run
 * starts one check and waits for its first answer, so a test can read the outcome, the showMsg
 * flag passed back and the reason. The tests cover how version markers in the page become
 * outcomes, which outcomes reach the user, numeric version comparison, refused and silent servers,
 * one check at a time, and which addresses may be asked.
 */
#include "core/makersite.h"
#include "localserver.h"
#include "update/updatecheck.h"
#include "update/updatesite.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <optional>

using Outcome = UpdateCheck::Outcome;

namespace {

struct Answered
{
    Outcome outcome;
    // Echoes the showMsg the check will answer with, which can come from a later refused start.
    bool showMsg;
    QString reason;
};

class UpdateCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        m_savedServer = Module1::updateServer;
        // The check reads its server from this static, so replacing it sends every check to the
        // local server.
        Module1::updateServer = server.base();
        QObject::connect(&check, &UpdateCheck::answered, [this](Outcome outcome, bool showMsg, const QString &reason) {
            answers.push_back({ outcome, showMsg, reason });
        });
    }
    void TearDown() override { Module1::updateServer = m_savedServer; }

    // Runs one check to its answer.
    std::optional<Answered> run(bool showMsg)
    {
        answers.clear();
        // A refused start, such as one made while a check runs, has no answer to wait for.
        if (!check.start(showMsg))
            return std::nullopt;
        if (!waitUntil([this] { return !answers.empty(); }))
            return std::nullopt;
        return answers.front();
    }

    // Made first: the network objects below need it.
    bool m_application = (ensureCoreApplication(), true);
    LocalServer server;
    // 1.2.5 is the running version that every marker below is compared against.
    UpdateCheck check { QVersionNumber(1, 2, 5) };
    std::vector<Answered> answers;

private:
    QUrl m_savedServer;
};

} // namespace

TEST_F(UpdateCheckTest, AnswersWhatThePageSays)
{
    const struct
    {
        int status;
        QByteArray page;
        Outcome expected;
    } cases[] = {
        { 200, "<html><body>News<!-- Kelvad125 --></body></html>", Outcome::UpToDate },
        { 200, "<!-- Kelvad130 --> then <!-- Kelvad125 -->", Outcome::UpToDate },
        { 200, "<!-- Kelvad126 -->", Outcome::Newer },
        { 200, "<!-- Kelvad1269 -->", Outcome::Newer },
        { 200, "<!-- Kelvad1.3.0 -->", Outcome::Newer },
        { 200, "<!-- Kelvad13x -->", Outcome::NoVersion },
        { 200, "<html><!-- Kelvad", Outcome::NoVersion },
        { 200, "<html>no marker</html>", Outcome::NoMarker },
        { 200, "", Outcome::NoMarker },
        // The body of an error page is read like any page.
        { 500, "<html>Internal Server Error</html>", Outcome::NoMarker },
        { 404, "<html>Not Found</html>", Outcome::NoMarker },
    };
    // Run-together digits beyond three are ignored, so 1269 is read as 1.2.6. An equal version
    // anywhere on the page counts, even after a higher one. A marker with no readable version is
    // NoVersion, not NoMarker.
    for (const auto &c : cases) {
        server.answer.status = c.status;
        server.answer.body = c.page;
        for (const bool showMsg : { false, true }) {
            const auto answer = run(showMsg);
            ASSERT_TRUE(answer) << c.page.toStdString();
            EXPECT_EQ(answer->outcome, c.expected) << c.page.toStdString();
            EXPECT_EQ(answer->showMsg, showMsg);
        }
    }
    // Eleven pages, each checked with showMsg false and true, give 22 requests, so no answer is
    // reused.
    EXPECT_EQ(server.requests, 22);
}

TEST_F(UpdateCheckTest, TellsTheUserOnlyWhatTheCheckAskedFor)
{
    // UpToDate and Failed reach the user only when asked for; a newer version or a broken page is
    // told even when not asked for.
    EXPECT_FALSE(UpdateCheck::tellsUser(Outcome::UpToDate, false));
    EXPECT_TRUE(UpdateCheck::tellsUser(Outcome::UpToDate, true));
    EXPECT_FALSE(UpdateCheck::tellsUser(Outcome::Failed, false));
    EXPECT_TRUE(UpdateCheck::tellsUser(Outcome::Failed, true));
    for (const Outcome broken : { Outcome::Newer, Outcome::NoMarker, Outcome::NoVersion })
        EXPECT_TRUE(UpdateCheck::tellsUser(broken, false));
}

TEST_F(UpdateCheckTest, ComparesTwoDigitParts)
{
    // Parts compare as numbers, so 1.2.10 is newer than 1.2.9.
    UpdateCheck newer(QVersionNumber(1, 2, 9));
    std::optional<Outcome> outcome;
    QObject::connect(&newer, &UpdateCheck::answered, [&](Outcome o) { outcome = o; });
    server.answer.body = "<!-- Kelvad1.2.10 -->";
    ASSERT_TRUE(newer.start(false));
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, Outcome::Newer);

    UpdateCheck running(QVersionNumber(1, 2, 10));
    QObject::connect(&running, &UpdateCheck::answered, [&](Outcome o) { outcome = o; });
    // The run-together 129 is read as 1.2.9, older than the running 1.2.10; only the page with 11
    // is newer.
    for (const QByteArray page : { "<!-- Kelvad1.2.10 -->", "<!-- Kelvad129 -->", "<!-- Kelvad1.2.11 -->" }) {
        server.answer.body = page;
        outcome.reset();
        ASSERT_TRUE(running.start(false));
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, page.contains("11") ? Outcome::Newer : Outcome::UpToDate) << page.toStdString();
    }
}

TEST_F(UpdateCheckTest, ReportsARefusedConnection)
{
    Module1::updateServer = LocalServer::refusingBase();
    const auto answer = run(true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::Failed);
    EXPECT_FALSE(answer->reason.isEmpty());
}

TEST_F(UpdateCheckTest, GivesUpOnAServerThatDoesNotAnswer)
{
    // The server reads the request and never answers, so only the 200 ms transfer timeout ends the
    // check.
    server.answer.silent = true;
    check.setTransferTimeout(200);
    const auto answer = run(false);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::Failed);
    EXPECT_FALSE(answer->showMsg);
    EXPECT_EQ(answer->reason, "The server did not answer in time.");
    EXPECT_EQ(server.requests, 1);
}

TEST_F(UpdateCheckTest, RunsOneCheckAtATime)
{
    server.answer.body = "<!-- Kelvad125 -->";
    // Three bytes are sent and the rest held back, which keeps the first check running while the
    // second start is tried.
    server.answer.sendOnly = 3;
    ASSERT_TRUE(check.start(false));
    ASSERT_TRUE(waitUntil([this] { return server.requests == 1; }));
    // The second one is not sent; the running one answers, with the
    // messages the second one asked for.
    EXPECT_FALSE(check.start(true));
    EXPECT_TRUE(check.isRunning());
    server.release();
    ASSERT_TRUE(waitUntil([this] { return !answers.empty(); }));
    // The pause gives a second answer time to arrive, so exactly one answer shows that the refused
    // start sent nothing.
    QTest::qWait(50);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].outcome, Outcome::UpToDate);
    EXPECT_TRUE(answers[0].showMsg);
    EXPECT_EQ(server.requests, 1);
    // Once answered, the next check runs.
    server.answer.sendOnly = -1;
    EXPECT_TRUE(run(false));
    EXPECT_EQ(server.requests, 2);
}

TEST_F(UpdateCheckTest, AsksOnlyASecureOrLoopbackAddress)
{
    const struct
    {
        QString url;
        bool allowed;
    } cases[] = {
        { "https://www.nortavel.org/texts/softEn.html", true },
        { "http://www.nortavel.org/texts/softEn.html", false },
        { "http://127.0.0.1:8080/x", true },
        { "http://[::1]:8080/x", true },
        { "http://192.168.1.2/x", false },
        { "ftp://127.0.0.1/x", false },
        { "https:///x", false },
    };
    // Plain http is allowed only on loopback, any scheme other than http or https is refused even
    // on loopback, and https with no host is refused.
    for (const auto &c : cases)
        EXPECT_EQ(UpdateSite::isAllowed(QUrl(c.url)), c.allowed) << c.url.toStdString();

    // A plain http address off loopback is refused before any request, with the fixed not-allowed
    // text as its reason.
    Module1::updateServer = QUrl(QStringLiteral("http://www.nortavel.org"));
    const auto answer = run(true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, Outcome::Failed);
    EXPECT_EQ(answer->reason, UpdateSite::notAllowedText());
}

TEST(UpdateSite, PathsOnTheMakersServer)
{
    EXPECT_EQ(UpdateSite::versionPageUrl().toString(), "https://www.nortavel.org/texts/softEn.html");
    EXPECT_EQ(UpdateSite::installerUrl().toString(), "https://www.nortavel.org/downloads/software/KelvadSetup.exe");
}
