/*
 * Tests the help window and the guide pages it writes. The guide HTML for each language is checked
 * for its anchors, headings, and absence of scripts or web links. Opening a topic must load the
 * page written into a per-run help folder and scroll its heading to the top. That page must have
 * CRLF endings, one inserted compatibility meta line and rewritten menu wordings. Further tests
 * cover ignored page numbers, pages planted in other folders, a folder that cannot be made, links
 * kept inside the page, saved geometry, and the viewer-feature set-up against a recording fake
 * store.
 */
#include "core/module1options.h"
#include "core/userfolders.h"
#include "text/helppage.h"
#include "text/helpwintexts.h"
#include "text/module1texts.h"
#include "widgets/htmlviewer.h"
#include "windows/helpwin.h"
#include "windows/helpwindows_fixture.h"
#include "windows/viewerfeatures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <map>

namespace {

// Section anchors in the order they must follow the "idx" anchor; there are 11, matching the 11 h2
// headings and 11 back links counted below.
const QStringList kAnchors = { "intro", "description", "automanual", "years", "office", "memorials", "ascension",
    "biblerefs", "calendar", "table", "other" };

// Returns an empty string when the file cannot be opened.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Loads the given topic, shows the window and lets queued events run, so the source and scroll
// position can be checked right after.
HelpWin *openHelp(int page)
{
    HelpWin *help = HelpWin::instance();
    help->loadContent(page);
    help->show();
    QCoreApplication::processEvents();
    return help;
}

// The text of the first block shown at the top of the viewer.
QString topBlock(const HtmlViewer *viewer)
{
    // The cursor at (4,4) finds the block drawn near the viewport's top-left; blank blocks are
    // skipped, so the first visible text, such as a heading, is returned.
    QTextBlock block = viewer->cursorForPosition(QPoint(4, 4)).block();
    while (block.isValid() && block.text().trimmed().isEmpty())
        block = block.next();
    return block.text().trimmed();
}

using HelpWinTest = HelpWindowsTest;

} // namespace

