/*
 * Tests the documents window. The fixture writes six small HTML files, three documents in English
 * and Bangla with three coloured cells each, and points the "docs" folder at them. The Help
 * command builds a hidden window with a one-second single-shot timer. The timer's action shows the
 * remembered document, whose page is written to the help folder with CRLF endings, the
 * compatibility meta line and new cell colours. Bangla writes its own BN_ file, and a failed write
 * still leaves a visible window.
 */
#include "app/windowcommands.h"
#include "core/module1options.h"
#include "text/helpwintexts.h"
#include "text/module1texts.h"
#include "text/pagetexts.h"
#include "widgets/htmlviewer.h"
#include "widgets/label.h"
#include "widgets/popupmenu.h"
#include "widgets/timer.h"
#include "windows/helpwindows_fixture.h"
#include "windows/kelvaddocwin.h"

#include <QFile>
#include <QRegularExpression>

namespace {

class KelvadDocWinTest : public HelpWindowsTest
{
protected:
    void SetUp() override
    {
        HelpWindowsTest::SetUp();
        // Small stand-ins for the three documents.
        ASSERT_TRUE(QDir(root()).mkpath("docs"));
        for (const QString name : { "canons", "norms", "lectintro" })
            for (const QString lang : { "en", "bn" }) {
                QFile file(root() + "/docs/" + name + "_" + lang + ".html");
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // These three bgcolor values are the ones the written page must no longer contain.
                file.write(("<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\">\n<style>\ntd { }\n</style></head>\n"
                            "<body><p>"
                    + name + " " + lang
                    + "</p>\n<table><tr><td bgcolor=\"#FFFFD3\">a</td>"
                      "<td bgcolor=\"#fef5d1\">b</td><td bgcolor=\"#f5ffe4\">c</td></tr></table></body></html>\n")
                               .toUtf8());
            }
        PageTexts::overrideFolder("docs", root() + "/docs");
        // Each test starts from the first document.
        Module1::helpIdx = 0;
    }
    void TearDown() override
    {
        PageTexts::overrideFolder("docs", QString());
        HelpWindowsTest::TearDown();
    }

    static QString written(const QString &name)
    {
        QFile file(QDir(HelpFolder::path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The Help menu's command, then the second after which the remembered
    // document is chosen.
    static KelvadDocWin *openDocuments()
    {
        // If the start timer is running it is stopped and its action called directly, standing for
        // the second passing; when the window is already up to date the timer is Off and this step
        // is skipped.
        WindowCommands::showDocuments();
        KelvadDocWin *docs = KelvadDocWin::openWindow();
        if (docs && docs->Timer1->mode() != Timer::Mode::Off) {
            docs->Timer1->stop();
            docs->Timer1_Action();
        }
        return docs;
    }
};

QStringList rows(const PopupMenu *menu)
{
    QStringList texts;
    for (int row = 0; row < menu->count(); ++row)
        texts.append(menu->rowText(row));
    return texts;
}

} // namespace

TEST_F(KelvadDocWinTest, ShowsTheChosenDocumentAndRemembersIt)
{
    WindowCommands::showDocuments();
    KelvadDocWin *docs = KelvadDocWin::openWindow();
    ASSERT_NE(docs, nullptr);
    EXPECT_FALSE(docs->isVisible());
    // Until the timer fires, the window exists but is hidden and no row is chosen.
    EXPECT_EQ(docs->Timer1->mode(), Timer::Mode::Single);
    EXPECT_EQ(docs->Timer1->interval(), 1000);
    EXPECT_EQ(rows(docs->PopupMenu1),
        (QStringList { Module1::kCanons(""), Module1::knorms(""), Module1::kIntroLectionary("") }));
    EXPECT_EQ(docs->PopupMenu1->listIndex(), -1);
    docs = openDocuments();
    EXPECT_TRUE(docs->isVisible());
    EXPECT_EQ(docs->windowTitle(), Module1::kCanons(""));
    EXPECT_TRUE(docs->HTMLViewer1->toPlainText().contains("canons en"));
    EXPECT_EQ(docs->minimumWidth(), 1000);

    // Choosing row 2 stores it in Module1::helpIdx, which brings it back after the window is
    // closed and reopened.
    setListIndex(docs->PopupMenu1, 2);
    EXPECT_EQ(Module1::helpIdx, 2);
    EXPECT_TRUE(docs->HTMLViewer1->toPlainText().contains("lectintro en"));
    const QString page = written("IntroLectionary.html");
    EXPECT_TRUE(page.contains("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=11\">\r\n<style>\r\n\r\ntd"));
    // New cell colours replace the three from the source file.
    EXPECT_TRUE(page.contains("#ffffb4") && page.contains("#b9a597") && page.contains("#ade1be"));
    EXPECT_FALSE(page.contains("ffffd3", Qt::CaseInsensitive) || page.contains("fef5d1") || page.contains("f5ffe4"));
    EXPECT_FALSE(page.contains(QRegularExpression("[^\r]\n")));

    // Closed and opened again in the same run: the last choice comes back.
    docs->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(KelvadDocWin::openWindow(), nullptr);
    docs = openDocuments();
    EXPECT_EQ(docs->PopupMenu1->listIndex(), 2);
    EXPECT_EQ(docs->windowTitle(), Module1::kIntroLectionary(""));
    EXPECT_TRUE(docs->HTMLViewer1->toPlainText().contains("lectintro en"));

    // The Help command on an up-to-date window changes nothing.
    WindowCommands::showDocuments();
    EXPECT_EQ(docs->Timer1->mode(), Timer::Mode::Off);
}

TEST_F(KelvadDocWinTest, BanglaModeWritesItsOwnFile)
{
    KelvadDocWin *docs = openDocuments();
    // The menu is 205 wide in English and 275 in Bangla.
    EXPECT_EQ(docs->PopupMenu1->width(), 205);
    Module1::options.pLanguage = true;
    docs = openDocuments();
    EXPECT_EQ(rows(docs->PopupMenu1),
        (QStringList { Module1::kCanons("bn"), Module1::knorms("bn"), Module1::kIntroLectionary("bn") }));
    EXPECT_EQ(docs->Label1->caption(), "বিষয় বেছে নিন:");
    EXPECT_EQ(docs->PopupMenu1->width(), 275);
    EXPECT_EQ(docs->windowTitle(), Module1::kCanons("bn"));
    EXPECT_TRUE(docs->HTMLViewer1->toPlainText().contains("canons bn"));
    // The English page written earlier stays beside the Bangla one.
    EXPECT_TRUE(written("BN_Canons.html").contains("canons bn"));
    EXPECT_TRUE(written("Canons.html").contains("canons en"));
}

// A page that cannot be written leaves a visible window that says so.
TEST_F(KelvadDocWinTest, FailedWriteIsShownNotHidden)
{
    QFile notAFolder(root() + "/file");
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    // A plain file under the root makes the help folder impossible to create.
    HelpFolder::overrideRoot(root() + "/file/under");
    KelvadDocWin *docs = openDocuments();
    EXPECT_TRUE(docs->isVisible());
    EXPECT_TRUE(docs->HTMLViewer1->toPlainText().startsWith(HelpWinTexts::kNoPage("").section("%1", 0, 0)));
}
