/*
 * Works out what the Mass page shows for the selected row of a list: whether the Gloria and Creed
 * appear and what they say, where the Creed label sits, the chip colour and a notice.
 * massRowDetail handles the no-row case, then dispatches on the list kind. Weekday and Sunday
 * rules come from the season and the row's position, where rowCount tells a one-cycle list from
 * the longer three-cycle one. The feasts and memorials lists start from MainWinFlags' table flags
 * and then add notices.
 */
#include "massrowdetail.h"

#include "calendar/clock.h"
#include "calendar/litdate.h"
#include "detail/liturgicalcolours.h"
#include "detail/mainwinflags.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/textutil.h"

#include <QDateTime>
#include <initializer_list>

namespace {

using namespace LiturgicalColours;

constexpr int kSundays = 0;
constexpr int kWeekdays = 1;
constexpr int kFeasts = 2;
constexpr int kMemorials = 3;

// Season numbers as seasonColour uses them.
constexpr int kAdvent = 0;
constexpr int kChristmas = 1;
constexpr int kLent = 2;
constexpr int kEaster = 3;
constexpr int kOrdinary = 4;

// The violet-and-rose chip style. Other Sunday rows keep chipIdx 0 and get a colour instead.
constexpr qint64 kVioletRose = 1;

bool oneOf(int row, std::initializer_list<int> rows)
{
    for (int r : rows)
        if (r == row)
            return true;
    return false;
}

// True when any one of the words occurs in the title. With one entry per language, the same check
// matches English, Italian and Bangla titles.
bool titleHas(const QString &title, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *word : words)
        if (TextUtil::contains(title, QString::fromUtf16(word)))
            return true;
    return false;
}

// Whether the day and month of a DateKey fall on a weekday this year; false
// for a key without both.
bool keyOnWeekday(const QString &dateKey, int year)
{
    const QStringList fields = dateKey.split(u'.');
    // A missing or blank day or month gives false, so no alternate-reading notice appears.
    if (fields.size() < 2 || fields.at(0).trimmed().isEmpty() || fields.at(1).trimmed().isEmpty())
        return false;
    const int day = TextUtil::valInt(fields.at(0));
    const int month = TextUtil::valInt(fields.at(1));
    if (day < 1 || month < 1 || month > 12)
        return false;
    return LitDate(year, month, day).dayOfWeek() != 1;
}

struct Texts
{
    QString sequence;
    QString creed;
};

void weekdayRubrics(const MassRowInput &in, const Texts &t, MassRowDetail &d)
{
    d.gloriaShown = false;
    d.creedShown = false;
    if (in.season == kChristmas) {
        // 29 to 31 December, in the Christmas octave.
        d.gloriaShown = in.row <= 2;
    } else if (in.season == kEaster && in.row <= 5) {
        // The Easter octave.
        d.gloriaShown = true;
        d.creedShown = true;
        // The Sequence goes into the Creed label, bracketed as optional.
        d.creedCaption = u'(' + t.sequence + u')';
    }
}

QString easterCreed(const MassRowInput &in, const Texts &t)
{
    const int last = in.rowCount - 1;
    const QString withSequence = t.sequence + QStringLiteral("   ") + t.creed;
    const QString optionalSequence = u'(' + t.sequence + QStringLiteral(")   ") + t.creed;
    // Under 20 rows is one cycle; otherwise each special Mass takes three rows. Example: with 30
    // rows, last is 29, so rows 3 and 27 to 29 get the Sequence with the Creed, and rows 4 to 6
    // get the optional Sequence.
    if (in.rowCount < 20) {
        if (in.row == 1 || in.row == last)
            return withSequence;
        if (in.row == 2)
            return optionalSequence;
    } else {
        if (oneOf(in.row, { 3, last, last - 1, last - 2 }))
            return withSequence;
        if (oneOf(in.row, { 4, 5, 6 }))
            return optionalSequence;
    }
    return t.creed;
}

