/*
 * Exercises the update check and the installer download against a LocalServer whose answer (body,
 * status, whether the size is sent, how much is sent before a release) each test sets. The fixture
 * points Module1::updateServer at that server, gives UpdateDialogs a temporary download folder,
 * and afterwards restores the server and deletes any message boxes and download windows left over.
 * A MessageBoxAnswerer records each box shown as "objectName: text"; tests wait with waitUntil for
 * the request or box, then pause 50 ms so that boxes shown just after are counted. The last test
 * runs the timer's silent check through the main-window fixture.
 */
#include "app/mainwin_fixture.h"
#include "app/messageboxes.h"
#include "core/makersite.h"
#include "core/module1options.h"
#include "text/localization.h"
#include "update/downloadwindowtexts.h"
#include "update/localserver.h"
#include "update/updatesite.h"
#include "update/webconnectiontexts.h"
#include "widgets/qtapp.h"
#include "widgets/timer.h"
#include "windows/downloadwindow.h"
#include "windows/updatedialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records the addresses handed to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Makes this object the handler for file URLs, so QDesktopServices::openUrl on a folder calls
    // open() instead of the desktop's file manager; the destructor removes it before the object
    // dies.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    // Called by name through the URL handler, so it must remain a slot taking a const QUrl
    // reference.
    void open(const QUrl &url) { opened.append(url); }
};

// Returns nullptr when no such box is visible, which the waitUntil lambdas treat as false.
QMessageBox *shownBox(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (box && box->isVisible() && box->objectName() == name)
            return box;
    }
    return nullptr;
}

// Clicks the first button whose text matches exactly; a missing button is recorded as a non-fatal
// failure and the test goes on.
void press(QMessageBox *box, const QString &caption)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text() == caption) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

class UpdateWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        // A folder that could not be made stops the test before any download is written.
        ASSERT_TRUE(folder.isValid());
        // Saved so TearDown can point later tests back at the usual server.
        m_savedServer = Module1::updateServer;
        Module1::updateServer = server.base();
        updates->downloadFolder = folder.path();
    }
    void TearDown() override
    {
        Module1::updateServer = m_savedServer;
        // Boxes and download windows the test did not delete itself are removed here so the next
        // test does not find them through shownBox.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(window) || qobject_cast<DownloadWindow *>(window))
                delete window;
    }

    // Runs a check to its end and gives the boxes it showed.
    QStringList check(bool showMsg, const QByteArray &page)
    {
        // The answerer lives only for this call, so the list returned holds just the boxes of this
        // one check.
        MessageBoxAnswerer answerer;
        server.answer.body = page;
        // Waiting for a higher request count as well as for the check to stop ensures the new
        // request reached the server before the check is taken as finished.
        const int before = server.requests;
        updates->doCheckUpdates(showMsg);
        EXPECT_TRUE(waitUntil([&] { return server.requests > before && !updates->check()->isRunning(); }));
        QTest::qWait(50);
        return answerer.seen;
    }

    QString inFolder(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // Made first: the widgets and network objects below need it.
    bool m_application = (ensureApplication(), true);
    LocalServer server;
    QTemporaryDir folder;
    QWidget window;
    // Destroyed with window, which is declared after server and folder and so goes before them.
    UpdateDialogs *updates = new UpdateDialogs(&window, QVersionNumber(1, 2, 5)); // owned by window

private:
    QUrl m_savedServer;
};

} // namespace

TEST_F(UpdateWindowsTest, TellsEachOutcome)
{
    const QString upToDate = "upToDate: " + WebConnection::kLastUpdate(QString());
    const QString newer = "newVersion: " + WebConnection::kNewUpdate(QString());
    const QString broken = "brokenPage: " + WebConnection::brokenPageText();
    // A silent check shows a box only for a newer version or a broken page; a check the user asked
    // for also says when the program is up to date. A marker cut short counts as broken, like a
    // page with none.
    const struct
    {
        QByteArray page;
        QStringList silent;
        QStringList asked;
    } cases[] = {
        { "<p>Version <!-- Kelvad125 --></p>", {}, { upToDate } },
        { "<!-- Kelvad126 -->", { newer }, { newer } },
        { "<!-- Kelvad124 -->", {}, { upToDate } },
        { "<!-- Kelvad", { broken }, { broken } },
        { "no marker", { broken }, { broken } },
    };
    for (const auto &c : cases) {
        // Each case runs silent then asked, and the page is printed if the boxes differ.
        EXPECT_EQ(check(false, c.page), c.silent) << c.page.toStdString();
        EXPECT_EQ(check(true, c.page), c.asked) << c.page.toStdString();
    }
    // The broken-page text gives the user the report address.
    EXPECT_TRUE(WebConnection::brokenPageText().contains(Module1::reportAddress));
}

