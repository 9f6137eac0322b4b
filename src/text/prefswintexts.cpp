/*
 * Supplies the Options window's texts. Every getter passes its own name, prefixed with
 * "prefsWin.", together with the English text written here and the caller's language code to
 * Localization::lookup, and returns its answer. The English texts are only the defaults handed
 * over; what another language gets depends on the lookup. The getters share no state except the
 * English text of kOfficeStructure, which is built once and kept.
 */
#include "prefswintexts.h"

#include "text/localization.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace PrefsWinTexts {

namespace {

// Builds the lookup key from the section prefix and name, so "kCheckNow" is asked as
// "prefsWin.kCheckNow"; name must match the entry the localisation data uses.
QString lookup(const char *name, const QString &englishDefault, const QString &lang)
{
    return Localization::lookup(u"prefsWin."_s + QLatin1String(name), englishDefault, lang);
}

} // namespace

QString kCheckAtLaunch(const QString &lang)
{
    return lookup("kCheckAtLaunch", u"Check for updates every launch"_s, lang);
}

QString kCheckExpl(const QString &lang)
{
    // The English default promises a notice only when a new update exists; the check itself is
    // elsewhere.
    return lookup("kCheckExpl", u"You will be notified only when a new update is available."_s, lang);
}

QString kCheckNow(const QString &lang)
{
    return lookup("kCheckNow", u"Check now"_s, lang);
}

QString kOptCelebrations(const QString &lang)
{
    return lookup("kOptCelebrations", u"Memorials to be ranked as Feasts"_s, lang);
}

QString kMovable(const QString &lang)
{
    return lookup("kMovable", u"Celebrate on Sunday:"_s, lang);
}

QString kMovableExpl(const QString &lang)
{
    return lookup("kMovableExpl", u"For non-ticked celebrations their regular date will be applied."_s, lang);
}

QString kBanlaTriangle(const QString &lang)
{
    // The getter's name and its key share the spelling "kBanlaTriangle", so a rename must change
    // the key too.
    return lookup("kBanlaTriangle", u"Red triangle to connect to Orisona"_s, lang);
}

QString kRedTriangleExpl(const QString &lang)
{
    return lookup("kRedTriangleExpl",
        u"A red triangle will show next to celebrations that have a match in Orisona (in Bangla only)."_s, lang);
}

QString kInterfaceLang(const QString &lang)
{
    // The English default names its own language, so each localisation carries its own full
    // sentence rather than a language name added later.
    return lookup("kInterfaceLang", u"Interface language: English"_s, lang);
}

QString kInterfaceLangExpl(const QString &lang)
{
    return lookup("kInterfaceLangExpl", u"To switch to Bangla or Default language, see View menu."_s, lang);
}

QString kKelvad4Mass(const QString &lang)
{
    return lookup("kKelvad4Mass", u"Memorials"_s, lang);
}

QString kApplyPartial(const QString &lang)
{
    return lookup("kApplyPartial", u"Apply Partial Precedence"_s, lang);
}

QString kUpdateExpl(const QString &lang)
{
    return lookup("kUpdateExpl",
        u"After downloading a new version, before installing it you should uninstall the old one (in the Control Panel)."_s,
        lang);
}

QString kCelebrTicked(const QString &lang)
{
    // The singular and plural forms are separate keys; the caller picks one by the number of
    // ticked celebrations.
    return lookup("kCelebrTicked", u"Celebration ticked: "_s, lang);
}

QString kCelebrsTicked(const QString &lang)
{
    return lookup("kCelebrsTicked", u"Celebrations ticked: "_s, lang);
}

QString kShowTxtExpl(const QString &lang)
{
    return lookup("kShowTxtExpl", u"Text can be shown / hidden also in the View menu."_s, lang);
}

QString kTime(const QString &lang)
{
    return lookup("kTime", u"Office Structure"_s, lang);
}

QString kUntickAll(const QString &lang)
{
    return lookup("kUntickAll", u"Untick All"_s, lang);
}

QString kComplemPs(const QString &lang)
{
    return lookup("kComplemPs", u"Terce, Sext and None"_s, lang);
}

// The default text names a fixed hour, 7 PM; the box it labels is described in kOfficeStructure's
// text.
QString kOffReadTime(const QString &lang)
{
    return lookup("kOffReadTime", u"Office of Readings at 7 PM"_s, lang);
}

QString kOfficeStructure(const QString &lang)
{
    // The English text is built and joined on the first call only, as a function-local static, and
    // reused as the default afterwards. Its empty items give blank lines between the paragraphs.
    static const QString english = QStringList {
        u"The structure of the Liturgy of the Hours (Divine Office) consists of seven “hours”:"_s,
        u"    • Office of Readings: any time of the day"_s,
        u"    • Lauds (Morning Prayer)"_s,
        u"    • Prayer during the day - Terce (9 AM)"_s,
        u"    • Prayer during the day - Sixt (midday)"_s,
        u"    • Prayer during the day - None (3 PM)"_s,
        u"    • Vespers (Evening Prayer)"_s,
        u"    • Compline (Night Prayer)"_s,
        u""_s,
        u"With the exception of the Office of Readings, the app automatically picks up the right “hour”, but users can always select a different one in the small menu located at the upper-left of the main window, visible when the “Office” button in the main window is selected."_s,
        u"The first item of that menu is: “Invitatory”. It refers to the psalm to be performed before the first “hour” of the day. To be selected manually."_s,
        u""_s,
        u"If the time for the Office of Readings is set at 7 PM (ticking the relevant box below), this “hour” too will be triggered automatically by the app."_s,
        u""_s,
        u"Although the “Prayer during the day” usually consists of a single “hour” chosen between Terce, Sixt and None, it can also be distributed into three different “hours”, to be celebrated between 9 and 11 AM, 12 and 2 PM, and around 3 PM. Such option can be enabled ticking the “Terce, Sixt and None” box."_s,
    }.join(u'\n');
    // The whole joined text is one key, so a localisation must supply all of it, line breaks
    // included.
    return lookup("kOfficeStructure", english, lang);
}

QString kMediumNo(const QString &lang)
{
    return lookup("kMediumNo", u"The same set of psalms will be employed in the three “hours”."_s, lang);
}

QString kMediumYes(const QString &lang)
{
    return lookup("kMediumYes", u"A different set of psalms for each “hour” will be used."_s, lang);
}

QString kPriest(const QString &lang)
{
    // kPriest and kPriestExpl label the option for the feast of Thursday after Pentecost.
    return lookup("kPriest", u"Our Lord Jesus Christ, the Eternal High Priest"_s, lang);
}

QString kPriestExpl(const QString &lang)
{
    return lookup("kPriestExpl",
        u"Thursday after Pentecost: tick the box if the Episcopal Conference of your country has adopted this feast."_s,
        lang);
}

} // namespace PrefsWinTexts
