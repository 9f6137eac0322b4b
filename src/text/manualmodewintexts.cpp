/*
 * Gives the Manual Mode window's texts by looking each one up under a key prefixed with
 * "ManualModeWin.", passing its English text as the default.
 */
#include "manualmodewintexts.h"

#include "text/localization.h"

using namespace Qt::StringLiterals;

namespace {

QString lookup(const char *name, const QString &englishDefault, const QString &lang)
{
    // QLatin1String reads name as a NUL-terminated Latin-1 string, so name must be non-null; both
    // callers pass literals.
    return Localization::lookup(u"ManualModeWin."_s + QLatin1String(name), englishDefault, lang);
}

} // namespace

QString ManualModeWinTexts::kSelect(const QString &lang)
{
    return lookup("kSelect", u"Select a \u201cTime\u201d"_s, lang);
}

QString ManualModeWinTexts::kOfficeReadings(const QString &lang)
{
    return lookup("kOfficeReadings",
        u"The menu below becomes available when in the main window (left top) \u201dOffice of Readings\u201d is selected."_s,
        lang);
}
