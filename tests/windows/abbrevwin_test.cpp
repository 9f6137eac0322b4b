/*
 * Tests the book-abbreviation window in English and Bangla. WindowCommands::toggleAbbrev opens and
 * closes it, and each opening fills a 73-row table from two star-separated lists. The tests check
 * that each abbreviation sits beside its own book's name, along with sort order, column widths and
 * row shading. They also check that a language switch through Module1::setInterface refills an
 * open window. Closing saves the window's place in Module1::options and the next opening restores
 * it.
 */
#include "app/windowcommands.h"
#include "core/module1options.h"
#include "text/module1texts.h"
#include "windows/abbrevwin.h"
#include "windows/helpwindows_fixture.h"

#include <QTableWidget>

namespace {

using AbbrevWinTest = HelpWindowsTest;

// Every cell in the column must hold an item, since item() is dereferenced without a check.
QStringList column(const QTableWidget *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts.append(list->item(row, column)->text());
    return texts;
}

} // namespace

TEST_F(AbbrevWinTest, ListsTheBooksInBothScripts)
{
    for (const bool bangla : { false, true }) {
        SCOPED_TRACE(bangla);
        // pLanguage true selects the Bangla lists, read through the key "bn"; false uses the empty
        // key.
        Module1::options.pLanguage = bangla;
        const QString lang = bangla ? "bn" : "";
        WindowCommands::toggleAbbrev();
        AbbrevWin *books = AbbrevWin::openWindow();
        ASSERT_NE(books, nullptr);
        EXPECT_TRUE(books->isVisible());
        QCoreApplication::processEvents();
        EXPECT_EQ(books->windowTitle(), Module1::kBooksName(lang));
        const QTableWidget *list = books->Listbox1;
        ASSERT_EQ(list->rowCount(), 73);
        // Every row pairs an abbreviation with its own book's name.
        const QStringList tags = Module1::booksTag(lang).split('*');
        const QStringList names = Module1::booksTitleForAbbr(lang).split('*');
        for (int row = 0; row < 73; ++row) {
            const qsizetype book = tags.indexOf(list->item(row, 0)->text());
            ASSERT_GE(book, 0);
            EXPECT_EQ(list->item(row, 1)->text(), names.at(book));
        }
        EXPECT_TRUE(list->isColumnHidden(2));
        const int whole = list->viewport()->width();
        // Column 0 takes 40 percent of the viewport in Bangla and 35 percent otherwise, truncated
        // by integer division.
        EXPECT_EQ(list->columnWidth(0), whole * (bangla ? 40 : 35) / 100);
        if (bangla) {
            EXPECT_EQ(column(list, 0).mid(0, 3), (QStringList { "১ করি", "১ তি", "১ থে" }));
            // The nineteen numbered books, then the others by their letters.
            EXPECT_EQ(column(list, 0).at(18), "৩ যোহন");
            EXPECT_EQ(column(list, 0).at(19), "আদি");
        } else {
            EXPECT_EQ(column(list, 0).mid(0, 3), (QStringList { "1 Ch", "1 Co", "1 Jn" }));
            EXPECT_EQ(list->item(0, 1)->text(), "1 Chronicles");
            EXPECT_EQ(column(list, 0).last(), "Zp");
            EXPECT_EQ(list->item(72, 1)->text(), "Zephaniah");
        }
        // The first two rows are shaded differently, the second white.
        EXPECT_EQ(list->item(0, 0)->background().color(), QColor(0xE4F5FF));
        EXPECT_EQ(list->item(1, 0)->background().color(), QColor(0xFFFFFF));
        WindowCommands::toggleAbbrev();
        QCoreApplication::processEvents();
        // The window is gone only after the events are processed, because its deletion is
        // deferred.
        EXPECT_EQ(AbbrevWin::openWindow(), nullptr);
    }
}

TEST_F(AbbrevWinTest, LanguageSwitchRefillsAnOpenWindow)
{
    WindowCommands::toggleAbbrev();
    AbbrevWin *books = AbbrevWin::openWindow();
    Module1::options.pLanguage = true;
    Module1::setInterface();
    EXPECT_EQ(books->windowTitle(), Module1::kBooksName("bn"));
    EXPECT_EQ(books->Listbox1->item(0, 0)->text(), "১ করি");
}

TEST_F(AbbrevWinTest, UnequalListsPairOnlyWhatBothHold)
{
    // Three tags and two names give two rows, and after sorting "Gn" comes after "Ex" at index 1.
    const auto rows = AbbrevWin::bookRows("Gn*Ex*Lv", "Genesis*Exodus", false);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).abbreviation, "Gn");
    EXPECT_EQ(rows.at(1).name, "Genesis");
    EXPECT_EQ(AbbrevWin::bookRows("Gn", "Genesis*Exodus*Leviticus", false).size(), 1);
    // The Bangla digit at the start becomes an ASCII digit in the sort key, so "১ যোহন" sorts
    // first.
    EXPECT_EQ(AbbrevWin::bookRows("২ যোহন*আদি*১ যোহন", "a*b*c", true).at(0).sortKey, "1 যোহন");
}

TEST_F(AbbrevWinTest, KeepsItsPlaceBetweenOpenings)
{
    // Zeroed options make the window open at its default 220 by 360.
    Module1::options.abbrHeight = 0;
    Module1::options.abbrTop = 0;
    Module1::options.abbrLeft = 0;
    WindowCommands::toggleAbbrev();
    AbbrevWin *books = AbbrevWin::openWindow();
    EXPECT_EQ(books->height(), 360);
    EXPECT_EQ(books->width(), 220);
    // The geometry is set before maximizing. Closing then saves the normal height 300 and top 60,
    // and the next opening is not maximized.
    books->setGeometry(30, 60, 220, 300);
    books->showMaximized();
    EXPECT_TRUE(books->isMax);
    WindowCommands::toggleAbbrev();
    QCoreApplication::processEvents();
    EXPECT_EQ(Module1::options.abbrHeight, 300);
    EXPECT_EQ(Module1::options.abbrTop, 60);
    WindowCommands::toggleAbbrev();
    books = AbbrevWin::openWindow();
    EXPECT_FALSE(books->isMax);
    EXPECT_EQ(books->height(), 300);
    EXPECT_EQ(books->geometry().y(), 60);
}
