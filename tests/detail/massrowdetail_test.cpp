/*
 * Tests MainWinMassDetail::massRowDetail, which turns a MassRowInput (list kind, season, row, row
 * count, title, date key, row tag, view flag, Bangla flag) into the selected Mass row's rubrics.
 * Those rubrics are: Gloria and Creed visibility, the Creed caption and its place, the colour
 * chip, a notice, and what happens to the chip when no row is selected. Feast and memorial rows
 * are checked against MainWinFlags for the same row and clock, so both paths must agree. creedLeft
 * is checked separately for where the Creed label stands.
 */
#include "calendar/calendarfixture.h"
#include "detail/liturgicalcolours.h"
#include "detail/mainwinflags.h"
#include "detail/massrowdetail.h"
#include "text/localization.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"

#include <gtest/gtest.h>

namespace {

using namespace LiturgicalColours;

// The order matters: expectChip indexes its colours array by this value. Keep and Rose map to no
// colour, and Violet through Teal map to violet, white, red and ordinaryTime. Untouched lies past
// the array's end and is handled before any indexing.
enum Chip
{
    Keep, // the chip keeps its colour, style set to one colour
    Rose, // violet and rose
    Violet,
    White,
    Red,
    Teal,
    Untouched, // neither style nor colour set
};

// creedText builds these captions from the Sequence and Creed texts, joined by three spaces.
enum Creed
{
    None, // hidden
    C, // "Creed"
    SC, // "Sequence   Creed"
    OptSC, // "(Sequence)   Creed"
    OptS, // "(Sequence)"
};

struct RowCase
{
    const char *what;
    int lectKind;
    int season;
    int row;
    int rowCount;
    const char16_t *title;
    bool gloria;
    Creed creed;
    CreedPlace place;
    Chip chip;
};

class MassRowDetailTest : public CalendarTest
{
protected:
    void SetUp() override { Localization::overrideInterfaceLanguage(QStringLiteral("")); }
    void TearDown() override
    {
        Localization::overrideInterfaceLanguage(QString());
        CalendarTest::TearDown();
    }

    static QString creedText(Creed creed)
    {
        const QString s = MainWinTexts::kSequence(QString());
        const QString c = MainWinTexts::kCreed(QString());
        switch (creed) {
        case C:
            return c;
        case SC:
            return s + "   " + c;
        case OptSC:
            return "(" + s + ")   " + c;
        case OptS:
            return "(" + s + ")";
        case None:
            break;
        }
        return {};
    }

    static void expectChip(const MassRowDetail &d, Chip chip, const char *what)
    {
        // Indexed by Chip, with one entry each for Keep through Teal.
        const std::optional<QRgb> colours[] = { std::nullopt, std::nullopt, violet, white, red, ordinaryTime };
        if (chip == Untouched) {
            EXPECT_FALSE(d.chipIdx) << what;
            EXPECT_FALSE(d.chipColour) << what;
            return;
        }
        // Rose is the only chip with index 1; every other set chip uses index 0.
        EXPECT_EQ(d.chipIdx, chip == Rose ? 1 : 0) << what;
        EXPECT_EQ(d.chipColour, colours[chip]) << what;
    }

