#include "core/mainwinprefs.h"
#include "core/settingsfile.h"
#include "eventloop.h"
#include "mainwin_fixture.h"
#include "messageboxes.h"
#include "text/mainwintexts.h"
#include "widgets/listbox.h"
#include "widgets/pagepanel.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextEdit>

namespace {

// Lies on the test screen with its frame.
const QRect kSavedPlace(100, 80, 1000, 530);

void writeSettings(const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(UserFolders::preferencesFolder()));
    QFile file(UserFolders::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

SettingsRecord savedSettings()
{
    QFile file(UserFolders::settingsFilePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    SettingsRecord unreadable;
    unreadable.fontName = QStringLiteral("unreadable");
    return SettingsFile::decode(file.readAll(), unreadable);
}

class MainWinOpenCloseTest : public MainWinTest
{
protected:
    // A new run of the program: a new window opened and shown, its first
    // fill done.
    void openAgain()
    {
        win = std::make_unique<MainWin>();
        win->Event_Open();
        win->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return win->TimerToday->mode() == Timer::Mode::Multiple; }, 2000));
    }

    MessageBoxAnswerer user;
};

} // namespace

TEST_F(MainWinOpenCloseTest, SettingsAreInForceBeforeThePagesAreFilled)
{
    SettingsRecord saved;
    saved.top = kSavedPlace.top();
    saved.left = kSavedPlace.left();
    saved.height = kSavedPlace.height();
    saved.width = kSavedPlace.width();
    saved.options.pLanguage = true;
    saved.options.pMassLit = 1;
    saved.options.pCheckUpdate = false;
    saved.fontName = QStringLiteral("SYSTEM");
    saved.sizeIndex = 4;
    writeSettings(SettingsFile::encode(saved));

    win->Event_Open();

    // The captions and the Hours menu were made in the saved interface
    // language, the saved page is shown, and the first fill is still to come.
    EXPECT_FALSE(win->noPrefs);
    EXPECT_EQ(win->LectLitBtn[0]->text(), MainWinTexts::kMass(QStringLiteral("bn")));
    EXPECT_EQ(win->HoursLitMenu->rowText(0), MainWinTexts::kTheHours(QStringLiteral("bn")).split(u'*').first());
    EXPECT_EQ(win->LectLitBtn.chosen(), 1);
    EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), 1);
    EXPECT_EQ(win->geometry(), kSavedPlace);
    EXPECT_EQ(win->sizeMenu->listIndex(), 4);
    EXPECT_EQ(win->textFld->font().pixelSize(), 20);
    EXPECT_EQ(win->fontMenu->listIndex(), 0);
    EXPECT_EQ(win->todayDate, clock.now());
    EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Single);
    EXPECT_EQ(win->TimerCheckUpdates->mode(), Timer::Mode::Off);
    EXPECT_FALSE(win->inited);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(user.seen.isEmpty());
}

TEST_F(MainWinOpenCloseTest, FirstRunSavesAtOnceAndWelcomesOnce)
{
    win->Event_Open();
    EXPECT_TRUE(win->noPrefs);
    EXPECT_EQ(win->TimerCheckUpdates->mode(), Timer::Mode::Single);
    EXPECT_EQ(win->sizeMenu->listIndex(), 2);
    EXPECT_EQ(win->fontMenu->listIndex(), 0);
    // The file holds the text size the window shows, not the menu's first row.
    const SettingsRecord first = savedSettings();
    EXPECT_EQ(first.sizeIndex, 2);
    EXPECT_EQ(first.fontName, QStringLiteral("System"));
    EXPECT_TRUE(first.options.pCheckUpdate);

    win->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return win->TimerToday->mode() == Timer::Mode::Multiple; }, 2000));
    EXPECT_FALSE(win->noPrefs);
    EXPECT_EQ(user.count(QStringLiteral("welcome")), 1);

    win->close();
    openAgain();
    QTest::qWait(100);
    EXPECT_FALSE(win->noPrefs);
    EXPECT_EQ(user.count(QStringLiteral("welcome")), 1);
    EXPECT_EQ(user.count(QStringLiteral("problem")), 0);
}

