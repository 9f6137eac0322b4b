/*
 * Checks the codes the calendar gives to dates inside privileged seasons, and how chosen memorials
 * mark days. returnLentEasterOrd reads the day and month from a key's leading "d.m." field.
 * returnMemoryLentEaster judges a date against the anchors that computeYear stores.
 * ChosenMemorials builds a memorial index whose identity lines are numbered so that line i belongs
 * to dateKeys[i]. A choice in options.pOptMemories then maps to one table date and matches that
 * day and month in any year.
 */
#include "calendar/mainwincalendar.h"
#include "calendarfixture.h"
#include "mass/massmemorialindex.h"

using namespace Module1;

using PrivilegedTimes = CalendarTest;

TEST_F(PrivilegedTimes, CommonsVariantOfAMemorialKey)
{
    const struct
    {
        const char *key;
        int variant;
    } cases[] = {
        { "5.3.]Ash Wednesday", 1 }, { "4.3.]", 0 }, { "19.4.]", 1 }, { "20.4.]", 2 }, { "8.6.]", 2 }, { "9.6.]", 0 },
        { "3.12.]", 0 }, { "13.1.] - Saint Hilary", 0 }, { "13]", 0 }, // no month field
    };
    // Every case passes 1 July, so the answer comes from the key. Keys from Ash Wednesday (5.3) to
    // Holy Saturday (19.4) give 1. Keys from Easter (20.4) to Pentecost (8.6) give 2. Any other
    // key, or one without a month field, gives 0.
    computeYear(2025);
    for (const auto &c : cases)
        EXPECT_EQ(MainWinCalendar::returnLentEasterOrd(QString::fromUtf8(c.key), QDate(2025, 7, 1)), c.variant)
            << c.key;
}

TEST_F(PrivilegedTimes, MemorialTimeCode)
{
    const struct
    {
        int year;
        QDate day;
        int code;
    } cases[] = {
        { 2025, QDate(2025, 12, 16), 0 },
        { 2025, QDate(2025, 12, 17), 1 },
        { 2025, QDate(2025, 12, 31), 1 },
        { 2025, QDate(2025, 1, 1), 0 },
        { 2025, QDate(2025, 3, 4), 0 },
        { 2025, QDate(2025, 3, 5), 1 },
        { 2025, QDate(2025, 4, 19), 1 },
        { 2025, QDate(2025, 4, 20), 1 },
        { 2025, QDate(2025, 4, 27), 1 },
        { 2025, QDate(2025, 4, 28), 2 }, // the Monday after the octave
        { 2025, QDate(2025, 6, 8), 2 },
        { 2025, QDate(2025, 6, 9), 0 },
        // Easter on 28 March: the octave runs into April, and the Annunciation
        // moves to the Monday after it (St Vincent Ferrer impeded).
        { 2027, QDate(2027, 4, 1), 1 },
        { 2027, QDate(2027, 4, 4), 1 },
        { 2027, QDate(2027, 4, 5), 1 },
        { 2027, QDate(2027, 4, 6), 2 },
        // Easter on 31 March 2024: the Annunciation on Monday 8 April.
        { 2024, QDate(2024, 4, 8), 1 },
        { 2024, QDate(2024, 4, 9), 2 },
        // An Annunciation kept on 25 March impedes nothing after Easter.
        { 2025, QDate(2025, 3, 25), 1 },
        { 2025, QDate(2025, 4, 28), 2 },
        // Easter on 24 April: the octave runs into May.
        { 2011, QDate(2011, 5, 1), 1 },
        { 2011, QDate(2011, 5, 2), 2 },
        { 2011, QDate(2011, 5, 3), 2 },
    };
    // The cases give 1 for 17–31 December, for Lent and for the Easter octave, and 2 from the
    // octave's end through Pentecost. The Monday that takes a moved Annunciation also counts as 1,
    // so 2 starts the day after it.
    for (const auto &c : cases) {
        computeYear(c.year);
        EXPECT_EQ(MainWinCalendar::returnMemoryLentEaster(c.day), c.code) << c.day.toString().toStdString();
    }
}

TEST_F(PrivilegedTimes, EmptyAnchorsGiveOrdinaryTime)
{
    // With no anchors the Lent and Easter rules cannot match, but the December rule still gives 1
    // on 20 December.
    ASSERT_TRUE(pPonjika.isEmpty());
    EXPECT_EQ(MainWinCalendar::returnLentEasterOrd("5.3.]", QDate(2025, 3, 5)), 0);
    EXPECT_EQ(MainWinCalendar::returnMemoryLentEaster(QDate(2025, 3, 5)), 0);
    EXPECT_EQ(MainWinCalendar::returnMemoryLentEaster(QDate(2025, 12, 20)), 1);
}

