#include "mainwinflags.h"

#include "calendar/clock.h"
#include "calendar/litdate.h"
#include "calendar/yearanchors.h"
#include "detail/flagtables.h"
#include "detail/liturgicalcolours.h"
#include "text/mainwintexts.h"
#include "text/textutil.h"

#include <QDateTime>
#include <QStringList>

namespace {

constexpr int kSunday = 1;

// The date of a "day.month" key in the given year; invalid for a key without both.
LitDate keyDate(const QString &key, int year)
{
    const int day = TextUtil::valInt(TextUtil::nthField(key, QStringLiteral("."), 1));
    const int month = TextUtil::valInt(TextUtil::nthField(key, QStringLiteral("."), 2));
    if (day < 1 || month < 1 || month > 12)
        return {};
    return LitDate(year, month, day);
}

// From Ash Wednesday through Holy Saturday, by calendar day.
bool inLent(const LitDate &date)
{
    if (!date.isValid())
        return false;
    const LitDate ash = LitDate::fromQDate(Module1::anchorDate(Module1::AshWednesdayAnchor, date.year()));
    const LitDate easter = LitDate::fromQDate(Module1::anchorDate(Module1::EasterAnchor, date.year()));
    return ash.isValid() && easter.isValid() && ash <= date && date < easter;
}

// A feast in Lent keeps its Gloria unless the day of Lent takes its place:
// Ash Wednesday, a Sunday of Lent or Holy Week. St Joseph and the Annunciation
// are moved rather than left out, so theirs is always kept.
bool lentTakesPlaceOf(const QString &key, int year)
{
    const QString dayMonth
        = key == QLatin1String("+++") ? Module1::ChristPriestDay + QLatin1Char('.') + Module1::ChristPriestMonth : key;
    if (TextUtil::equals(dayMonth, QStringLiteral("19.3")) || TextUtil::equals(dayMonth, QStringLiteral("25.3")))
        return false;
    const LitDate date = keyDate(dayMonth, year);
    if (!inLent(date))
        return false;
    const LitDate ash = LitDate::fromQDate(Module1::anchorDate(Module1::AshWednesdayAnchor, year));
    const LitDate palmSunday = LitDate::fromQDate(Module1::anchorDate(Module1::EasterAnchor, year)).addDays(-7);
    return date == ash || date.dayOfWeek() == kSunday || date >= palmSunday;
}

// A feast of the Lord that falls on a Sunday of Ordinary Time takes the
// Sunday's place, and with it the Sunday's Creed.
bool lordsFeastOnSunday(const QString &key, int year)
{
    for (const char *feast : { "2.2", "6.8", "14.9", "9.11" })
        if (TextUtil::equals(key, QLatin1String(feast)))
            return keyDate(key, year).dayOfWeek() == kSunday;
    return false;
}

} // namespace

QRgb MainWinFlags::seasonColour(int season, int lectKind)
{
    if (lectKind == 2 || lectKind == 3)
        return LiturgicalColours::white;
    switch (season) {
    case 0:
    case 2:
        return LiturgicalColours::violet;
    case 1:
    case 3:
        return LiturgicalColours::white;
    default:
        return LiturgicalColours::ordinaryTime;
    }
}

RubricFlags MainWinFlags::saintsFlags(int row, bool isViewSundayWeek, const Clock &clock, const QString &lang)
{
    const QDateTime now = clock.now();
    Module1::ensurePonjika(clock);

    RubricFlags flags;
    flags.gloriaCaption = MainWinTexts::kGloria(lang);
    flags.creedCaption = MainWinTexts::kCreed(lang);

    QStringList lines = TextUtil::lines(FlagTables::feastsFlagTable());
    // Outside the browse view the list keeps one Mass of each three-cycle
    // group (the Transfiguration, Christ the Eternal High Priest); their
    // lines are identical, so dropping two of each keeps rows and lines aligned.
    if (!isViewSundayWeek) {
        for (const int index : { 24, 24, 11, 11 }) {
            if (index < lines.size())
                lines.removeAt(index);
        }
    }
    if (row < 0 || row >= lines.size())
        return flags;

    const QStringList fields = lines.at(row).split(QLatin1Char('*'));
    const QString rank = fields.value(1);
    const QString colour = fields.value(2);

    flags.gloriaShown = TextUtil::equals(rank, QStringLiteral("S")) || TextUtil::equals(rank, QStringLiteral("F"));
    flags.creedShown
        = TextUtil::equals(rank, QStringLiteral("S")) || lordsFeastOnSunday(fields.value(0), now.date().year());
    if (flags.gloriaShown && lentTakesPlaceOf(fields.value(0), now.date().year()))
        flags.gloriaShown = false;

    if (TextUtil::equals(colour, QStringLiteral("W")))
        flags.chipColour = LiturgicalColours::white;
    else if (TextUtil::equals(colour, QStringLiteral("R")))
        flags.chipColour = LiturgicalColours::red;
    else if (TextUtil::equals(colour, QStringLiteral("PB")))
        flags.chipIdx = 2;
    return flags;
}

RubricFlags MainWinFlags::memoriesFlags(int row, const Clock &clock, const QString &lang)
{
    const QDateTime now = clock.now();
    Module1::ensurePonjika(clock);

    RubricFlags flags;
    flags.gloriaCaption = MainWinTexts::kGloria(lang);

    const QStringList lines = TextUtil::lines(FlagTables::memorialFlagTable());
    if (row < 0 || row >= lines.size())
        return flags;

    const QStringList fields = lines.at(row).split(QLatin1Char('*'));
    // In Lent a memorial is only commemorated in the Mass of the day.
    if (inLent(keyDate(fields.value(0), now.date().year())))
        flags.chipColour = LiturgicalColours::violet;
    else if (TextUtil::equals(fields.value(2), QStringLiteral("R")))
        flags.chipColour = LiturgicalColours::red;
    else
        flags.chipColour = LiturgicalColours::white;
    return flags;
}