// Every language version of the guide keeps the structure the windows rely on.
TEST_F(HelpWinTest, EveryGuideHasItsSectionsInOrder)
{
    for (const QString lang : { "en", "it", "bn" }) {
        SCOPED_TRACE(lang.toStdString());
        const QString html = HelpWinTexts::helpTxt(lang);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
        EXPECT_TRUE(html.contains("charset=UTF-8"));
        EXPECT_EQ(html.count("<style>"), 1);
        EXPECT_TRUE(html.contains("<img src=\"menorah.png\" width=\"128\" height=\"128\""));
        EXPECT_TRUE(html.contains("<a name=\"idx\""));
        // Each anchor must be found after the previous one, starting from "idx"; a missing anchor
        // gives -1 and fails the comparison.
        qsizetype at = html.indexOf("<a name=\"idx\"");
        for (const QString &anchor : kAnchors) {
            const qsizetype here = html.indexOf("<a name=\"" + anchor + "\"");
            EXPECT_GT(here, at) << anchor.toStdString();
            at = here;
            EXPECT_TRUE(html.contains("<a href=\"#" + anchor + "\">")) << anchor.toStdString();
        }
        EXPECT_EQ(html.count("<h2>"), 11);
        EXPECT_EQ(html.count("<a href=\"#idx\">"), 11);
        // Guide pages must carry no script and no link to a web address.
        EXPECT_FALSE(html.contains("<script", Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains("href=\"http", Qt::CaseInsensitive));
        EXPECT_TRUE(html.contains("h2 { color: #b00000;"));
    }
    EXPECT_TRUE(
        HelpWinTexts::helpTxt("en").contains("<h2>Choosing the date for Epiphany, Ascension, Corpus Christi</h2>"));
}

TEST_F(HelpWinTest, OpensAtEachTopicInEachLanguage)
{
    // interface is the language code to override, bangla picks the Bangla guide and file,
    // utilities and options are wordings the written page must contain, and gone lists wordings
    // that must not be left in it.
    struct Language
    {
        QString interface;
        bool bangla;
        QString file;
        QString utilities;
        QString options;
        QStringList gone;
    };
    const Language languages[] = {
        { "", false, "Tamberlo.html", "Utilities Menu > Books of the Bible", "File > Options…",
            { "Window Me", "Window >", "Preferences" } },
        { "it", false, "Tamberlo.html", "Utilità > Libri della Bibbia", "File > Opzioni…",
            { "Finestra Me", "Finestra >", "Preferenze" } },
        { "", true, "BN_Tamberlo.html", "ইউটিলিটি মেনু > বাইবেলের পুস্তকসমূহ", "ফাইল > অপশন…", { "উইন্ডো মে", "উইন্ডো >" } },
    };
    // Topic number to anchor; topic 0 has no fragment and opens at the top.
    const std::map<int, QString> headings = { { 1, "ascension" }, { 2, "memorials" }, { 3, "office" }, { 4, "table" } };
    for (const Language &language : languages) {
        SCOPED_TRACE(language.file.toStdString() + " " + language.interface.toStdString());
        Localization::overrideInterfaceLanguage(language.interface);
        Module1::options.pLanguage = language.bangla;
        const QString lang = language.bangla ? "bn" : "";
        const QString source = HelpWinTexts::helpTxt(lang);
        // For topics 0 to 4 the URL is the written file with the topic's anchor as fragment, e.g.
        // topic 4 ends in "#table".
        for (int page = 0; page <= 4; ++page) {
            HelpWin *help = openHelp(page);
            const QString path = QDir(HelpFolder::path()).filePath(language.file);
            QUrl expected = QUrl::fromLocalFile(path);
            if (page > 0)
                expected.setFragment(headings.at(page));
            EXPECT_EQ(help->HTMLViewer1->source(), expected) << page;
            if (page == 0) {
                EXPECT_EQ(help->HTMLViewer1->verticalScrollBar()->value(), 0);
            } else {
                // The section's heading stands at the top of the viewer.
                const QRegularExpression heading("<a name=\"" + headings.at(page) + "\"[^>]*></a>\\s*<h2>([^<]*)</h2>");
                // The expected heading is taken from the source HTML: the h2 text directly after
                // the topic's anchor.
                const QString title = heading.match(source).captured(1);
                ASSERT_FALSE(title.isEmpty());
                EXPECT_EQ(topBlock(help->HTMLViewer1), title) << page;
            }
        }
        const QString written = readFile(QDir(HelpFolder::path()).filePath(language.file));
        // Together these two checks require every line break to be CRLF: no LF without a CR before
        // it and no CR without an LF after it.
        EXPECT_FALSE(written.contains(QRegularExpression("[^\r]\n")));
        EXPECT_FALSE(written.contains(QRegularExpression("\r[^\n]")));
        // The compatibility meta line, then the style tag and a blank line, must come after the
        // charset declaration.
        const qsizetype tag
            = written.indexOf("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=11\">\r\n<style>\r\n\r\n");
        EXPECT_GT(tag, written.indexOf("charset=UTF-8"));
        EXPECT_EQ(written.count("<style>"), 1);
        EXPECT_TRUE(written.contains(language.utilities));
        EXPECT_TRUE(written.contains(language.options));
        for (const QString &gone : language.gone)
            EXPECT_FALSE(written.contains(gone, Qt::CaseInsensitive)) << gone.toStdString();
        // The picture is found beside the page.
        const QVariant picture
            = HelpWin::openWindow()->HTMLViewer1->loadResource(QTextDocument::ImageResource, QUrl("menorah.png"));
        // "menorah.png" is resolved relative to the page's folder and must decode to the 128 by
        // 128 picture.
        EXPECT_EQ(QImage::fromData(picture.toByteArray()).size(), QSize(128, 128));
        // Deleting the window and then removing the folder make the next language start with a
        // fresh window and folder.
        delete HelpWin::openWindow();
        // The next language comes with the next run and its own folder.
        HelpFolder::remove();
    }
}

TEST_F(HelpWinTest, RewriteFollowsTheWordingTable)
{
    const QString in = "window menu; Window > Table; Finestra Menu; Finestra > X; উইন্ডো মেনু; উইন্ডো > ক; "
                       "System Preferences > Date and Time, System Preferences > Date and Time; "
                       "Preferenze di Sistema > Data e Ora; সিস্টেমের সেটিংস > তারিখ এবং সময; PREFERENCES; Preferenze";
    // Worked cases of the table. Case does not matter, so "window menu" and "PREFERENCES" are
    // replaced too. The first "System Preferences > Date and Time" becomes the full Settings path,
    // while the second falls to the shorter Preferences-to-Options rule. Ampersands come out as
    // &amp;.
    EXPECT_EQ(HelpPage::rewriteWording(in),
        "Utilities Menu; Utilities > Table; Utilità Menu; Utilità > X; ইউটিলিটি মেনু; ইউটিলিটি > ক; "
        "Settings > Time &amp; Language, System Options > Date and Time; "
        "Setting > Ora e Lingua; সেটিংস > টাইম &amp; ল্যাঙ্গুয়েজ; Options; Opzioni");
    // prepared turns each lone CR or LF into CRLF and puts the meta line before the first style
    // tag only, adding a blank line after that tag; the second "<style>" is left as it is.
    EXPECT_EQ(HelpPage::prepared("a\rb\nc\r\n<style>\nx<style>"),
        "a\r\nb\r\nc\r\n<meta http-equiv=\"X-UA-Compatible\" content=\"IE=11\">\r\n<style>\r\n\r\nx<style>");
    EXPECT_EQ(HelpPage::prepared("no style\n"), "no style\r\n");
}

// Topic numbers outside 0 to 4, such as 7 and -1, leave the loaded page unchanged.
TEST_F(HelpWinTest, OtherPagesLoadNothingNew)
{
    HelpWin *help = openHelp(4);
    const QUrl shown = help->HTMLViewer1->source();
    help->loadContent(7);
    EXPECT_EQ(help->HTMLViewer1->source(), shown);
    help->loadContent(-1);
    EXPECT_EQ(help->HTMLViewer1->source(), shown);
}

// A page left in a folder of an earlier run, or put there by someone else,
// is never shown: every run writes into a new folder of its own.
TEST_F(HelpWinTest, PlantedPageIsNeverShown)
{
    const QString planted = "<html><body>PLANTED</body></html>";
    // The planted copies sit in the preferences folder, at the fixed folder name under the runtime
    // root, and at a literal "XXXXXX" name beside it.
    const QStringList places = { UserFolders::preferencesFolder() + "/HelpContainerKelvad",
        root() + "/runtime/HelpContainerKelvad", root() + "/runtime/HelpContainerKelvad-XXXXXX" };
    for (const QString &place : places) {
        ASSERT_TRUE(QDir().mkpath(place));
        QFile file(place + "/Tamberlo.html");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(planted.toUtf8());
    }
    HelpWin *help = openHelp(0);
    EXPECT_FALSE(help->HTMLViewer1->toPlainText().contains("PLANTED"));
    EXPECT_TRUE(help->HTMLViewer1->toPlainText().contains("Auto and Manual mode"));
    // The folder actually used must be none of these, and its permissions must give the owner
    // everything and group and others nothing.
    EXPECT_FALSE(places.contains(HelpFolder::path()));
    const QFile::Permissions rights = QFileInfo(HelpFolder::path()).permissions();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(rights & others, QFile::Permissions());
    EXPECT_EQ(rights & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(HelpWinTest, FolderThatCannotBeMadeIsTold)
{
    // A plain file where the root's parent should be makes the help folder impossible to create.
    QFile notAFolder(root() + "/file");
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    HelpFolder::overrideRoot(root() + "/file/under");
    HelpWin *help = openHelp(0);
    EXPECT_TRUE(help->isVisible());
    // The text before %1 in kNoPage is the fixed opening of the message shown in place of the
    // page.
    EXPECT_TRUE(help->HTMLViewer1->toPlainText().startsWith(HelpWinTexts::kNoPage("").section("%1", 0, 0)));
}

// Links move within the page; nothing outside the page's folder is loaded.
TEST_F(HelpWinTest, ViewerStaysInsideThePage)
{
    HelpWin *help = openHelp(0);
    HtmlViewer *viewer = help->HTMLViewer1;
    EXPECT_FALSE(viewer->openExternalLinks());
    const QUrl page = viewer->source();
    // An internal anchor scrolls the same page rather than loading another source.
    emit viewer->anchorClicked(QUrl("#table"));
    EXPECT_EQ(viewer->source(), page);
    EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
    // Web links and absolute file links are both ignored.
    emit viewer->anchorClicked(QUrl("https://example.org/"));
    emit viewer->anchorClicked(QUrl::fromLocalFile("/etc/hostname"));
    EXPECT_EQ(viewer->source(), page);
    // Resources are refused for an absolute path, for a path leading out of the folder with "..",
    // and for a web address.
    EXPECT_FALSE(viewer->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile("/etc/hostname")).isValid());
    EXPECT_FALSE(viewer->loadResource(QTextDocument::ImageResource, QUrl("../other.png")).isValid());
    EXPECT_FALSE(viewer->loadResource(QTextDocument::ImageResource, QUrl("https://example.org/a.png")).isValid());
}

TEST_F(HelpWinTest, GeometryKeptAndMaximiseFollowsTheWindow)
{
    // Zero stored geometry makes the window open at its default 600 by 400.
    Module1::options.pHelpWidth = 0;
    Module1::options.pHelpHeight = 0;
    Module1::options.pHelpLeft = 0;
    Module1::options.pHelpTop = 0;
    HelpWin *help = openHelp(0);
    EXPECT_EQ(help->size(), QSize(600, 400));
    EXPECT_EQ(help->windowTitle(), Module1::HelpTitle(""));
    help->setGeometry(40, 50, 700, 500);
    // Maximising twice keeps isMax set; only showNormal clears it.
    help->showMaximized();
    EXPECT_TRUE(help->isMax);
    help->showMaximized();
    EXPECT_TRUE(help->isMax);
    help->showNormal();
    EXPECT_FALSE(help->isMax);
    help->showMaximized();
    EXPECT_TRUE(help->isMax);
    // Closing destroys the window and stores the geometry set before maximising, not the maximised
    // one, so the next opening is at 40,50 with 700 by 500 and not maximised.
    help->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(HelpWin::openWindow(), nullptr);
    EXPECT_EQ(Module1::options.pHelpWidth, 700);
    EXPECT_EQ(Module1::options.pHelpHeight, 500);
    EXPECT_EQ(Module1::options.pHelpLeft, 40);
    EXPECT_EQ(Module1::options.pHelpTop, 50);
    help = openHelp(0);
    EXPECT_FALSE(help->isMax);
    EXPECT_EQ(help->geometry(), QRect(40, 50, 700, 500));
}

namespace {

// Records what the set-up asks of the store.
class FakeRegistry : public ViewerFeatureRegistry
{
public:
    // Stored values keyed by registry key and value name.
    std::map<std::pair<QString, QString>, quint32> values;
    // Every key the set-up asked to create, in order.
    QStringList keys;
    // Each write as the last key segment, "=", and the value, e.g. "FEATURE_96DPI_PIXEL=1".
    QStringList writes;
    // Reads left before refusal; starting at -1 the count only goes further below 0, so no read is
    // refused.
    int refuseAfterReads = -1;

    bool createKey(const QString &key) override
    {
        keys.append(key);
        return true;
    }
    Read readValue(const QString &key, const QString &name) override
    {
        // Once the count is 0 every read reports refusal with no value; before that, a missing
        // pair gives a default Read and a found one carries its value.
        if (refuseAfterReads == 0)
            return { true, std::nullopt };
        --refuseAfterReads;
        const auto found = values.find({ key, name });
        if (found == values.end())
            return {};
        return { false, found->second };
    }
    bool writeValue(const QString &key, const QString &name, quint32 value) override
    {
        writes.append(key.section('\\', -1) + "=" + QString::number(value));
        values[{ key, name }] = value;
        return true;
    }
};

} // namespace

TEST_F(HelpWinTest, ViewerSettingsWrittenOnlyWhereTheyDiffer)
{
    FakeRegistry store;
    const QString base = ViewerFeatures::featureControlKey();
    const QString exe = "kelvad";
    for (const auto &feature : ViewerFeatures::edictIEFeatureControls())
        store.values[{ base + '\\' + feature.name, exe }] = feature.wanted;
    store.values[{ base + "\\FEATURE_96DPI_PIXEL", exe }] = 0;
    // The same value name under another program must be left untouched.
    store.values[{ base + "\\FEATURE_96DPI_PIXEL", "other.exe" }] = 7;

    ViewerFeatures::setUp(store, exe);
    // Only the differing feature is written, and the base key is the first one created.
    EXPECT_EQ(store.writes, QStringList { "FEATURE_96DPI_PIXEL=1" });
    EXPECT_EQ(store.keys.first(), base);
    EXPECT_EQ(store.keys.size(), 6);
    EXPECT_EQ((store.values[{ base + "\\FEATURE_96DPI_PIXEL", "other.exe" }]), 7u);

    store.writes.clear();
    // A second run finds everything as wanted and writes nothing.
    ViewerFeatures::setUp(store, exe);
    EXPECT_TRUE(store.writes.isEmpty());

    // Access refused at the third feature: the rest are skipped, silently.
    store.values[{ base + "\\FEATURE_SPELLCHECKING", exe }] = 1;
    store.refuseAfterReads = 2;
    ViewerFeatures::setUp(store, exe);
    EXPECT_TRUE(store.writes.isEmpty());

    // Each window with a viewer runs the set-up and opens all the same.
    store.refuseAfterReads = 0;
    // With every read refused, opening the help window through the current store still records two
    // created keys and shows the guide; the current store is cleared right after.
    store.keys.clear();
    ViewerFeatureRegistry::setCurrent(&store);
    HelpWin *help = openHelp(0);
    ViewerFeatureRegistry::setCurrent(nullptr);
    EXPECT_EQ(store.keys.size(), 2);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->HTMLViewer1->toPlainText().contains("Introduction"));
}