class ChosenMemorials : public CalendarTest
{
protected:
    // The real date keys with one made-up identity line per memorial.
    static MemorialIndex fixtureIndex()
    {
        // The real identity lines are replaced so that a choice named "memoria i" always refers to
        // dateKeys[i].
        MemorialIndex index = massMemorialIndex();
        index.identityLines.clear();
        for (int i = 0; i < index.dateKeys.size(); ++i)
            index.identityLines << QStringLiteral("memoria %1").arg(i);
        return index;
    }
    bool isFeast(const QDate &d) const { return MainWinCalendar::returnIsFeast(d, fixtureIndex, options); }

    Options options;
};

TEST_F(ChosenMemorials, TheKeyListHoldsTheMemorialDatesInTableOrder)
{
    const QStringList keys = massMemorialIndex().dateKeys;
    // Keys read "d.m.", so splitting on '.' yields three fields, the last one empty. The loop
    // checks that the keys never go backwards, using the leap year 2024 so that a 29 February key
    // stays valid.
    ASSERT_EQ(keys.size(), 182);
    EXPECT_EQ(keys.first(), "2.1.");
    EXPECT_EQ(keys.at(1), "3.1.");
    EXPECT_EQ(keys.at(2), "7.1.");
    EXPECT_EQ(keys.mid(58, 3), QStringList({ "25.5.", "25.5.", "25.5." }));
    EXPECT_EQ(keys.at(119), "5.9.");
    EXPECT_EQ(keys.last(), "31.12.");
    QDate previous(2024, 1, 1);
    for (const QString &key : keys) {
        const QStringList fields = key.split('.');
        ASSERT_EQ(fields.size(), 3) << key.toStdString();
        const QDate day(2024, fields[1].toInt(), fields[0].toInt());
        ASSERT_TRUE(day.isValid()) << key.toStdString();
        ASSERT_GE(day, previous) << key.toStdString();
        previous = day;
    }
}

TEST_F(ChosenMemorials, NothingChosen)
{
    bool asked = false;
    // The flag records whether the index was ever built. It must stay false, because nothing is
    // chosen and no memorial needs to be looked up.
    const auto index = [&asked] {
        asked = true;
        return fixtureIndex();
    };
    for (const QDate &d : { QDate(2025, 1, 2), QDate(2025, 9, 5), QDate(2025, 12, 31) })
        EXPECT_FALSE(MainWinCalendar::returnIsFeast(d, index, options));
    EXPECT_FALSE(asked);
}

TEST_F(ChosenMemorials, OneChosenMemorialMatchesItsDayAndMonthOnly)
{
    options.pOptMemories = { "MEMORIA 119" }; // 5 September, ignoring case
    EXPECT_TRUE(isFeast(QDate(2025, 9, 5)));
    EXPECT_TRUE(isFeast(QDate(2031, 9, 5)));
    EXPECT_FALSE(isFeast(QDate(2025, 9, 6)));
    EXPECT_FALSE(isFeast(QDate(2025, 5, 9)));
    EXPECT_FALSE(isFeast(QDate(2025, 1, 2)));
}

TEST_F(ChosenMemorials, AStoredChoiceWithoutItsLineNeverMatches)
{
    // A line number past the last memorial, or a text with no matching line, maps to no date, so
    // no table date may turn true.
    options.pOptMemories = { "memoria 1000", "a renamed memorial" };
    for (const QString &key : massMemorialIndex().dateKeys) {
        const QStringList fields = key.split('.');
        EXPECT_FALSE(isFeast(QDate(2025, fields[1].toInt(), fields[0].toInt())));
    }
}

TEST_F(ChosenMemorials, AnyMemorialOfADateMarksThatDate)
{
    // Keys 58–60 all read 25.5., so choosing only the third of them still marks 25 May.
    options.pOptMemories = { "memoria 5", "memoria 60" }; // 20 January, third memorial of 25 May
    EXPECT_TRUE(isFeast(QDate(2025, 5, 25)));
    EXPECT_TRUE(isFeast(QDate(2025, 1, 20)));
    EXPECT_FALSE(isFeast(QDate(2025, 5, 26)));
}
