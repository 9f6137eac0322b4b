/*
 * Tests MainWinFlags: the Gloria and Creed captions, whether each is shown, and the colour chip's
 * index and colour for a row of the feasts list or the memorials list. The list is in one of two
 * views, and the date comes from a FixedClock. Each helper clears Module1::pPonjika before its
 * call so every case starts from the same empty state. An empty interface-language override makes
 * the tests expect English captions. seasonColour is checked on its own as a map from season and
 * list kind to a colour.
 */
#include "calendar/calendarfixture.h"
#include "detail/liturgicalcolours.h"
#include "detail/mainwinflags.h"
#include "text/localization.h"

#include <gtest/gtest.h>

namespace {

using namespace LiturgicalColours;

// value_or(keep) turns "no colour set" into a value that EXPECT_EQ can compare; no expected colour
// uses this value.
constexpr QRgb keep = 0x123456; // stands for "the chip keeps its colour"

class MainWinFlagsTest : public CalendarTest
{
protected:
    void SetUp() override { Localization::overrideInterfaceLanguage(QStringLiteral("")); }
    void TearDown() override
    {
        // A null QString is passed here, unlike the empty string in SetUp.
        Localization::overrideInterfaceLanguage(QString());
        CalendarTest::TearDown();
    }

    // The flags of a row as selected on a day of the given year.
    static RubricFlags saints(int year, int row, bool browse, const QString &lang = QString())
    {
        Module1::pPonjika.clear();
        // The clock is set to 1 June at 9:00 of the given year.
        return MainWinFlags::saintsFlags(row, browse, FixedClock(at(year, 6, 1, 9)), lang);
    }
    static RubricFlags memories(int year, int row, const QString &lang = QString())
    {
        Module1::pPonjika.clear();
        return MainWinFlags::memoriesFlags(row, FixedClock(at(year, 6, 1, 9)), lang);
    }
};

struct SaintsCase
{
    const char *what;
    int year;
    int row;
    bool browse;
    bool gloria;
    bool creed;
    // chipIdx is 2 only for the All Souls rows, whose chip keeps its colour; every other feast
    // here has index 0.
    qint64 idx;
    QRgb colour;
};

TEST_F(MainWinFlagsTest, FeastsShowRankAndColour)
{
    // The browse view has 50 rows and the normal view 46, so the same feast sits at different
    // rows. Holy Innocents is row 45 normal and 49 browse, and All Souls I–III are rows 37–39
    // normal and 41–43 browse.
    const SaintsCase cases[] = {
        { "Conversion of St Paul", 2025, 0, false, true, false, 0, white },
        { "Martha, Mary and Lazarus, browse", 2025, 23, true, false, false, 0, white },
        { "Martha, Mary and Lazarus, normal", 2025, 21, false, false, false, 0, white },
        { "Transfiguration of this cycle", 2025, 22, false, true, false, 0, white },
        { "Christ the Eternal High Priest", 2025, 11, false, true, false, 0, white },
        { "Christ the Eternal High Priest, cycle C, browse", 2025, 13, true, true, false, 0, white },
        { "Mary Mother of the Church", 2025, 10, false, false, false, 0, white },
        { "Immaculate Heart, normal", 2025, 12, false, false, false, 0, white },
        { "Immaculate Heart, browse", 2025, 14, true, false, false, 0, white },
        { "Barnabas, browse", 2025, 15, true, false, false, 0, red },
        { "Peter and Paul, normal", 2025, 17, false, true, true, 0, red },
        { "All Saints, browse", 2025, 40, true, true, true, 0, white },
        { "All Souls I, browse", 2025, 41, true, false, false, 2, keep },
        { "All Souls III, browse", 2025, 43, true, false, false, 2, keep },
        { "All Souls I, normal", 2025, 37, false, false, false, 2, keep },
        { "All Souls III, normal", 2025, 39, false, false, false, 2, keep },
        // A feast of the Lord on a Sunday has the Sunday's Creed.
        { "Dedication of the Lateran on a Sunday", 2025, 40, false, true, true, 0, white },
        { "Dedication of the Lateran on a Monday", 2026, 40, false, true, false, 0, white },
        { "Presentation on a Sunday", 2025, 2, false, true, true, 0, white },
        { "Presentation on a Monday", 2026, 2, false, true, false, 0, white },
        { "Transfiguration on a Sunday", 2028, 22, false, true, true, 0, white },
        { "Exaltation of the Cross on a Sunday", 2025, 29, false, true, true, 0, red },
        { "Exaltation of the Cross on a Monday", 2026, 29, false, true, false, 0, red },
        { "Holy Innocents, last row, normal", 2025, 45, false, true, false, 0, red },
        { "Holy Innocents, last row, browse", 2025, 49, true, true, false, 0, red },
        { "St Mark on Easter Sunday's last date", 2038, 6, false, true, false, 0, red },
        // St Joseph and the Annunciation keep the Gloria in Lent.
        { "St Joseph, Ash Wednesday 5 March", 2025, 4, false, true, true, 0, white },
        { "St Joseph, Easter 31 March", 2024, 4, true, true, true, 0, white },
        { "Annunciation in Lent", 2025, 5, false, true, true, 0, white },
        { "Annunciation in Holy Week", 2024, 5, false, true, true, 0, white },
        // The See of St Peter: a day of Lent takes its place on Ash Wednesday
        // and on a Sunday; on a weekday of Lent it is kept as a feast.
        { "St Peter on Ash Wednesday", 2023, 3, false, false, false, 0, white },
        { "St Peter on the First Sunday of Lent", 2026, 3, true, false, false, 0, white },
        { "St Peter on a Thursday of Lent", 2024, 3, false, true, false, 0, white },
        { "St Peter on a Monday of Lent", 2021, 3, false, true, false, 0, white },
        { "St Peter before Ash Wednesday", 2025, 3, false, true, false, 0, white },
    };
    for (const SaintsCase &c : cases) {
        SCOPED_TRACE(c.what);
        const RubricFlags flags = saints(c.year, c.row, c.browse);
        EXPECT_EQ(flags.gloriaCaption, "Gloria");
        EXPECT_EQ(flags.creedCaption, "Creed");
        EXPECT_EQ(flags.gloriaShown, c.gloria);
        EXPECT_EQ(flags.creedShown, c.creed);
        EXPECT_EQ(flags.chipIdx, c.idx);
        EXPECT_EQ(flags.chipColour.value_or(keep), c.colour);
    }
}

TEST_F(MainWinFlagsTest, FeastsOutsideTheListShowNothing)
{
    // Rows -1 and 46 lie outside the 46-row normal view, and row 50 outside the 50-row browse
    // view. Each must show no Gloria, no Creed and no chip colour.
    for (const auto &[row, browse] : { std::pair { -1, true }, { 46, false }, { 50, true } }) {
        const RubricFlags flags = saints(2025, row, browse);
        EXPECT_FALSE(flags.gloriaShown);
        EXPECT_FALSE(flags.creedShown);
        EXPECT_FALSE(flags.chipColour.has_value());
    }
}

TEST_F(MainWinFlagsTest, BanglaInterfaceAsksBanglaCaptions)
{
    // Row 4 is St Joseph, whose Gloria and Creed both show, so both Bangla captions are visible.
    const RubricFlags feast = saints(2025, 4, false, QStringLiteral("bn"));
    EXPECT_EQ(feast.gloriaCaption, QString::fromUtf8("গৌরবগান"));
    EXPECT_EQ(feast.creedCaption, QString::fromUtf8("বিশ্বাস-মন্ত্র"));
    EXPECT_TRUE(feast.gloriaShown && feast.creedShown);

    const RubricFlags memorial = memories(2025, 0, QStringLiteral("bn"));
    EXPECT_EQ(memorial.gloriaCaption, QString::fromUtf8("গৌরবগান"));
    // A memorial gets a Gloria caption but, as the next test shows, never shows it.
    EXPECT_EQ(memorial.chipColour, white);
}

struct MemorialCase
{
    const char *what;
    int year;
    int row;
    QRgb colour;
};

TEST_F(MainWinFlagsTest, MemorialsTakeTheirColourOrLentViolet)
{
    // A memorial takes its table colour unless it falls from Ash Wednesday until Easter, when it
    // turns violet. Agatha, the day before Ash Wednesday, keeps red. Perpetua and Felicity (7
    // March) are violet when Ash Wednesday is 5 or 6 March and red when it is 9 or 10 March.
    // George is violet on Holy Saturday and red on Easter Sunday.
    const MemorialCase cases[] = {
        { "Basil and Gregory", 2025, 0, white },
        { "Blaise, Ash Wednesday 6 February", 2008, 14, red },
        { "Ansgar, Ash Wednesday 6 February", 2008, 15, white },
        { "Agatha, the day before Ash Wednesday", 2008, 16, red },
        { "Paul Miki on Ash Wednesday", 2008, 17, violet },
        { "Cyril and Methodius on Ash Wednesday", 2024, 22, violet },
        { "Perpetua and Felicity, Ash Wednesday 5 March", 2025, 28, violet },
        { "Perpetua and Felicity, Ash Wednesday 6 March", 2019, 28, violet },
        { "Perpetua and Felicity, Ash Wednesday 9 March", 2011, 28, red },
        { "Perpetua and Felicity, Ash Wednesday 10 March", 2038, 28, red },
        { "George, Easter 20 April", 2025, 41, red },
        { "George on Easter Sunday", 2000, 41, red },
        { "George on Holy Saturday", 2011, 41, violet },
        { "George on Holy Friday", 2038, 41, violet },
        { "Anselm on Easter Sunday", 2019, 40, white },
        { "Gregory the Great", 2025, 118, white },
        { "Teresa of Calcutta", 2025, 119, white },
        { "John Chrysostom", 2025, 122, white },
        { "Cornelius and Cyprian", 2025, 123, red },
        { "Sylvester I, last row", 2025, 181, white },
    };
    for (const MemorialCase &c : cases) {
        SCOPED_TRACE(c.what);
        const RubricFlags flags = memories(c.year, c.row);
        EXPECT_EQ(flags.gloriaCaption, "Gloria");
        EXPECT_FALSE(flags.gloriaShown);
        // Memorials have no Creed caption at all, not just a hidden one.
        EXPECT_FALSE(flags.creedCaption.has_value());
        EXPECT_EQ(flags.chipIdx, 0);
        EXPECT_EQ(flags.chipColour.value_or(keep), c.colour);
    }
}

TEST_F(MainWinFlagsTest, MemorialsOutsideTheListKeepTheChip)
{
    // The memorial list has 182 rows, so -1 and 182 are both outside it.
    for (const int row : { -1, 182 })
        EXPECT_FALSE(memories(2025, row).chipColour.has_value());
}

TEST_F(MainWinFlagsTest, SeasonColourFollowsSeasonAndListKind)
{
    // List kind 0 gives violet for seasons 0 and 2 and white for 1 and 3. For season 4, kind 0
    // gives ordinaryTime but kind 3 gives white. Kind 2 gives white even in season 0. Seasons out
    // of range, 7 and -1, give ordinaryTime.
    const struct
    {
        int season;
        int lectKind;
        QRgb colour;
    } cases[] = {
        { 0, 0, violet },
        { 1, 0, white },
        { 2, 1, violet },
        { 3, 1, white },
        { 4, 0, ordinaryTime },
        { 4, 3, white },
        { 0, 2, white },
        { 7, 0, ordinaryTime },
        { -1, 1, ordinaryTime },
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWinFlags::seasonColour(c.season, c.lectKind), c.colour) << c.season << "/" << c.lectKind;
}

} // namespace
