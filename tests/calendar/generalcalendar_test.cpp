/*
 * Tests the general calendar text and its parser GeneralCalendar::rows. For English it checks the
 * line and byte counts, the rank tallies and the tallies of each row kind. It checks that the
 * Italian and Bangla texts keep the English shape line by line, traces how each line form parses,
 * and checks which rank words count as solemnity or feast. The fixture overrides the interface
 * language and fills the digit tables before each test, then clears the override after it.
 */
#include "calendar/generalcalendar.h"
#include "text/calendarwintexts.h"
#include "text/localization.h"
#include "text/script.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class GeneralCalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Localization::overrideInterfaceLanguage("");
        Module1::fillDigitTables();
    }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
};

} // namespace

namespace {

// Tallies rows by rank word, skipping rows with no rank, so the hash's size is the number of
// distinct rank words.
QHash<QString, int> rankCounts(const QList<GeneralCalendar::Row> &rows)
{
    QHash<QString, int> counts;
    for (const GeneralCalendar::Row &row : rows)
        if (!row.rank.isEmpty())
            ++counts[row.rank];
    return counts;
}

} // namespace

TEST_F(GeneralCalendarTest, GeneralCalendarEnglishText)
{
    const QString text = CalendarWinTexts::kGeneralCal("");
    EXPECT_EQ(text.split(u'\n').size(), 412);
    EXPECT_EQ(text.toUtf8().size(), 11397);
    EXPECT_FALSE(text.endsWith(u'\n'));
    const QList<GeneralCalendar::Row> rows = GeneralCalendar::rows(text);
    // Some lines give more than one row, as the First//Second line does in the line-forms test, so
    // 412 lines give 415 rows.
    ASSERT_EQ(rows.size(), 415);
    const QHash<QString, int> counts = rankCounts(rows);
    EXPECT_EQ(counts.value("Solemnity"), 16);
    EXPECT_EQ(counts.value("Feast"), 27);
    EXPECT_EQ(counts.value("Memorial"), 69);
    // Exactly these three rank words occur, with no others.
    EXPECT_EQ(counts.size(), 3);
    int days = 0, months = 0, further = 0, notes = 0, empty = 0;
    for (const GeneralCalendar::Row &row : rows) {
        days += !row.day.isEmpty();
        months += !row.month.isEmpty();
        // Rows with an event but no day, as "*Saint Sebastian, martyr*" parses in the line-forms
        // test.
        further += row.day.isEmpty() && !row.note && !row.event.isEmpty();
        notes += row.note;
        empty += !row.note && row.day.isEmpty() && row.event.isEmpty();
    }
    EXPECT_EQ(days, 365);
    EXPECT_EQ(months, 12);
    EXPECT_EQ(further, 19);
    EXPECT_EQ(notes, 14); // the opening note and 13 rows of notes on movable celebrations
    EXPECT_EQ(empty, 17);
    EXPECT_EQ(rows[2].month, "January");
    EXPECT_EQ(rows[2].day, "1");
    EXPECT_EQ(rows[2].event, "Octave Day of Christmas, Solemnity of Mary, Mother of God");
}

