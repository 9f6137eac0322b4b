/*
 * Checks how ReadingPane builds and shows the reading pane. compose reads a tab-separated header
 * row, a reference per cell and a verse text per column, and returns PaneRun pieces of text,
 * colour and boldness. A column title joins the header name with the cell's reference in bold red,
 * each "[[n]]" verse marker becomes a red "[n]", and the verse text after it takes the input's
 * text colour. write then puts the runs through a QTextCursor as formatted plain text, and show
 * fills a QTextEdit with them.
 */
#include "widgets/qtapp.h"
#include "widgets/readingpaneview.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Mirrors the red that compose uses for titles and verse numbers; the input carries only the text
// colour.
const QColor kRed(0xFF, 0x00, 0x00);
// A text colour distinct from the red, so each run's colour shows which role compose gave it.
const QColor kInk(0x20, 0x30, 0x40);

PaneRun red(const QString &text, bool bold = false)
{
    return { text, kRed, bold };
}

PaneRun ink(const QString &text)
{
    return { text, kInk, false };
}

// A five-column Mass row: the header names give the titles, the cell references go in parentheses
// after them, and pixelSize 16 is expected back unchanged.
ReadingPaneInput massInput(const QStringList &columnTexts)
{
    ReadingPaneInput input;
    input.headerRow = "Day\tFirst reading\tPsalm\tSecond reading\tGospel";
    input.cellTexts = { "1st Week - Sunday A", "Is 2:1-5", "Ps 122:1-9", "Rm 13:11-14", "Mt 24:37-44" };
    input.columnTexts = columnTexts;
    input.textColour = kInk;
    input.pixelSize = 16;
    return input;
}

} // namespace

TEST(ReadingPaneCompose, MassColumnsWithTitlesVersesAndEmptyLines)
{
    // Column 0 is the day column and never produces text. Each written column except the last is
    // followed by an ink empty-line run.
    const ReadingPaneText pane
        = ReadingPane::compose(massInput({ "", "[[1]] a", "", "[[11]] b\n[[12]] c", "[[37-38]] d" }));
    EXPECT_EQ(pane.pixelSize, 16);
    const QList<PaneRun> expected {
        red("First reading (Is 2:1-5)\n", true),
        red("[1]"),
        ink(" a\n"),
        ink("\n"),
        // The empty psalm column writes nothing, not even its empty line.
        red("Second reading (Rm 13:11-14)\n", true),
        red("[11]"),
        ink(" b\n"),
        red("[12]"),
        ink(" c\n"),
        ink("\n"),
        red("Gospel (Mt 24:37-44)\n", true),
        red("[37-38]"),
        ink(" d\n"),
    };
    EXPECT_EQ(pane.runs, expected);
}

TEST(ReadingPaneCompose, EmptyLastColumnLeavesAnEmptyLineAndNoTextLeavesNothing)
{
    // The empty line after column 1 stays as the last run even though the columns after it are
    // empty, and Bengali digits in the marker are kept as they are.
    const ReadingPaneText pane = ReadingPane::compose(massInput({ "", "[[১]] ক", "", "", "" }));
    ASSERT_FALSE(pane.runs.isEmpty());
    EXPECT_EQ(pane.runs.last(), ink("\n"));
    EXPECT_EQ(pane.runs.at(1), red("[১]"));

    // All-empty column texts and a missing column list both give no runs.
    EXPECT_TRUE(ReadingPane::compose(massInput({ "", "", "", "", "" })).runs.isEmpty());
    EXPECT_TRUE(ReadingPane::compose(massInput({})).runs.isEmpty());
}

// In a Mass cell, two references joined by " / " stay together inside the one title.
TEST(ReadingPaneCompose, AMassCellOfTwoReferencesKeepsThemInTheTitle)
{
    ReadingPaneInput input = massInput({ "", "[[1]] a" });
    input.headerRow = "Day\tReading";
    input.cellTexts = { "", "Is 2:1-5 / Is 4:2-6" };
    EXPECT_EQ(ReadingPane::compose(input).runs.first(), red("Reading (Is 2:1-5 / Is 4:2-6)\n", true));
}

TEST(ReadingPaneCompose, VerseTextKeepsEverythingAfterTheNumber)
{
    // Only the first "[[...]]" marker is split off; a later "]]" and any HTML stay in the verse
    // text.
    const ReadingPaneText pane = ReadingPane::compose(massInput({ "", "[[1]] x]]y <b>z</b>" }));
    EXPECT_EQ(pane.runs.at(2), ink(" x]]y <b>z</b>\n"));
}

