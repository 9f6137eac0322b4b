/*
 * Google Test checks of App: its version constants, and what Event_Open sets for each interface
 * language. They also cover the single-instance lock file in the runtime folder, removal of the
 * help folder on close, and the built program started while the lock is held. The fixture gives
 * each test fresh temporary runtime and config folders, and points the user config root at the
 * config folder. Every App is built on the runtime folder's path.
 */
#include "app/app.h"
#include "core/helpfolder.h"
#include "core/module1state.h"
#include "text/script.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        ASSERT_TRUE(m_config.isValid());
        UserFolders::overrideConfigRoot(m_config.path());
    }

    Module1State m_state;
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
};

TEST(AppVersion, VersionAndBuildDate)
{
    EXPECT_EQ(App::ShortVersion(), QStringLiteral("1.2.5"));
    EXPECT_EQ(App::LongVersion(), QStringLiteral("Tamberlo 1.2.5"));
    EXPECT_EQ(App::NonReleaseVersion, 59);
    EXPECT_EQ(App::singleInstanceName(), QStringLiteral("MutexKelvad125"));
    EXPECT_EQ(App::BuildDate(), QDateTime(QDate(2026, 1, 9), QTime(10, 52, 31)));
}

TEST_F(AppTest, OpenSetsLanguageFlagsAndTables)
{
    struct Case
    {
        const char *language;
        bool italian;
        bool bangla;
    } cases[] = { { "", false, false }, { "it", true, false }, { "bn", false, true } };
    for (const Case &c : cases) {
        Localization::overrideInterfaceLanguage(QString::fromLatin1(c.language));
        // The list is cleared before each open, so the 35 entries come from this open alone.
        Module1::mIndic.clear();
        App app(m_runtime.path());
        ASSERT_TRUE(app.Event_Open()) << c.language;
        EXPECT_EQ(Module1::options.pItalian, c.italian) << c.language;
        EXPECT_EQ(Module1::options.pBangla, c.bangla) << c.language;
        EXPECT_EQ(Module1::options.pTxtSize, 11);
        EXPECT_EQ(Module1::mIndic.size(), 35);
        app.Event_Close();
    }
    Localization::overrideInterfaceLanguage(QStringLiteral(""));
    App app(m_runtime.path());
    ASSERT_TRUE(app.Event_Open());
    // With the default language, the stored preferences caption keeps its trailing ellipsis, while
    // the shown caption has it removed.
    EXPECT_EQ(Module1::prefsSettingsOrig, QStringLiteral("Options…"));
    EXPECT_EQ(Module1::prefsSettings, QStringLiteral("Options"));
}

TEST_F(AppTest, ASecondInstanceIsRefusedUntilTheFirstCloses)
{
    App first(m_runtime.path());
    ASSERT_TRUE(first.Event_Open());
    // The lock file is named after singleInstanceName() with a .lock suffix.
    EXPECT_TRUE(QFile::exists(QDir(m_runtime.path()).filePath(QStringLiteral("MutexKelvad125.lock"))));

    App second(m_runtime.path());
    EXPECT_FALSE(second.Event_Open());
    // A refusal because another instance holds the lock leaves lockProblem empty. This differs
    // from the failures checked in ALockThatCannotBeTakenIsExplained.
    EXPECT_TRUE(second.lockProblem().isEmpty()); // ends quietly

    first.Event_Close();
    App third(m_runtime.path());
    EXPECT_TRUE(third.Event_Open());
}

TEST_F(AppTest, ALockLeftByADeadProgramIsTakenOver)
{
    // The child takes the lock and leaves through _exit, which runs no destructors. The lock file
    // therefore stays behind, naming a process that no longer exists.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance held;
        // Ends without releasing, as a crashed program would.
        const auto outcome = held.tryAcquire(m_runtime.path(), App::singleInstanceName());
        // Exit code 0 means the child really acquired the lock; the parent asserts this.
        _exit(outcome == SingleInstance::Outcome::Acquired ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(QDir(m_runtime.path()).filePath(QStringLiteral("MutexKelvad125.lock"))));

    App app(m_runtime.path());
    EXPECT_TRUE(app.Event_Open());
}