// The Italian and Bangla calendars keep the English one's shape: the same
// days on the same lines, with ranks of the same kind.
TEST_F(GeneralCalendarTest, GeneralCalendarSameShapeInEveryLanguage)
{
    const QStringList english = CalendarWinTexts::kGeneralCal("").split(u'\n');
    int compared = 0;
    for (const char *lang : { "it", "bn" }) {
        const QString text = CalendarWinTexts::kGeneralCal(lang);
        // A language text equal to the English one is not compared, and compared counts only the
        // languages that were checked.
        if (text == english.join(u'\n'))
            continue; // no calendar of its own in the localisation data
        ++compared;
        // The localised text is split on any of the three line endings; the English text is split
        // on \n only.
        const QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
        ASSERT_EQ(lines.size(), english.size()) << lang;
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList e = english[i].split(u'*'), l = lines[i].split(u'*');
            ASSERT_EQ(l.size(), e.size()) << lang << " line " << i + 1;
            if (e.size() == 3) {
                // On three-field lines the day is the part after the last '#'; any Indic digits
                // are turned to Latin before comparing, so "January#1" gives "1" in both.
                EXPECT_EQ(Module1::ReturnLatinFromIndic(l[0].section(u'#', -1)), e[0].section(u'#', -1))
                    << lang << " line " << i + 1;
                EXPECT_EQ(l[0].contains(u'#'), e[0].contains(u'#')) << lang << " line " << i + 1;
            }
            if (e.size() == 3 || e.size() == 6) {
                EXPECT_EQ(GeneralCalendar::isSolemnityOrFeast(l.last()), GeneralCalendar::isSolemnityOrFeast(e.last()))
                    << lang << " line " << i + 1;
                EXPECT_EQ(l.last().isEmpty(), e.last().isEmpty()) << lang << " line " << i + 1;
                // The rank fields must contain the same number of slashes.
                EXPECT_EQ(l.last().count(u'/'), e.last().count(u'/'));
            }
            // On six-field lines the fifth field must hold as many "//" as the English one, which
            // keeps the localised line's split into rows the same.
            if (e.size() == 6)
                EXPECT_EQ(l[4].count(QStringLiteral("//")), e[4].count(QStringLiteral("//")))
                    << lang << " line " << i + 1;
        }
        const QHash<QString, int> counts = rankCounts(GeneralCalendar::rows(text));
        EXPECT_EQ(counts.size(), 3) << lang;
        // Rank words differ between languages, so only the sorted tallies are compared with the
        // English 16, 27 and 69.
        QList<int> sizes = counts.values();
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, QList<int>({ 16, 27, 69 })) << lang;
    }
    // When neither language has its own calendar, the test is skipped rather than passing with
    // nothing compared.
    if (compared == 0)
        GTEST_SKIP() << "no Italian or Bangla calendar in the localisation data";
}

TEST_F(GeneralCalendarTest, GeneralCalendarLineForms)
{
    using GeneralCalendar::Row;
    const QList<Row> rows = GeneralCalendar::rows(
        "January#1*Title*Solemnity\n4**\r\n*Saint Sebastian, martyr*\rMay#1#x*T*\n"
        "a*b*c*d*First//Second*Feast\n****Whole*Memorial\n****a//b//c*Feast\n\nx*y\n1*2*3*4\n1*2*3*4*5*6*7");
    // Eleven lines, split on \n, \r\n and \r, give 12 rows because the First//Second line gives
    // two.
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0].month, "January");
    EXPECT_EQ(rows[0].day, "1");
    EXPECT_EQ(rows[0].rank, "Solemnity");
    EXPECT_EQ(rows[1].day, "4");
    EXPECT_TRUE(rows[1].event.isEmpty());
    EXPECT_TRUE(rows[2].day.isEmpty());
    EXPECT_EQ(rows[2].event, "Saint Sebastian, martyr");
    EXPECT_EQ(rows[3].month, "May");
    EXPECT_EQ(rows[3].day, "1");
    // The six-field line with "First//Second" gives two note rows, and only the last of them
    // carries the rank.
    EXPECT_TRUE(rows[4].note && rows[5].note);
    EXPECT_EQ(rows[4].event, "First");
    EXPECT_TRUE(rows[4].rank.isEmpty());
    EXPECT_EQ(rows[5].event, "Second");
    EXPECT_EQ(rows[5].rank, "Feast");
    EXPECT_EQ(rows[6].event, "Whole");
    // "a//b//c" gives a single note row with an empty event that still carries the rank.
    EXPECT_TRUE(rows[7].note);
    EXPECT_TRUE(rows[7].event.isEmpty());
    EXPECT_EQ(rows[7].rank, "Feast");
    // The empty line and the two-, four- and seven-field lines all give blank rows.
    for (int i = 8; i < 12; ++i)
        EXPECT_TRUE(!rows[i].note && rows[i].day.isEmpty() && rows[i].event.isEmpty() && rows[i].rank.isEmpty());
}

TEST_F(GeneralCalendarTest, SolemnityAndFeastRanks)
{
    // Lower-case "solemnity" is accepted, as are the Italian and Bangla words.
    for (const char *rank : { "Solemnity", "solemnity", "Feast", "Festa", "Solennità", "মহাপর্ব", "পর্ব" })
        EXPECT_TRUE(GeneralCalendar::isSolemnityOrFeast(QString::fromUtf8(rank))) << rank;
    for (const char *rank : { "Memorial", "Memoria", "", "স্মরণ" })
        EXPECT_FALSE(GeneralCalendar::isSolemnityOrFeast(QString::fromUtf8(rank))) << rank;
}
