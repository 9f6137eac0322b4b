/*
 * Tests how MainWinPrefs reads and writes the settings file under a temporary config root. Reading
 * reports a first run and writes the file at once, and options and window state survive a write
 * followed by a read. A small window is grown on read, a damaged file falls back to defaults, and
 * a failed write is reported without harming the old file. Module1State saves the global options
 * for the whole test, and SetUp starts each test from the default record with the Bangla system
 * flag off.
 */
#include "core/mainwinprefs.h"
#include "module1state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class MainWinPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        UserFolders::overrideConfigRoot(m_dir.path());
        // Starts from the default options so that no values from an earlier test leak into this
        // one.
        MainWinPrefs::applyToModule1(SettingsRecord());
        Module1::options.pBangla = false;
    }

    // The window as the program creates it: 920 by 480 at 100, 60.
    static WindowPrefs asCreated()
    {
        WindowPrefs window;
        window.geometry = QRect(100, 60, 920, 480);
        return window;
    }

    static QByteArray fileBytes()
    {
        QFile file(UserFolders::settingsFilePath());
        // An absent or unreadable file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before m_dir, so it is destroyed after the temporary folder and then clears the
    // config root override and restores the globals.
    Module1State m_state;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(MainWinPrefsTest, SettingsFileLivesInTheTamberloFolder)
{
    EXPECT_EQ(UserFolders::settingsFilePath(), m_dir.filePath(QStringLiteral("Tamberlo/TB Settings")));
}

TEST_F(MainWinPrefsTest, FirstRunWritesTheFileAtOnceWithTheStartingState)
{
    // Non-default values that a first run must replace: the Bangla system flag turns on the Bangla
    // interface, and update checks, the coloured table and an empty memorial list are put back.
    Module1::options.pBangla = true;
    Module1::options.pCheckUpdate = false;
    Module1::options.pTableColor = false;
    Module1::options.pOptMemories = { QStringLiteral("left over") };
    WindowPrefs current = asCreated();
    current.fontName = QStringLiteral("System");
    current.sizeIndex = 2;

    const MainWinPrefs::ReadResult read = MainWinPrefs::readPrefs(current);

    EXPECT_TRUE(read.noPrefs);
    EXPECT_TRUE(read.status.ok());
    EXPECT_TRUE(Module1::options.pLanguage); // a Bangla system starts in the Bangla interface
    EXPECT_TRUE(Module1::options.pCheckUpdate);
    EXPECT_TRUE(Module1::options.pTableColor);
    EXPECT_TRUE(Module1::options.pOptMemories.isEmpty());
    EXPECT_EQ(read.window.fontName, QStringLiteral("System"));
    EXPECT_EQ(read.window.sizeIndex, 2);
    EXPECT_EQ(read.window.geometry, current.geometry);

    const QByteArray bytes = fileBytes();
    // 39 + 2-byte count + 6 bytes of "System" + 2-byte size row + 2-byte index -1 + 2 flag bytes =
    // 53.
    ASSERT_EQ(bytes.size(), 53); // 39 fixed bytes, font, size row, -1, two flags
    EXPECT_EQ(SettingsFile::decode(bytes, SettingsRecord()), MainWinPrefs::recordOf(current));

    // The file now exists, so a second read is no longer a first run.
    EXPECT_FALSE(MainWinPrefs::readPrefs(current).noPrefs);
}

TEST_F(MainWinPrefsTest, OptionsAndWindowComeBackOnTheNextRun)
{
    Module1::options.pEpiphany = true;
    Module1::options.pMassLit = 1;
    Module1::options.pSimulTop = 17;
    Module1::options.pSimulLeft = -4;
    Module1::options.pHelpWidth = 640;
    Module1::options.pOptMemories = { QStringLiteral("Santa Caterina da Siena"), QStringLiteral("Sant’Agnese") };
    WindowPrefs closing;
    closing.geometry = QRect(2000, 30, 1000, 600);
    closing.fontName = QStringLiteral("Lohit Bengali");
    closing.sizeIndex = 5;
    ASSERT_TRUE(MainWinPrefs::writePrefs(closing).ok());

    // Resets the options so that every value checked below must come from the file.
    MainWinPrefs::applyToModule1(SettingsRecord());
    const MainWinPrefs::ReadResult read = MainWinPrefs::readPrefs(asCreated());

    EXPECT_FALSE(read.noPrefs);
    EXPECT_EQ(read.window.geometry, closing.geometry);
    EXPECT_EQ(read.window.fontName, closing.fontName);
    EXPECT_EQ(read.window.sizeIndex, 5);
    EXPECT_TRUE(Module1::options.pEpiphany);
    EXPECT_EQ(Module1::options.pMassLit, 1);
    EXPECT_EQ(Module1::options.pSimulTop, 17);
    EXPECT_EQ(Module1::options.pSimulLeft, -4);
    EXPECT_EQ(Module1::options.pHelpWidth, 640);
    EXPECT_EQ(Module1::options.pOptMemories.size(), 2);
    EXPECT_EQ(Module1::options.pOptMemories.at(1), QStringLiteral("Sant’Agnese"));
}

TEST_F(MainWinPrefsTest, ASmallWindowReopensAtTheMinimumSize)
{
    WindowPrefs closing;
    closing.geometry = QRect(10, 20, 500, 300);
    ASSERT_TRUE(MainWinPrefs::writePrefs(closing).ok());
    // The position 10, 20 is kept while the size grows to 920 by 400, so the height floor is not
    // taken from the created window's 480.
    EXPECT_EQ(MainWinPrefs::readPrefs(asCreated()).window.geometry, QRect(10, 20, 920, 400));
}

TEST_F(MainWinPrefsTest, ADamagedFileOpensWithDefaults)
{
    ASSERT_TRUE(QDir().mkpath(UserFolders::preferencesFolder()));
    QFile file(UserFolders::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 0x10 0x00 is top = 16 in little-endian order; the lone third byte is not a whole left, so
    // left stays 100 from the created geometry, giving 100, 16, 920, 480.
    file.write(QByteArray("\x10\x00\x20", 3)); // top, then half of left
    file.close();
    Module1::options.pCheckUpdate = false;
    Module1::options.pTableColor = false;

    const MainWinPrefs::ReadResult read = MainWinPrefs::readPrefs(asCreated());

    EXPECT_FALSE(read.noPrefs);
    EXPECT_EQ(read.window.geometry, QRect(100, 16, 920, 480));
    EXPECT_EQ(read.window.fontName, QStringLiteral("System"));
    EXPECT_EQ(read.window.sizeIndex, 2);
    // The damaged file ends before these flags, so they take their defaults despite having been
    // set false above.
    EXPECT_TRUE(Module1::options.pCheckUpdate);
    EXPECT_TRUE(Module1::options.pTableColor);
    EXPECT_EQ(Module1::options.pMassLit, 0);
}

TEST_F(MainWinPrefsTest, AFailedWriteIsReported)
{
    // Something in the way of the folder: works whatever the user's rights.
    QFile blocker(UserFolders::preferencesFolder());
    // Opening the folder's path for writing creates a plain file there, so the folder cannot be
    // made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(MainWinPrefs::writePrefs(asCreated()).ok());
    // Reading cannot create the file either, so it reports a first run together with a failed
    // status.
    const MainWinPrefs::ReadResult firstRun = MainWinPrefs::readPrefs(asCreated());
    EXPECT_TRUE(firstRun.noPrefs);
    EXPECT_FALSE(firstRun.status.ok());
}

TEST_F(MainWinPrefsTest, AFailedWriteInAReadOnlyFolderKeepsTheOldFile)
{
    // The superuser ignores folder permissions, so the write would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    ASSERT_TRUE(MainWinPrefs::writePrefs(asCreated()).ok());
    const QByteArray before = fileBytes();
    // Read and search only: the existing file can be read but the folder takes no new entries.
    QFile::setPermissions(UserFolders::preferencesFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A changed option makes a successful write differ from the old bytes.
    Module1::options.pPriest = true;
    const PrefsResult result = MainWinPrefs::writePrefs(asCreated());
    // Write rights are restored before any assertion, so the temporary folder can still be removed
    // when a check fails.
    QFile::setPermissions(
        UserFolders::preferencesFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.ok());
    // The old file is left byte for byte as it was.
    EXPECT_EQ(fileBytes(), before);
}

// The match ignores case; no match and an empty name both give row 0.
TEST(MainWinPrefsFontRow, FirstMatchIgnoringCaseElseRowZero)
{
    const QStringList rows = { QStringLiteral("System"), QStringLiteral("-"), QStringLiteral("Lohit Bengali"),
        QStringLiteral("Noto Sans Bengali") };
    EXPECT_EQ(MainWinPrefs::fontRowFor(rows, QStringLiteral("noto sans bengali")), 3);
    EXPECT_EQ(MainWinPrefs::fontRowFor(rows, QStringLiteral("System")), 0);
    EXPECT_EQ(MainWinPrefs::fontRowFor(rows, QStringLiteral("Vrinda")), 0);
    EXPECT_EQ(MainWinPrefs::fontRowFor(rows, QString()), 0);
}