    // The shared date for cases that do not set their own.
    FixedClock clock { at(2026, 3, 10, 9) };
};

// Sundays of each season (one cycle and all cycles), the rose Sundays, the
// Triduum and the weekday octaves.
TEST_F(MassRowDetailTest, SundayAndWeekdayRubricsAndChip)
{
    // The same Creed place holds for a whole list: Sundays and feasts of the Lord use
    // InGloriasPlace or BesideGloriaWide, while weekdays use BesideGloria.
    constexpr auto beside = CreedPlace::BesideGloria;
    constexpr auto wide = CreedPlace::BesideGloriaWide;
    constexpr auto inPlace = CreedPlace::InGloriasPlace;
    // Kind 0 holds the Sundays and kind 1 the weekdays. The row count tells one cycle from all
    // cycles, which shifts rows: Gaudete is row 2 of 4 but row 7 of 12. Triduum days are told
    // apart by title, in English, Italian or Bangla. Weekday rows leave the chip untouched. Of the
    // Christmas weekdays, 29 and 31 December have the Gloria and 2 January does not. The Easter
    // octave shows only the optional Sequence.
    const RowCase cases[] = {
        { "Advent, first Sunday", 0, 0, 0, 4, u"1st Sunday of Advent", false, C, inPlace, Violet },
        { "Gaudete", 0, 0, 2, 4, u"3rd Sunday of Advent", false, C, inPlace, Rose },
        { "Gaudete B, all cycles", 0, 0, 7, 12, u"3rd Sunday of Advent B", false, C, inPlace, Rose },
        { "Advent, second Sunday C, all cycles", 0, 0, 5, 12, u"2nd Sunday of Advent C", false, C, inPlace, Violet },
        { "Christmas, Midnight Mass", 0, 1, 1, 9, u"Christmas – Midnight", true, C, wide, Keep },
        { "Ash Wednesday", 0, 2, 0, 10, u"Ash Wednesday", false, None, inPlace, Violet },
        { "Ash Wednesday, all cycles", 0, 2, 0, 22, u"Ash Wednesday", false, None, inPlace, Violet },
        { "First Sunday of Lent", 0, 2, 1, 10, u"1st Sunday of Lent", false, C, inPlace, Violet },
        { "Laetare", 0, 2, 4, 10, u"4th Sunday of Lent", false, C, inPlace, Rose },
        { "Palm Sunday", 0, 2, 6, 10, u"Palm Sunday", false, C, inPlace, Red },
        { "Holy Thursday morning", 0, 2, 7, 10, u"Holy Thursday (Morning)", true, None, inPlace, White },
        { "Holy Thursday evening", 0, 2, 8, 10, u"Holy Thursday (Evening)", true, None, inPlace, White },
        { "Good Friday", 0, 2, 9, 10, u"Holy Friday", false, None, inPlace, Red },
        { "Giovedì Santo", 0, 2, 8, 10, u"Giovedì Santo (sera)", true, None, inPlace, White },
        { "Bangla Good Friday", 0, 2, 9, 10, u"পুণ্য শুক্রবার", false, None, inPlace, Red },
        { "Laetare A, all cycles", 0, 2, 10, 22, u"4th Sunday of Lent A", false, C, inPlace, Rose },
        { "Fifth Sunday C, all cycles", 0, 2, 15, 22, u"5th Sunday of Lent C", false, C, inPlace, Violet },
        { "Palm Sunday C, all cycles", 0, 2, 18, 22, u"Palm Sunday C", false, C, inPlace, Red },
        { "Holy Thursday, all cycles", 0, 2, 19, 22, u"Holy Thursday (Morning)", true, None, inPlace, White },
        { "Good Friday, all cycles", 0, 2, 21, 22, u"Holy Friday", false, None, inPlace, Red },
        { "Easter Vigil", 0, 3, 0, 11, u"Easter Vigil", true, None, wide, White },
        { "Easter Sunday", 0, 3, 1, 11, u"Easter Sunday", true, SC, wide, White },
        { "Second Sunday of Easter", 0, 3, 2, 11, u"2nd Sunday of Easter", true, OptSC, wide, White },
        { "Seventh Sunday of Easter", 0, 3, 8, 11, u"7th Sunday of Easter", true, C, wide, White },
        { "Pentecost Vigil Mass", 0, 3, 9, 11, u"Pentecost – Vigil", true, C, wide, Red },
        { "Pentecost", 0, 3, 10, 11, u"Pentecost", true, SC, wide, Red },
        { "Easter Vigil B, all cycles", 0, 3, 1, 29, u"Easter Vigil B", true, None, wide, White },
        { "Easter Vigil C, all cycles", 0, 3, 2, 29, u"Easter Vigil C", true, None, wide, White },
        { "Easter Sunday, all cycles", 0, 3, 3, 29, u"Easter Sunday", true, SC, wide, White },
        { "Second Sunday C, all cycles", 0, 3, 6, 29, u"2nd Sunday of Easter C", true, OptSC, wide, White },
        { "Seventh Sunday C, all cycles", 0, 3, 24, 29, u"7th Sunday of Easter C", true, C, wide, White },
        { "Pentecost Vigil, all cycles", 0, 3, 25, 29, u"Pentecost – Vigil", true, C, wide, Red },
        { "Pentecost A, all cycles", 0, 3, 26, 29, u"Pentecost A", true, SC, wide, Red },
        { "Second Sunday in Ordinary Time", 0, 4, 0, 36, u"2nd Sunday", true, C, wide, Teal },
        { "Thirty-third Sunday", 0, 4, 31, 36, u"33rd Sunday", true, C, wide, Teal },
        { "Christ the King", 0, 4, 32, 36, u"Christ the King", true, C, wide, White },
        { "Corpus Christi", 0, 4, 34, 36, u"Corpus Christi", true, OptSC, wide, White },
        { "Sacred Heart", 0, 4, 35, 36, u"Sacred Heart", true, C, wide, White },
        { "Thirty-third Sunday C, all cycles", 0, 4, 95, 108, u"33rd Sunday C", true, C, wide, Teal },
        { "Christ the King A, all cycles", 0, 4, 96, 108, u"Christ the King A", true, C, wide, White },
        { "Corpus Christi A, all cycles", 0, 4, 102, 108, u"Corpus Christi A", true, OptSC, wide, White },
        { "Corpus Christi C, all cycles", 0, 4, 104, 108, u"Corpus Christi C", true, OptSC, wide, White },
        { "Sacred Heart A, all cycles", 0, 4, 105, 108, u"Sacred Heart A", true, C, wide, White },
        { "Advent weekday", 1, 0, 0, 25, u"1st Week - Monday", false, None, beside, Untouched },
        { "29 December", 1, 1, 0, 15, u"29 December", true, None, beside, Untouched },
        { "31 December", 1, 1, 2, 15, u"31 December", true, None, beside, Untouched },
        { "2 January", 1, 1, 3, 15, u"2 January", false, None, beside, Untouched },
        { "Easter Monday", 1, 3, 0, 42, u"Octave - Monday", true, OptS, beside, Untouched },
        { "Easter Saturday", 1, 3, 5, 42, u"Octave - Saturday", true, OptS, beside, Untouched },
        { "Easter week 2 Monday", 1, 3, 6, 42, u"2nd Week - Monday", false, None, beside, Untouched },
        { "Lent weekday", 1, 2, 4, 39, u"1st Week - Monday", false, None, beside, Untouched },
    };
    for (const RowCase &c : cases) {
        MassRowInput in;
        in.lectKind = c.lectKind;
        in.season = c.season;
        in.row = c.row;
        in.rowCount = c.rowCount;
        in.title = QString::fromUtf16(c.title);
        const MassRowDetail d = MainWinMassDetail::massRowDetail(in, clock);
        // ASSERT ends the whole test on the first unselected row, so later cases are not run.
        ASSERT_TRUE(d.rowSelected) << c.what;
        EXPECT_EQ(d.notice, QString()) << c.what;
        // Sunday and weekday rows set no Gloria caption; only feast rows take one from the flags.
        EXPECT_FALSE(d.gloriaCaption) << c.what;
        EXPECT_EQ(d.gloriaShown, c.gloria) << c.what;
        EXPECT_EQ(d.creedShown, c.creed != None) << c.what;
        // The caption is compared only when the Creed shows, since a hidden Creed's caption is not
        // pinned.
        if (c.creed != None)
            EXPECT_EQ(d.creedCaption, creedText(c.creed)) << c.what;
        EXPECT_EQ(d.creedPlace, c.place) << c.what;
        expectChip(d, c.chip, c.what);
    }
}

TEST_F(MassRowDetailTest, CreedLabelStandsByTheLanguageAndTheList)
{
    // In these cases BesideGloria adds 6 to the sum of the two numbers, or 11 with the flag:
    // 58+34+6 = 98 and 58+34+11 = 103. BesideGloriaWide adds 9 either way, 101. InGloriasPlace
    // returns the first number, 58.
    EXPECT_EQ(MainWinMassDetail::creedLeft(CreedPlace::BesideGloria, 58, 34, false), 98);
    EXPECT_EQ(MainWinMassDetail::creedLeft(CreedPlace::BesideGloria, 58, 34, true), 103);
    EXPECT_EQ(MainWinMassDetail::creedLeft(CreedPlace::BesideGloriaWide, 58, 34, true), 101);
    EXPECT_EQ(MainWinMassDetail::creedLeft(CreedPlace::BesideGloriaWide, 58, 34, false), 101);
    EXPECT_EQ(MainWinMassDetail::creedLeft(CreedPlace::InGloriasPlace, 58, 34, true), 58);
}

TEST_F(MassRowDetailTest, NoRowRestoresTheSeasonOrClearsTheChip)
{
    // Kind 0 goes back to the season colour, kind 1 keeps the chip, and kinds 2 and 3 clear it.
    const std::pair<int, MassRowDetail::NoRowChip> cases[] = {
        { 0, MassRowDetail::NoRowChip::SeasonColour },
        { 1, MassRowDetail::NoRowChip::Keep },
        { 2, MassRowDetail::NoRowChip::Clear },
        { 3, MassRowDetail::NoRowChip::Clear },
    };
    for (const auto &[lectKind, chip] : cases) {
        MassRowInput in;
        in.lectKind = lectKind;
        in.rowCount = 4;
        // The row is left at MassRowInput's default, which must mean no selection. Only kind 0
        // also sets the view flag, and only it expects the click-reset notice.
        in.isViewSundayWeek = lectKind == 0;
        const MassRowDetail d = MainWinMassDetail::massRowDetail(in, clock);
        EXPECT_FALSE(d.rowSelected) << lectKind;
        EXPECT_EQ(d.noRowChip, chip) << lectKind;
        EXPECT_EQ(d.notice, lectKind == 0 ? Module1::kClickReset(QString()) : QString()) << lectKind;
    }
}

struct FeastCase
{
    const char *what;
    int year;
    int row;
    bool browse;
    const char *dateKey;
    // A tag of 1 marks a skipped row; its notice replaces the alternate-reading one.
    int rowTag;
    enum
    {
        NoNotice,
        Alternate,
        Skipped,
        // Used as an index into the notices array, in this order.
        ClickReset
    } notice;
};

// Feasts take their rubrics and chip from the flags table; five feasts of
// the Lord on a weekday tell of the alternative first reading.
TEST_F(MassRowDetailTest, FeastsNoticesAndOurLadyOfSorrows)
{
    // Five feasts of the Lord give the alternate-reading notice on a weekday but none on a Sunday.
    // A skipped tag turns it into the skipped notice. Row 29 of the browse view is not one of
    // those feasts, so it gets the click-reset notice. A date key without a month, such as "2",
    // gives no notice.
    const FeastCase cases[] = {
        { "Presentation on a Monday", 2026, 2, false, "2.2.", 0, FeastCase::Alternate },
        { "Presentation on a Sunday", 2025, 2, false, "2.2.", 0, FeastCase::NoNotice },
        { "Christ the Eternal High Priest, on its Thursday", 2026, 11, false, "28.5.", 0, FeastCase::Alternate },
        { "Transfiguration on a Sunday", 2023, 22, false, "6.8.", 0, FeastCase::NoNotice },
        { "Holy Cross on a Monday", 2026, 29, false, "14.9.", 0, FeastCase::Alternate },
        { "Lateran on a Monday", 2026, 40, false, "9.11.", 0, FeastCase::Alternate },
        { "Lateran, skipped", 2025, 40, false, "9.11.", 1, FeastCase::Skipped },
        { "Holy Cross, skipped and alternative", 2026, 29, false, "14.9.", 1, FeastCase::Skipped },
        { "Transfiguration C, browse view", 2026, 26, true, "6.8.", 0, FeastCase::Alternate },
        { "Holy Cross, browse view", 2026, 33, true, "14.9.", 0, FeastCase::Alternate },
        { "Row 29 in the browse view is no feast of the Lord", 2026, 29, true, "14.9.", 0, FeastCase::ClickReset },
        { "A key without a month", 2026, 2, false, "2", 0, FeastCase::NoNotice },
        { "St Joseph", 2026, 4, false, "19.3.", 0, FeastCase::NoNotice },
    };
    for (const FeastCase &c : cases) {
        // Each case has its own year. The state is cleared before massRowDetail and again before
        // saintsFlags, so both calls start the same way.
        Module1::pPonjika.clear();
        const FixedClock on(at(c.year, 6, 1, 9));
        MassRowInput in;
        in.lectKind = 2;
        in.row = c.row;
        // The row count tells the two views apart: 50 rows in browse, 46 in normal.
        in.rowCount = c.browse ? 50 : 46;
        in.dateKey = QString::fromLatin1(c.dateKey);
        in.rowTag = c.rowTag;
        in.isViewSundayWeek = c.browse;
        const MassRowDetail d = MainWinMassDetail::massRowDetail(in, on);
        const QString notices[] = { QString(), Module1::kAlternateReading(QString()),
            Module1::kSkippedMovedDate(QString()), Module1::kClickReset(QString()) };
        EXPECT_EQ(d.notice, notices[c.notice]) << c.what;

        Module1::pPonjika.clear();
        // The rubrics and chip must match what MainWinFlags gives for the same row, view and
        // clock.
        const RubricFlags flags = MainWinFlags::saintsFlags(c.row, c.browse, on, QString());
        EXPECT_EQ(d.gloriaCaption, flags.gloriaCaption) << c.what;
        EXPECT_EQ(d.gloriaShown, flags.gloriaShown) << c.what;
        EXPECT_EQ(d.creedShown, flags.creedShown) << c.what;
        EXPECT_EQ(d.chipIdx, flags.chipIdx) << c.what;
        EXPECT_EQ(d.chipColour, flags.chipColour) << c.what;
    }

    // Our Lady of Sorrows: the optional Sequence alone in the Gloria's place.
    for (const auto &[row, browse] : { std::pair { 30, false }, std::pair { 34, true } }) {
        MassRowInput in;
        in.lectKind = 2;
        in.row = row;
        in.rowCount = browse ? 50 : 46;
        in.dateKey = QStringLiteral("15.9.");
        in.isViewSundayWeek = browse;
        const MassRowDetail d = MainWinMassDetail::massRowDetail(in, clock);
        EXPECT_FALSE(d.gloriaShown) << row;
        EXPECT_TRUE(d.creedShown) << row;
        EXPECT_EQ(d.creedCaption, creedText(OptS)) << row;
        EXPECT_EQ(d.creedPlace, CreedPlace::InGloriasPlace) << row;
    }
}

TEST_F(MassRowDetailTest, MemorialsKeepBothRubricsHiddenAndTellOfSkippedRows)
{
    // Tags 0 and 1 differ only in the notice.
    for (int tag : { 0, 1 }) {
        MassRowInput in;
        in.lectKind = 3;
        in.row = 40;
        in.rowCount = 182;
        in.rowTag = tag;
        // With the Bangla flag, the Creed caption is Bangla even though the Creed stays hidden.
        in.bangla = true;
        const MassRowDetail d = MainWinMassDetail::massRowDetail(in, clock);
        // Called with no language; only the chip colour is compared, and it matches for both tags.
        const RubricFlags flags = MainWinFlags::memoriesFlags(40, clock, QString());
        EXPECT_FALSE(d.gloriaShown);
        EXPECT_FALSE(d.creedShown);
        EXPECT_EQ(d.creedCaption, MainWinTexts::kCreed(QStringLiteral("bn")));
        EXPECT_EQ(d.chipColour, flags.chipColour);
        // Only the skipped tag gives a notice, in Bangla.
        EXPECT_EQ(d.notice, tag ? Module1::kSkippedMovedDate(QStringLiteral("bn")) : QString());
    }
}

} // namespace
