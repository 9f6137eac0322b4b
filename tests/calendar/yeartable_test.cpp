#include "calendar/generalcalendar.h"
#include "calendar/yearanchors.h"
#include "calendar/yeartable.h"
#include "text/calendarwintexts.h"
#include "text/localization.h"
#include "text/script.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct TableCase
{
    int year;
    QStringList thursday; // the ten cells, Ascension on Thursday
    QString ascensionSunday;
};

const TableCase tableCases[] = {
    { 2024, { "2024", "B", "14 February", "31 March", "9 May", "19 May", "20 May", "7", "1 December", "C" }, "12 May" },
    { 2025, { "2025", "C", "5 March", "20 April", "29 May", "8 June", "9 June", "10", "30 November", "A" }, "1 June" },
    { 2026, { "2026", "A", "18 February", "5 April", "14 May", "24 May", "25 May", "8", "29 November", "B" },
        "17 May" },
    { 2028, { "2028", "C", "1 March", "16 April", "25 May", "4 June", "5 June", "9", "3 December", "A" }, "28 May" },
    { 2038, { "2038", "A", "10 March", "25 April", "3 June", "13 June", "14 June", "11", "28 November", "B" },
        "6 June" },
    { 2100, { "2100", "C", "10 February", "28 March", "6 May", "16 May", "17 May", "7", "28 November", "A" }, "9 May" },
    { 2285, { "2285", "B", "4 February", "22 March", "30 April", "10 May", "11 May", "6", "29 November", "C" },
        "3 May" },
    { 4099, { "4099", "A", "4 March", "19 April", "28 May", "7 June", "8 June", "10", "29 November", "B" }, "31 May" },
};

class YearTableTest : public ::testing::Test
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

TEST_F(YearTableTest, RowsOfSelectedYears)
{
    for (const TableCase &c : tableCases) {
        EXPECT_EQ(YearTable::cellTexts(YearTable::row(c.year, false), false), c.thursday) << c.year;
        QStringList sunday = c.thursday;
        sunday[4] = c.ascensionSunday;
        EXPECT_EQ(YearTable::cellTexts(YearTable::row(c.year, true), false), sunday) << c.year;
    }
}

TEST_F(YearTableTest, RunsFromTheFirstYearTo4099)
{
    const QList<YearTable::Row> rows = YearTable::rows(2026, false);
    ASSERT_EQ(rows.size(), 2074);
    EXPECT_EQ(rows.first().year, 2026);
    EXPECT_EQ(rows.last().year, 4099);
    EXPECT_TRUE(YearTable::rows(4100, false).isEmpty());
}

// Two independent computations of the same dates must agree on every row.
TEST_F(YearTableTest, AgreesWithTheCalendarEngineEveryYear)
{
    for (const YearTable::Row &row : YearTable::rows(1970, false)) {
        const Module1::AnchorsOfYear anchors = Module1::yearAnchors(row.year, {});
        const auto date = [&](Module1::Anchor a) {
            const Module1::AnchorPair p = anchors.ponjika.value(a);
            return QDate(row.year, p.right, p.left);
        };
        ASSERT_EQ(row.easter, date(Module1::EasterAnchor)) << row.year;
        ASSERT_EQ(row.ashWednesday, date(Module1::AshWednesdayAnchor)) << row.year;
        ASSERT_EQ(row.pentecost, date(Module1::PentecostAnchor)) << row.year;
        ASSERT_EQ(row.adventSunday, date(Module1::AdventAnchor)) << row.year;
        ASSERT_EQ(row.resumeWeek, anchors.ponjika.value(Module1::ResumedWeekAnchor).left) << row.year;
        ASSERT_EQ(row.ascension, row.easter.addDays(39));
        ASSERT_EQ(row.ascension.dayOfWeek(), Qt::Thursday);
        ASSERT_EQ(row.adventSunday.dayOfWeek(), Qt::Sunday);
        ASSERT_GE(row.adventSunday, QDate(row.year, 11, 27));
        ASSERT_LE(row.adventSunday, QDate(row.year, 12, 3));
    }
}

TEST_F(YearTableTest, CycleLetterFromTheDigitSum)
{
    EXPECT_EQ(YearTable::returnLetter("1966"), 1); // a year A
    EXPECT_EQ(YearTable::returnLetter("2026"), 1);
    EXPECT_EQ(YearTable::returnLetter("2024"), 2);
    EXPECT_EQ(YearTable::returnLetter("2025"), 0);
    EXPECT_EQ(YearTable::returnLetter("99"), 0);
    EXPECT_EQ(YearTable::returnLetter("2x9"), 2);
    EXPECT_EQ(YearTable::returnLetter(""), 0);
}

TEST_F(YearTableTest, BanglaDigitsMonthsAndLetters)
{
    const QStringList cells = YearTable::cellTexts(YearTable::row(2026, false), true);
    EXPECT_EQ(cells[0], Module1::ReturnIndicNmb("2026"));
    EXPECT_EQ(cells[7], Module1::ReturnIndicNmb("8"));
    const QStringList months = Localization::lookup("Module1.kMonthsfull", "", "bn").split(u'*');
    EXPECT_EQ(cells[3], Module1::ReturnIndicNmb("5") + u' ' + months.value(3));
    const QStringList letters = Localization::lookup("tableWin.yearLetter", "C*A*B", "bn").split(u'*');
    ASSERT_EQ(letters.size(), 3);
    EXPECT_EQ(cells[1], letters[1]);
    EXPECT_EQ(cells[9], letters[2]);
    for (const QString &cell : cells)
        for (QChar ch : cell)
            EXPECT_FALSE(ch.isDigit() && ch.unicode() < 128) << cell.toStdString();
}

