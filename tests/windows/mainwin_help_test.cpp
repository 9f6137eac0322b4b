#include "app/mainwin_fixture.h"
#include "core/helpfolder.h"
#include "widgets/htmlviewer.h"
#include "windows/helpwin.h"
#include "windows/kelvaddocwin.h"

#include <QDir>
#include <QFileInfo>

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
    const QDateTime written = QFileInfo(english).lastModified();

    win->executeHelp(2);
    EXPECT_EQ(HelpWin::openWindow(), help);
    EXPECT_EQ(help->HTMLViewer1->source().fragment(), "memorials");
    EXPECT_EQ(QFileInfo(english).lastModified(), written);
    QStringList files = QDir(HelpFolder::path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList { "Tamberlo.html", "menorah.png" }));

    // The main window's recaption after a switch to Bangla reloads the top of
    // the guide from the Bangla page.
    Module1::options.pLanguage = true;
    win->resetCaptions(true);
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