QString ordinaryCreed(const MassRowInput &in, const Texts &t)
{
    const int lc = in.rowCount;
    // The single-cycle list (under 60 rows) has this Mass second to last. The three-cycle list has
    // it at rows lc - 6 to lc - 4; for example, 70 rows give rows 64 to 66.
    const bool corpusChristi = lc < 60 ? in.row == lc - 2 : oneOf(in.row, { lc - 6, lc - 5, lc - 4 });
    return corpusChristi ? u'(' + t.sequence + QStringLiteral(")   ") + t.creed : t.creed;
}

void sundayRubrics(const MassRowInput &in, const Texts &t, MassRowDetail &d)
{
    d.creedShown = true;
    // With no Gloria in Advent and Lent, the Creed moves into the Gloria's place. In other seasons
    // it stands beside the Gloria with the wider gap.
    if (in.season == kAdvent || in.season == kLent) {
        d.gloriaShown = false;
        d.creedPlace = CreedPlace::InGloriasPlace;
    } else {
        d.gloriaShown = true;
        d.creedPlace = CreedPlace::BesideGloriaWide;
    }
    if (in.season == kLent) {
        // Ash Wednesday, the list's first row, is a weekday: no Creed.
        if (in.row == 0)
            d.creedShown = false;
        if (titleHas(in.title, { u"Holy Thursd", u"Giovedì Santo", u"পুণ্য বৃহ" })) {
            d.gloriaShown = true;
            d.creedShown = false;
        }
        if (titleHas(in.title, { u"Holy Fri", u"Venerdì S", u"পুণ্য শু" }))
            d.creedShown = false;
    } else if (in.season == kEaster) {
        d.creedCaption = easterCreed(in, t);
        // The renewal of baptismal promises takes the Creed's place at the
        // Easter Vigil: the list's first row, or its three cycles in full.
        if (in.row == 0 || (in.rowCount >= 20 && in.row <= 2))
            d.creedShown = false;
    } else if (in.season == kOrdinary) {
        d.creedCaption = ordinaryCreed(in, t);
    }
}

void sundayChip(const MassRowInput &in, MassRowDetail &d)
{
    d.chipIdx = 0;
    const int row = in.row;
    const int lc = in.rowCount;
    auto colour = [&](QRgb c) { d.chipColour = c; };
    auto rose = [&] { d.chipIdx = kVioletRose; };
    switch (in.season) {
    case kAdvent:
        // Gaudete.
        if (lc < 6 ? row == 2 : oneOf(row, { 6, 7, 8 }))
            rose();
        else
            colour(violet);
        break;
    case kLent:
        if (lc < 13) {
            if (row == 4) // Laetare
                rose();
            else if (row == 6 || row == 9)
                colour(red);
            else if (row == 7 || row == 8)
                colour(white);
            else
                colour(violet);
        } else {
            if (oneOf(row, { 10, 11, 12 }))
                rose();
            else if (oneOf(row, { 16, 17, 18, 21 }))
                colour(red);
            else if (row == 19 || row == 20)
                colour(white);
            else
                colour(violet);
        }
        break;
    case kEaster:
        // The last 2 rows of a short list, or the last 4 of a long one, are red. Example: 12 rows
        // make rows 10 and 11 red.
        colour(row >= lc - (lc < 14 ? 2 : 4) ? red : white);
        break;
    case kOrdinary:
        // Example: 48 rows make rows 44 to 47 white and the rest the Ordinary Time colour.
        colour(row >= lc - (lc < 50 ? 4 : 12) ? white : ordinaryTime);
        break;
    default:
        // Christmas Time keeps the white of the list build.
        break;
    }
}

void applyFlags(const RubricFlags &flags, MassRowDetail &d)
{
    d.gloriaCaption = flags.gloriaCaption;
    d.gloriaShown = flags.gloriaShown;
    if (flags.creedCaption) {
        d.creedCaption = *flags.creedCaption;
        d.creedShown = flags.creedShown;
    }
    d.chipIdx = flags.chipIdx;
    // Copied as is, so an empty colour here leaves the detail's chipColour empty too.
    d.chipColour = flags.chipColour;
}