TEST_F(MainWinOpenCloseTest, ChoicesComeBackAfterCloseAndReopen)
{
    openAgain();
    win->setGeometry(kSavedPlace);
    const int fontRow = win->fontMenu->count() > 2 ? 2 : 0; // a Bangla font when one is installed
    const QString font = win->fontMenu->rowText(fontRow);
    setListIndex(win->fontMenu, fontRow);
    setListIndex(win->sizeMenu, 5);
    choose(win->LectLitBtn, 1);
    Module1::options.pEpiphany = true;
    Module1::options.pReadingTime = true;
    Module1::options.pClrList = true;
    Module1::options.pPriest = true;
    Module1::options.pSimulTop = 7;
    Module1::options.pOptMemories = { QStringLiteral("Santa Caterina da Siena") };
    win->close();
    EXPECT_FALSE(win->isVisible());

    MainWinPrefs::applyToModule1(SettingsRecord());
    openAgain();
    EXPECT_EQ(win->geometry(), kSavedPlace);
    EXPECT_EQ(win->fontMenu->selectedText(), font);
    EXPECT_EQ(win->sizeMenu->listIndex(), 5);
    EXPECT_EQ(win->textFld->font().pixelSize(), 22);
    EXPECT_EQ(win->LectLitBtn.chosen(), 1);
    EXPECT_TRUE(Module1::options.pEpiphany);
    EXPECT_TRUE(Module1::options.pReadingTime);
    EXPECT_TRUE(Module1::options.pClrList);
    EXPECT_TRUE(Module1::options.pPriest);
    EXPECT_EQ(Module1::options.pSimulTop, 7);
    EXPECT_EQ(Module1::options.pOptMemories, QStringList { QStringLiteral("Santa Caterina da Siena") });
    EXPECT_EQ(win->textFld->palette().color(QPalette::Base), QColor(0xFFFEC2)); // coloured pane
    EXPECT_EQ(user.count(QStringLiteral("problem")), 0);
}

TEST_F(MainWinOpenCloseTest, ClosingMaximisedOrOnTheSeparatorSavesTheNormalWindowAndSystem)
{
    openAgain();
    win->setGeometry(kSavedPlace);
    QApplication::processEvents();
    win->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return win->maximized; }, 1000));
    win->fontMenu->setCurrentIndex(1); // the user cannot pick it; a damaged state can
    win->close();

    const SettingsRecord saved = savedSettings();
    EXPECT_EQ(QRect(saved.left, saved.top, saved.width, saved.height), kSavedPlace);
    EXPECT_EQ(saved.fontName, QStringLiteral("System"));
}

TEST_F(MainWinOpenCloseTest, DamagedSettingsStillOpenAWorkingWindow)
{
    SettingsRecord outOfRange;
    outOfRange.options.pMassLit = 9;
    outOfRange.sizeIndex = 40;
    outOfRange.fontName = QStringLiteral("No Such Font");
    const QByteArray valid = SettingsFile::encode(SettingsRecord());
    QByteArray noise(300, '\xB7');
    noise[36] = 0; // no Bible text, which the data folder lacks
    const struct
    {
        const char *what;
        QByteArray bytes;
    } files[] = {
        { "cut inside the second field", QByteArray("\x10\x00\x20", 3) },
        { "cut inside the font name", valid.left(42) },
        { "values out of range", SettingsFile::encode(outOfRange) },
        { "noise", noise },
    };
    for (const auto &file : files) {
        SCOPED_TRACE(file.what);
        writeSettings(file.bytes);
        openAgain();
        EXPECT_FALSE(win->noPrefs);
        EXPECT_TRUE(win->inited);
        const int page = win->LectLitBtn.chosen();
        EXPECT_TRUE(page == 0 || page == 1);
        EXPECT_EQ(win->PagePanel1->selectedPanelIndex(), page);
        EXPECT_GE(win->sizeMenu->listIndex(), 0);
        EXPECT_GE(win->width(), 920);
        EXPECT_GE(win->height(), 400);
        if (file.bytes.size() < 45)
            EXPECT_EQ(win->sizeMenu->listIndex(), 2);
        win->close();
        EXPECT_FALSE(win->isVisible());
    }
    EXPECT_EQ(user.count(QStringLiteral("problem")), 0);
}

TEST_F(MainWinOpenCloseTest, UnreadableAndUnwritableSettingsAreReportedAndTheWindowStillWorks)
{
    // A folder where the file should be: it can be neither read nor replaced,
    // whatever the user's rights.
    ASSERT_TRUE(QDir().mkpath(UserFolders::settingsFilePath()));
    openAgain();
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.count(QStringLiteral("problem")) == 1; }, 1000));
    EXPECT_FALSE(win->noPrefs);
    EXPECT_EQ(user.count(QStringLiteral("welcome")), 0);
    EXPECT_TRUE(win->inited);
    EXPECT_EQ(win->sizeMenu->listIndex(), 2);

    win->close();
    EXPECT_EQ(user.count(QStringLiteral("problem")), 2);
    EXPECT_FALSE(win->isVisible());
}

// The program ends with its main window, even when something opens on it
// after it closed (which nothing of the program does).
TEST_F(MainWinOpenCloseTest, TheProgramEndsWhenTheMainWindowCloses)
{
    openAgain();
    QTimer::singleShot(0, win.get(), [this] {
        win->close();
        (new QDialog(win.get()))->show();
    });
    EXPECT_EQ(runUntilQuit(), 0); // 2: still running with no main window
}

// Closed before its first fill (a first run): the fill and its welcome never
// come, nor the update check.
TEST_F(MainWinOpenCloseTest, AWindowClosedAtOnceStartsNothingLater)
{
    win->Event_Open();
    win->show();
    win->close();
    QTest::qWait(200);
    EXPECT_EQ(win->Timer1->mode(), Timer::Mode::Off);
    EXPECT_EQ(win->TimerCheckUpdates->mode(), Timer::Mode::Off);
    EXPECT_FALSE(win->inited);
    EXPECT_TRUE(user.seen.isEmpty());
}