// Lock files that no running program holds, whatever they say, are taken
// over; the lock then names this process.
TEST_F(AppTest, ALockNobodyHoldsIsTakenOver)
{
    const QString path = QDir(m_runtime.path()).filePath(QStringLiteral("MutexKelvad125.lock"));
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    // The fourth case names this very process, which is alive but holds no lock, so the lock must
    // be taken over too.
    const QByteArray leftBehind[] = {
        "", // cut off before its first byte
        "\xff\xfe garbage\n\n", // garbled
        self + "\napp_tests\nanother-machine.example\n", // written on another machine
        self + "\napp_tests\n" + host + "\n", // a live process, but not holding it
        "999999999\nkelvad\n" + host + "\n", // a process that is gone
    };
    // Each case overwrites the lock file and opens an App, then checks that the lock now records
    // this test's own pid.
    for (const QByteArray &content : leftBehind) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();

        App app(m_runtime.path());
        EXPECT_TRUE(app.Event_Open()) << content.toStdString();
        EXPECT_TRUE(app.lockProblem().isEmpty());
        QLockFile taken(path);
        qint64 pid = 0;
        QString hostName;
        QString appName;
        ASSERT_TRUE(taken.getLockInfo(&pid, &hostName, &appName)) << content.toStdString();
        EXPECT_EQ(pid, QCoreApplication::applicationPid());
        // The App is closed before the next case writes the file again.
        app.Event_Close();
    }
}

// When the lock cannot be taken at all, the start is refused with a reason.
TEST_F(AppTest, ALockThatCannotBeTakenIsExplained)
{
    const QDir runtime(m_runtime.path());
    // A directory where the lock file belongs makes the lock impossible to take.
    ASSERT_TRUE(runtime.mkdir(QStringLiteral("MutexKelvad125.lock"))); // a folder in its place
    App blocked(m_runtime.path());
    EXPECT_FALSE(blocked.Event_Open());
    EXPECT_TRUE(blocked.lockProblem().contains(runtime.filePath(QStringLiteral("MutexKelvad125.lock"))))
        << blocked.lockProblem().toStdString();

    QFile notAFolder(runtime.filePath(QStringLiteral("file")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    // The runtime path runs through a regular file, so the folder cannot be created; lockProblem
    // must then name that path.
    App noFolder(runtime.filePath(QStringLiteral("file/runtime")));
    EXPECT_FALSE(noFolder.Event_Open());
    EXPECT_TRUE(noFolder.lockProblem().contains(runtime.filePath(QStringLiteral("file/runtime"))))
        << noFolder.lockProblem().toStdString();
}

TEST_F(AppTest, CloseRemovesTheHelpFolder)
{
    // The help folder is placed under the runtime folder, and it must already exist once
    // HelpFolder::path() is asked for.
    HelpFolder::overrideRoot(m_runtime.path());
    const QDir help(HelpFolder::path());
    ASSERT_TRUE(help.exists());
    ASSERT_TRUE(help.mkpath(QStringLiteral("pictures")));
    QFile page(help.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();

    App app(m_runtime.path());
    ASSERT_TRUE(app.Event_Open());
    app.Event_Close();
    // The help folder is removed together with its subfolder and page, while the runtime folder
    // stays.
    EXPECT_FALSE(help.exists());
    EXPECT_TRUE(QDir(m_runtime.path()).exists());
    HelpFolder::overrideRoot(QString());
}

// The real program, started while this test holds the lock, ends at once
// without a window or a word.
TEST_F(AppTest, TheProgramStartedTwiceEndsQuietly)
{
    App first(m_runtime.path());
    ASSERT_TRUE(first.Event_Open());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The XDG variables send the child's lock and settings to this test's folders, where first
    // already holds the lock.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KELVAD_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted());
    // The test waits up to 20 seconds; a process still running after that is killed so it does not
    // outlive the test.
    const bool ended = program.waitForFinished(20000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(program.readAllStandardError().isEmpty());
    // The refused start must not have written a settings file.
    EXPECT_FALSE(QFile::exists(UserFolders::settingsFilePath()));
}