// ---- General Roman Calendar text ----

namespace {

QHash<QString, int> rankCounts(const QList<GeneralCalendar::Row> &rows)
{
    QHash<QString, int> counts;
    for (const GeneralCalendar::Row &row : rows)
        if (!row.rank.isEmpty())
            ++counts[row.rank];
    return counts;
}

} // namespace

TEST_F(YearTableTest, GeneralCalendarEnglishText)
{
    const QString text = CalendarWinTexts::kGeneralCal("");
    EXPECT_EQ(text.split(u'\n').size(), 412);
    EXPECT_EQ(text.toUtf8().size(), 11397);
    EXPECT_FALSE(text.endsWith(u'\n'));
    const QList<GeneralCalendar::Row> rows = GeneralCalendar::rows(text);
    ASSERT_EQ(rows.size(), 415);
    const QHash<QString, int> counts = rankCounts(rows);
    EXPECT_EQ(counts.value("Solemnity"), 16);
    EXPECT_EQ(counts.value("Feast"), 27);
    EXPECT_EQ(counts.value("Memorial"), 69);
    EXPECT_EQ(counts.size(), 3);
    int days = 0, months = 0, further = 0, notes = 0, empty = 0;
    for (const GeneralCalendar::Row &row : rows) {
        days += !row.day.isEmpty();
        months += !row.month.isEmpty();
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
TEST_F(YearTableTest, GeneralCalendarSameShapeInEveryLanguage)
{
    const QStringList english = CalendarWinTexts::kGeneralCal("").split(u'\n');
    int compared = 0;
    for (const char *lang : { "it", "bn" }) {
        const QString text = CalendarWinTexts::kGeneralCal(lang);
        if (text == english.join(u'\n'))
            continue; // no calendar of its own in the localisation data
        ++compared;
        const QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
        ASSERT_EQ(lines.size(), english.size()) << lang;
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList e = english[i].split(u'*'), l = lines[i].split(u'*');
            ASSERT_EQ(l.size(), e.size()) << lang << " line " << i + 1;
            if (e.size() == 3) {
                EXPECT_EQ(Module1::ReturnLatinFromIndic(l[0].section(u'#', -1)), e[0].section(u'#', -1))
                    << lang << " line " << i + 1;
                EXPECT_EQ(l[0].contains(u'#'), e[0].contains(u'#')) << lang << " line " << i + 1;
            }
            if (e.size() == 3 || e.size() == 6) {
                EXPECT_EQ(GeneralCalendar::isSolemnityOrFeast(l.last()), GeneralCalendar::isSolemnityOrFeast(e.last()))
                    << lang << " line " << i + 1;
                EXPECT_EQ(l.last().isEmpty(), e.last().isEmpty()) << lang << " line " << i + 1;
                EXPECT_EQ(l.last().count(u'/'), e.last().count(u'/'));
            }
            if (e.size() == 6)
                EXPECT_EQ(l[4].count(QStringLiteral("//")), e[4].count(QStringLiteral("//")))
                    << lang << " line " << i + 1;
        }
        const QHash<QString, int> counts = rankCounts(GeneralCalendar::rows(text));
        EXPECT_EQ(counts.size(), 3) << lang;
        QList<int> sizes = counts.values();
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, QList<int>({ 16, 27, 69 })) << lang;
    }
    if (compared == 0)
        GTEST_SKIP() << "no Italian or Bangla calendar in the localisation data";
}

TEST_F(YearTableTest, GeneralCalendarLineForms)
{
    using GeneralCalendar::Row;
    const QList<Row> rows = GeneralCalendar::rows(
        "January#1*Title*Solemnity\n4**\r\n*Saint Sebastian, martyr*\rMay#1#x*T*\n"
        "a*b*c*d*First//Second*Feast\n****Whole*Memorial\n****a//b//c*Feast\n\nx*y\n1*2*3*4\n1*2*3*4*5*6*7");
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
    EXPECT_TRUE(rows[4].note && rows[5].note);
    EXPECT_EQ(rows[4].event, "First");
    EXPECT_TRUE(rows[4].rank.isEmpty());
    EXPECT_EQ(rows[5].event, "Second");
    EXPECT_EQ(rows[5].rank, "Feast");
    EXPECT_EQ(rows[6].event, "Whole");
    EXPECT_TRUE(rows[7].note);
    EXPECT_TRUE(rows[7].event.isEmpty());
    EXPECT_EQ(rows[7].rank, "Feast");
    for (int i = 8; i < 12; ++i)
        EXPECT_TRUE(!rows[i].note && rows[i].day.isEmpty() && rows[i].event.isEmpty() && rows[i].rank.isEmpty());
}

TEST_F(YearTableTest, SolemnityAndFeastRanks)
{
    for (const char *rank : { "Solemnity", "solemnity", "Feast", "Festa", "Solennità", "মহাপর্ব", "পর্ব" })
        EXPECT_TRUE(GeneralCalendar::isSolemnityOrFeast(QString::fromUtf8(rank))) << rank;
    for (const char *rank : { "Memorial", "Memoria", "", "স্মরণ" })
        EXPECT_FALSE(GeneralCalendar::isSolemnityOrFeast(QString::fromUtf8(rank))) << rank;
}
