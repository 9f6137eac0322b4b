/*
 * Supplies the texts of the table of liturgical years. Every getter passes its name, prefixed with
 * "tableWin.", its English default and the language code to Localization::lookup.
 */
#include "tablewintexts.h"

#include "text/localization.h"

using namespace Qt::StringLiterals;

namespace {

QString lookup(const char *name, const QString &englishDefault, const QString &lang)
{
    return Localization::lookup(u"tableWin."_s + QLatin1String(name), englishDefault, lang);
}

} // namespace

QString TableWinTexts::yearLetter(const QString &lang)
{
    // The default holds three letters separated by "*", for the caller to split.
    return lookup("yearLetter", u"C*A*B"_s, lang);
}

QString TableWinTexts::kYear(const QString &lang)
{
    return lookup("kYear", u"Year"_s, lang);
}

QString TableWinTexts::kSundayCycle(const QString &lang)
{
    // The line feed in the default puts the header on two lines; the localised texts break in the
    // same way.
    return lookup("kSundayCycle", u"Sunday\nCycle"_s, lang);
}

QString TableWinTexts::kAshWdn(const QString &lang)
{
    return lookup("kAshWdn", u"Ash\nWednesday"_s, lang);
}

QString TableWinTexts::kEaster(const QString &lang)
{
    return lookup("kEaster", u"Easter"_s, lang);
}

QString TableWinTexts::kkAscension(const QString &lang)
{
    return lookup("kkAscension", u"Ascension"_s, lang);
}

QString TableWinTexts::kPentecost(const QString &lang)
{
    return lookup("kPentecost", u"Pentecost"_s, lang);
}

QString TableWinTexts::kResumeOrdinary(const QString &lang)
{
    return lookup("kResumeOrdinary", u"Resume Ordinary Time"_s, lang);
}

QString TableWinTexts::kFrom(const QString &lang)
{
    return lookup("kFrom", u"from"_s, lang);
}

QString TableWinTexts::kFromWeek(const QString &lang)
{
    return lookup("kFromWeek", u"from week"_s, lang);
}

QString TableWinTexts::kAdventSunday(const QString &lang)
{
    return lookup("kAdventSunday", u"1st Sunday\nof Advent"_s, lang);
}