TEST_F(UpdateWindowsTest, AFailedRequestIsToldOnlyWhenAskedFor)
{
    // With the server set to refusingBase() the request fails, and the checkFailed box must appear
    // only when showMsg is true.
    Module1::updateServer = LocalServer::refusingBase();
    for (const bool showMsg : { false, true }) {
        MessageBoxAnswerer answerer;
        updates->doCheckUpdates(showMsg);
        ASSERT_TRUE(waitUntil([&] { return !updates->check()->isRunning(); }));
        QTest::qWait(50);
        EXPECT_EQ(answerer.count("checkFailed"), showMsg ? 1 : 0);
    }
}

TEST_F(UpdateWindowsTest, UpdateDownloadsIntoANewFileAndOffersItsFolder)
{
    // Made first so that pressing the show-in-folder button lands in desktop.opened.
    UrlCatcher desktop;
    // An existing installer under the plain name makes the download pick the numbered name below
    // and leave this file as it was.
    QFile earlier(inFolder("KelvadSetup.exe"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier file");
    earlier.close();

    server.answer.body = "<!-- Kelvad126 -->";
    updates->doCheckUpdates(false);
    // Even a silent check shows the newVersion box for a newer page.
    ASSERT_TRUE(waitUntil([] { return shownBox("newVersion"); }));
    const QByteArray installer(50000, 'i');
    // The body is swapped before Update is pressed, so the download fetches these 50000 bytes,
    // sent without a size.
    server.answer.body = installer;
    server.answer.sizeKnown = false;
    press(shownBox("newVersion"), WebConnection::kUpdate(QString()));

    DownloadWindow *win = updates->downloadWindow();
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->Label1->text(), DownloadWindowTexts::kDownloading(QString()) + "KelvadSetup.exe");
    EXPECT_EQ(win->cancelBtn->text(), "Stop");
    ASSERT_TRUE(waitUntil([] { return shownBox("downloaded"); }));
    // With no size known the finished bar still ends at 100 of 100.
    EXPECT_EQ(win->DownloadProgress->maximum(), 100);
    EXPECT_EQ(win->DownloadProgress->value(), 100);

    QFile got(inFolder("KelvadSetup (1).exe"));
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), installer);
    QFile kept(inFolder("KelvadSetup.exe"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier file");

    press(shownBox("downloaded"), DownloadWindowTexts::kShowInFolder(QString()));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QDir(desktop.opened[0].toLocalFile()), QDir(folder.path()));

    // Stop now closes the window and keeps the finished file.
    QPointer<DownloadWindow> closing = win;
    // After a finished download, Stop starts a 3000 ms single-shot Timer1 instead of closing;
    // calling Timer1_Action directly skips the wait, and the window then deletes itself.
    win->cancelBtn->click();
    EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Single);
    EXPECT_EQ(win->Timer1->interval(), 3000);
    win->Timer1_Action();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    EXPECT_TRUE(QFile::exists(inFolder("KelvadSetup (1).exe")));
}

TEST_F(UpdateWindowsTest, ProgressWithAndWithoutAKnownSize)
{
    for (const bool sizeKnown : { true, false }) {
        server.answer.body = QByteArray(10000, 'i');
        server.answer.sizeKnown = sizeKnown;
        // The server sends 2500 of the 10000 bytes and holds the rest until release().
        server.answer.sendOnly = 2500;
        auto *win = new DownloadWindow(&window);
        win->Download(UpdateSite::installerUrl(), folder.path());
        win->show();
        // Progress is told at most every tenth of a second.
        QTest::qWait(150);
        // Now 5000 of 10000 bytes are sent, so the bar may show at most 50.
        server.release(2500);
        if (sizeKnown) {
            ASSERT_TRUE(waitUntil([&] { return win->DownloadProgress->value() > 0; }));
            EXPECT_LE(win->DownloadProgress->value(), 50);
            EXPECT_EQ(win->DownloadProgress->maximum(), 100);
        } else {
            // Indeterminate: the bar runs without a value.
            ASSERT_TRUE(waitUntil([&] { return win->DownloadProgress->maximum() == 0; }));
            EXPECT_EQ(win->DownloadProgress->minimum(), 0);
        }
        MessageBoxAnswerer answerer;
        // With no count, release() sends the rest of the body.
        server.release();
        ASSERT_TRUE(waitUntil([&] { return answerer.count("downloaded") == 1; }));
        EXPECT_EQ(win->DownloadProgress->maximum(), 100);
        EXPECT_EQ(win->DownloadProgress->value(), 100);
        delete win;
        // Removes the finished file so the next round downloads to the same plain name.
        QFile::remove(inFolder("KelvadSetup.exe"));
    }
}