// The first-run file cannot be written at start nor at close: told once.
TEST_F(MainWinOpenCloseTest, AFirstRunThatCannotSaveIsToldOnce)
{
    QFile blocker(UserFolders::preferencesFolder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openAgain();
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.count(QStringLiteral("problem")) == 1; }, 1000));
    win->close();
    QTest::qWait(50);
    EXPECT_EQ(user.count(QStringLiteral("problem")), 1);
    EXPECT_FALSE(win->isVisible());
}

// A file written by a newer version keeps its later fields through a run.
TEST_F(MainWinOpenCloseTest, ANewerVersionsFieldsSurviveARun)
{
    SettingsRecord saved;
    saved.top = kSavedPlace.top();
    saved.left = kSavedPlace.left();
    saved.height = kSavedPlace.height();
    saved.width = kSavedPlace.width();
    saved.laterFields = QByteArrayLiteral("\x03new\x00\x7f");
    writeSettings(SettingsFile::encode(saved));
    openAgain();
    Module1::options.pPriest = true;
    win->close();
    const SettingsRecord written = savedSettings();
    EXPECT_TRUE(written.options.pPriest);
    EXPECT_EQ(written.laterFields, saved.laterFields);
}

TEST_F(MainWinOpenCloseTest, AMissingBibleTextIsReportedOnceAndItsPaneStaysHidden)
{
    SettingsRecord withText;
    withText.options.pBanglaTxt = true;
    writeSettings(SettingsFile::encode(withText));
    openAgain();
    if (win->bibleInited)
        GTEST_SKIP() << "the data folder holds a Bible text";
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.count(QStringLiteral("problem")) == 1; }, 1000));
    QTest::qWait(100);
    EXPECT_EQ(user.count(QStringLiteral("problem")), 1);
    EXPECT_FALSE(Module1::options.pBanglaTxt);
    EXPECT_TRUE(win->textFld->isHidden());

    // Off for this run only: the file keeps the user's choice, and the next
    // run tries again.
    win->close();
    EXPECT_TRUE(savedSettings().options.pBanglaTxt);
    openAgain();
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.count(QStringLiteral("problem")) == 2; }, 1000));
    win->close();
    EXPECT_TRUE(savedSettings().options.pBanglaTxt);
}

// A Bangla-interface user is told in Bangla why the settings or the Bible
// text are missing.
TEST_F(MainWinOpenCloseTest, ProblemsAreToldInTheInterfaceLanguage)
{
    SettingsRecord bangla;
    bangla.options.pLanguage = true;
    bangla.options.pBanglaTxt = true;
    writeSettings(SettingsFile::encode(bangla));
    openAgain();
    if (win->bibleInited)
        GTEST_SKIP() << "the data folder holds a Bible text";
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.count(QStringLiteral("problem")) == 1; }, 1000));
    const QString inBangla = MainWinTexts::kBibleMissing(QStringLiteral("bn")).section(u'%', 0, 0);
    ASSERT_FALSE(inBangla.isEmpty());
    EXPECT_EQ(user.seen.filter(QStringLiteral("problem: ") + inBangla).size(), 1);
    win->close();

    // A folder where the file should be: it can be neither read nor replaced.
    QFile::remove(UserFolders::settingsFilePath());
    ASSERT_TRUE(QDir().mkpath(UserFolders::settingsFilePath()));
    Module1::options.pBangla = true;
    openAgain();
    EXPECT_TRUE(QTest::qWaitFor([this] { return user.count(QStringLiteral("problem")) >= 2; }, 1000));
    // The words between the file and the system's reason.
    const auto verb = [](const QString &text) { return text.section(u'%', 1, 1).mid(1); };
    EXPECT_EQ(user.seen.filter(verb(MainWinTexts::kPrefsNoRead(QStringLiteral("bn")))).size(), 1);
    win->close();
    EXPECT_EQ(user.seen.filter(verb(MainWinTexts::kPrefsNoWrite(QStringLiteral("bn")))).size(), 1);
}

TEST_F(MainWinOpenCloseTest, AWindowAboveTheUsableTopIsMovedDownOnce)
{
    win->show();
    win->move(40, -50);
    win->TimerTops->setMode(Timer::Mode::Multiple);
    ASSERT_TRUE(QTest::qWaitFor([this] { return win->TimerTops->mode() == Timer::Mode::Off; }, 2000));
    EXPECT_EQ(win->frameGeometry().top(), win->screen()->availableGeometry().top());
    EXPECT_EQ(win->frameGeometry().left(), 40);
    win->move(40, -50);
    QTest::qWait(50);
    const QRect above = win->frameGeometry();
    ASSERT_LT(above.top(), 0);
    QTest::qWait(500);
    EXPECT_EQ(win->frameGeometry(), above);
}