void feastsDetail(const MassRowInput &in, const Texts &t, const Clock &clock, const QString &lang, MassRowDetail &d)
{
    d.gloriaShown = false;
    d.creedShown = false;
    applyFlags(MainWinFlags::saintsFlags(in.row, in.isViewSundayWeek, clock, lang), d);

    // Presentation, Christ the Eternal High Priest, Transfiguration, Holy
    // Cross, Lateran: on a weekday the first reading may be either.
    const bool alternate = in.isViewSundayWeek ? oneOf(in.row, { 2, 11, 12, 13, 24, 25, 26, 33, 44 })
                                               : oneOf(in.row, { 2, 11, 22, 29, 40 });
    if (alternate && keyOnWeekday(in.dateKey, clock.now().date().year()))
        d.notice = Module1::kAlternateReading(lang);

    // Our Lady of Sorrows: the optional Sequence alone, in the Gloria's place.
    if (in.row == (in.isViewSundayWeek ? 34 : 30)) {
        d.gloriaShown = false;
        d.creedPlace = CreedPlace::InGloriasPlace;
        d.creedCaption = u'(' + t.sequence + u')';
        d.creedShown = true;
    }
    // This notice replaces any alternate-reading or reset notice set before it.
    if (in.rowTag == 1)
        d.notice = Module1::kSkippedMovedDate(lang);
}

void memorialsDetail(const MassRowInput &in, const Clock &clock, const QString &lang, MassRowDetail &d)
{
    // Cleared first because memoriesFlags gives no Creed caption, so applyFlags keeps creedShown
    // as it is set here.
    d.gloriaShown = false;
    d.creedShown = false;
    applyFlags(MainWinFlags::memoriesFlags(in.row, clock, lang), d);
    if (in.rowTag == 1)
        d.notice = Module1::kSkippedMovedDate(lang);
}

} // namespace

MassRowDetail MainWinMassDetail::massRowDetail(const MassRowInput &in, const Clock &clock)
{
    const QString lang = in.bangla ? QStringLiteral("bn") : QString();
    MassRowDetail d;
    d.notice = in.isViewSundayWeek ? Module1::kClickReset(lang) : QString();
    // With no row selected, only the chip choice is made: Sundays show the season colour, while
    // feasts and memorials clear it.
    if (in.row < 0) {
        if (in.lectKind == kSundays)
            d.noRowChip = MassRowDetail::NoRowChip::SeasonColour;
        else if (in.lectKind == kFeasts || in.lectKind == kMemorials)
            d.noRowChip = MassRowDetail::NoRowChip::Clear;
        return d;
    }
    d.rowSelected = true;
    const Texts texts { MainWinTexts::kSequence(lang), MainWinTexts::kCreed(lang) };
    d.creedCaption = texts.creed;
    switch (in.lectKind) {
    case kWeekdays:
        weekdayRubrics(in, texts, d);
        break;
    case kSundays:
        sundayRubrics(in, texts, d);
        sundayChip(in, d);
        break;
    case kFeasts:
        feastsDetail(in, texts, clock, lang, d);
        break;
    case kMemorials:
        memorialsDetail(in, clock, lang, d);
        break;
    default:
        break;
    }
    return d;
}

int MainWinMassDetail::creedLeft(CreedPlace place, int gloriaLeft, int gloriaWidth, bool bangla)
{
    switch (place) {
    case CreedPlace::InGloriasPlace:
        return gloriaLeft;
    case CreedPlace::BesideGloriaWide:
        // Example: a Gloria at 20 and 60 wide puts the Creed at 89 here, and at 86 or 91 for
        // BesideGloria.
        return gloriaLeft + gloriaWidth + 9;
    case CreedPlace::BesideGloria:
        break;
    }
    // BesideGloria uses a 6 pixel gap, or 11 for Bangla.
    return gloriaLeft + gloriaWidth + (bangla ? 11 : 6);
}