// In an Office column whose cell holds two references, the column title carries no reference. Each
// bracketed part line in the text becomes a bold heading joined to its own reference with " - ".
// The part matching secondHeading takes the second reference, and its heading starts with a
// newline when a part came before it.
TEST(ReadingPaneCompose, OfficeCellOfTwoReferencesNamesThemInThePartHeadings)
{
    ReadingPaneInput input;
    input.office = true;
    input.headerRow = "Day\tFirst psalm\tSecond psalm\tThird psalm\tReading";
    input.cellTexts = { "Sunday", "Ps 63:2-9", "", "", "Rm 11:33-36 / 2 Co 1:3-7" };
    input.columnTexts = { "", "[[2]] p", "", "", "[1st Vespers]\n[[33]] a\n[2nd Vespers]\n[[3]] b" };
    input.textColour = kInk;
    input.secondHeading = "[2nd Vespers]";
    const QList<PaneRun> expected {
        red("First psalm (Ps 63:2-9)\n", true),
        red("[2]"),
        ink(" p\n"),
        ink("\n"),
        red("Reading\n", true),
        red("[1st Vespers - Rm 11:33-36]\n", true),
        red("[33]"),
        ink(" a\n"),
        red("\n[2nd Vespers - 2 Co 1:3-7]\n", true),
        red("[3]"),
        ink(" b\n"),
    };
    EXPECT_EQ(ReadingPane::compose(input).runs, expected);

    // With the first reference dropped, the second heading still names its own.
    input.columnTexts[4] = "[2nd Vespers]\n[[3]] b";
    const ReadingPaneText dropped = ReadingPane::compose(input);
    EXPECT_EQ(dropped.runs.at(5), red("[2nd Vespers - 2 Co 1:3-7]\n", true));

    // A cell of one reference is written as in the Mass.
    input.cellTexts[4] = "Rm 11:33-36";
    input.columnTexts[4] = "[[33]] a";
    EXPECT_EQ(ReadingPane::compose(input).runs.at(4), red("Reading (Rm 11:33-36)\n", true));
}

TEST(ReadingPaneWrite, PlainTextRunsWithTheirFormats)
{
    ensureApplication();
    QTextDocument document;
    QTextCursor cursor(&document);
    ReadingPaneText pane = ReadingPane::compose(massInput({ "", "[[1]] <b>not bold</b> &amp;", "", "", "" }));
    // Runs are inserted as plain text, so the tags and the entity appear literally in the
    // document.
    ReadingPane::write(cursor, pane);

    EXPECT_EQ(document.toPlainText(), "First reading (Is 2:1-5)\n[1] <b>not bold</b> &amp;\n\n");
    EXPECT_EQ(document.defaultFont().pixelSize(), 16);

    struct Piece
    {
        QString text;
        QColor colour;
        bool bold;
    };
    QList<Piece> pieces;
    // Newlines become block breaks, so fragments hold no line ends and empty lines add no
    // fragments; that leaves three pieces, each expected at the 16-pixel size.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            EXPECT_EQ(format.font().pixelSize(), 16) << fragment.text().toStdString();
            pieces.append({ fragment.text(), format.foreground().color(), format.fontWeight() == QFont::Bold });
        }
    }
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0].text, "First reading (Is 2:1-5)");
    EXPECT_EQ(pieces[0].colour, kRed);
    EXPECT_TRUE(pieces[0].bold);
    EXPECT_EQ(pieces[1].text, "[1]");
    EXPECT_EQ(pieces[1].colour, kRed);
    EXPECT_FALSE(pieces[1].bold);
    EXPECT_EQ(pieces[2].text, " <b>not bold</b> &amp;");
    EXPECT_EQ(pieces[2].colour, kInk);
    EXPECT_FALSE(pieces[2].bold);
}

TEST(ReadingPaneShow, AppendsAndShowsTheFirstLine)
{
    ensureApplication();
    QTextEdit pane;
    pane.setReadOnly(true);
    // 60 verses in an 80-pixel-high widget overflow it, so the scroll bar has range and the test
    // can check that the view stays at the top.
    pane.resize(200, 80);
    pane.show();
    QStringList verses;
    for (int v = 1; v <= 60; ++v)
        verses.append(QStringLiteral("[[%1]] verse").arg(v));
    ReadingPane::show(&pane, ReadingPane::compose(massInput({ "", verses.join(u'\n') })));
    // Lets layout finish before the scroll bar and cursor are read. After show, the text starts
    // with the first title, the view is at the top, the cursor sits at the end and updates are
    // enabled again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane.toPlainText().startsWith("First reading (Is 2:1-5)\n[1] verse\n[2] verse\n"));
    EXPECT_GT(pane.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(pane.textCursor().atEnd());
    EXPECT_TRUE(pane.updatesEnabled());
}