TEST_F(UpdateWindowsTest, StopDeletesThePartialFileAndClosesLater)
{
    QFile earlier(inFolder("KelvadSetup.exe"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier file");
    earlier.close();
    server.answer.body = QByteArray(10000, 'i');
    server.answer.sendOnly = 2500;
    QPointer<DownloadWindow> win = new DownloadWindow(&window);
    win->Download(UpdateSite::installerUrl(), folder.path());
    win->show();
    // The partial file takes the numbered name since the plain one exists; its size shows the
    // first 2500 bytes were written.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(inFolder("KelvadSetup (1).exe")).size() == 2500; }));
    ASSERT_TRUE(QFile::exists(inFolder("KelvadSetup (1).exe")));

    // Escape presses Stop.
    QTest::keyClick(win.data(), Qt::Key_Escape);
    // Stop deletes only the partial download; the earlier file stays.
    EXPECT_FALSE(QFile::exists(inFolder("KelvadSetup (1).exe")));
    EXPECT_TRUE(QFile::exists(inFolder("KelvadSetup.exe")));
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Single);
    // Shortens the single-shot close delay so the test does not wait the full interval.
    win->Timer1->setInterval(10);
    win->Timer1->start();
    ASSERT_TRUE(waitUntil([&] { return win.isNull(); }));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "KelvadSetup.exe" });
}

TEST_F(UpdateWindowsTest, TellsAFailedDownload)
{
    const struct
    {
        int status;
        QString message;
        int bar;
    } cases[] = {
        // Not found empties the bar; another failing status leaves it.
        { 404, DownloadWindowTexts::notFoundText(), 0 },
        { 500, DownloadWindowTexts::httpErrorText(), 100 },
    };
    // Each failing status still sends a body, and the download must leave no file in the folder.
    server.answer.body = QByteArray(1000, 'e');
    for (const auto &c : cases) {
        server.answer.status = c.status;
        MessageBoxAnswerer answerer;
        auto *win = new DownloadWindow(&window);
        win->Download(UpdateSite::installerUrl(), folder.path());
        win->show();
        ASSERT_TRUE(waitUntil([&] { return !answerer.seen.isEmpty(); }));
        EXPECT_EQ(answerer.seen, QStringList { "downloadFailed: " + c.message });
        EXPECT_EQ(win->DownloadProgress->value(), c.bar);
        EXPECT_TRUE(win->isVisible());
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        delete win;
    }
    // A transport error is shown with its reason.
    Module1::updateServer = LocalServer::refusingBase();
    MessageBoxAnswerer answerer;
    auto *win = new DownloadWindow(&window);
    win->Download(UpdateSite::installerUrl(), folder.path());
    ASSERT_TRUE(waitUntil([&] { return answerer.count("downloadFailed") == 1; }));
    // More than the bare prefix shows the transport error's reason follows it.
    EXPECT_NE(answerer.seen[0], QStringLiteral("downloadFailed: "));
    delete win;
}

TEST_F(UpdateWindowsTest, SpeaksTheSystemsLanguageInTheBanglaInterface)
{
    Module1::options.pLanguage = true;
    // The Bangla interface is on, yet the download window must use the system's language, here
    // Italian.
    Localization::overrideInterfaceLanguage(QStringLiteral("it"));
    DownloadWindow win;
    EXPECT_EQ(win.windowTitle(), DownloadWindowTexts::kDownloadInstaller(QStringLiteral("it")));
    EXPECT_EQ(win.Label3->text(), DownloadWindowTexts::kWarnInstaller(QStringLiteral("it")));
    Localization::overrideInterfaceLanguage(QString());
    Module1::options.pLanguage = false;
}

using MainWinUpdateTest = MainWinTest;

TEST_F(MainWinUpdateTest, TheTimerRunsASilentCheck)
{
    LocalServer server;
    const QUrl saved = Module1::updateServer;
    Module1::updateServer = server.base();
    MessageBoxAnswerer answerer;
    // Only the page containing 999 gives a newVersion box; the silent timer check never shows
    // upToDate.
    for (const QByteArray page : { "<!-- Kelvad999 -->", "<!-- Kelvad100 -->" }) {
        server.answer.body = page;
        // Cleared each round so the counts belong to the page just served.
        answerer.seen.clear();
        const int before = server.requests;
        win->TimerCheckUpdates_Action();
        ASSERT_TRUE(waitUntil([&] { return server.requests > before && !win->updates()->check()->isRunning(); }));
        QTest::qWait(50);
        EXPECT_EQ(answerer.count("newVersion"), page.contains("999") ? 1 : 0);
        EXPECT_EQ(answerer.count("upToDate"), 0);
    }
    // The user's check hears that the program is up to date.
    win->doCheckUpdates(true);
    ASSERT_TRUE(waitUntil([&] { return answerer.count("upToDate") == 1; }));
    Module1::updateServer = saved;
}

#include "updatewindows_test.moc"
