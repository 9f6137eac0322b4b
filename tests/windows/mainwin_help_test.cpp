/*
 * Tests help reached from the main window. Topics open the shared help window at the right anchor
 * without rewriting its page, and a switch to Bangla reloads the Bangla page. The documents timer
 * shows the documents window. Help buttons in the preferences and table windows open help from the
 * keyboard. Help and documents windows are deleted in TearDown before the help root is reset.
 */
#include "app/mainwin_fixture.h"
#include "app/windowcommands.h"
#include "core/helpfolder.h"
#include "widgets/htmlviewer.h"
#include "windows/helpwin.h"
#include "windows/kelvaddocwin.h"
#include "windows/prefswin.h"
#include "windows/tablewin.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <string>

namespace {

class MainWinHelpTest : public MainWinTest
{
protected:
    void SetUp() override
    {
        MainWinTest::SetUp();
        ASSERT_TRUE(m_runtime.isValid());
        HelpFolder::overrideRoot(m_runtime.path());
    }
    void TearDown() override
    {
        delete HelpWin::openWindow();
        delete KelvadDocWin::openWindow();
        HelpFolder::overrideRoot(QString());
        MainWinTest::TearDown();
    }

    QTemporaryDir m_runtime;
};

} // namespace

TEST_F(MainWinHelpTest, HelpOpensAtTheTopicAndFollowsTheLanguage)
{
    win->executeHelp(4);
    HelpWin *help = HelpWin::openWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString english = QDir(HelpFolder::path()).filePath("Tamberlo.html");
    EXPECT_EQ(help->HTMLViewer1->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(english));
    EXPECT_EQ(help->HTMLViewer1->source().fragment(), "table");
    // Kept to show that the next topic reuses the written page instead of writing it again.
    const QDateTime written = QFileInfo(english).lastModified();

    win->executeHelp(2);
    EXPECT_EQ(HelpWin::openWindow(), help);
    EXPECT_EQ(help->HTMLViewer1->source().fragment(), "memorials");
    EXPECT_EQ(QFileInfo(english).lastModified(), written);
    QStringList files = QDir(HelpFolder::path()).entryList(QDir::Files);
    files.sort();
    // Only the English page and its picture are written.
    EXPECT_EQ(files, (QStringList { "Tamberlo.html", "menorah.png" }));

    // The main window's recaption after a switch to Bangla reloads the top of
    // the guide from the Bangla page.
    Module1::options.pLanguage = true;
    win->resetCaptions(true);
    // The reload drops the fragment and opens the Bangla file at its top.
    EXPECT_EQ(help->HTMLViewer1->source(), QUrl::fromLocalFile(QDir(HelpFolder::path()).filePath("BN_Tamberlo.html")));
    EXPECT_TRUE(help->HTMLViewer1->toPlainText().contains("ভূমিকা"));
}

TEST_F(MainWinHelpTest, DocumentsTimerShowsTheWindow)
{
    EXPECT_EQ(KelvadDocWin::openWindow(), nullptr);
    win->TimerKelvadDoc_Action();
    KelvadDocWin *docs = KelvadDocWin::openWindow();
    ASSERT_NE(docs, nullptr);
    EXPECT_TRUE(docs->isVisible());
}

// A help button is reached with Tab and pressed with Space, Return or Enter,
// as a click does.
TEST_F(MainWinHelpTest, HelpButtonsWorkFromTheKeyboard)
{
    WindowCommands::showPrefs();
    PrefsWin *prefs = PrefsWin::openWindow();
    ASSERT_NE(prefs, nullptr);
    // The guard deletes the preferences window even when an ASSERT ends the test early.
    const auto closePrefs = qScopeGuard([] { delete PrefsWin::openWindow(); });
    prefs->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(prefs));
    QToolButton *help = prefs->helpBtnWin;
    int tabs = 0;
    // Up to 40 Tab presses, sent to the focused widget or to the window when nothing has focus,
    // must reach the help button.
    for (; tabs < 40 && QApplication::focusWidget() != help; ++tabs)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : prefs, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), help) << "not reached in " << tabs << " tabs";

    WindowCommands::showTable();
    TableWin *table = TableWin::openWindow();
    ASSERT_NE(table, nullptr);
    const auto closeTable = qScopeGuard([] { delete TableWin::openWindow(); });
    for (QToolButton *button : { help, table->helpBtnWin2 }) {
        for (Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter }) {
            SCOPED_TRACE(button->objectName().toStdString() + " " + std::to_string(key));
            // Each key starts with no help window, so a window found afterwards was opened by that
            // press.
            delete HelpWin::openWindow();
            button->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(button->window()));
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, key);
            // Polled for up to a second, so a window opened after keyClick returns is still seen.
            EXPECT_TRUE(QTest::qWaitFor([] { return HelpWin::openWindow() != nullptr; }, 1000));
        }
    }
    // With a modifier, Return is left to the window.
    delete HelpWin::openWindow();
    help->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help->window()));
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(HelpWin::openWindow(), nullptr);
}
