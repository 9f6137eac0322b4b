/*
 * Turns MenuInputs into a MenuLook: captions in the chosen language, enabled states that depend on
 * the open auxiliary windows and the Mass or Office mode, and check marks for the list being
 * browsed. It reads only its input. optionMenuInputs fills the fields that come from the options,
 * and the main window's own menuInputs adds the window's state to them.
 */
#include "menulook.h"

#include "core/module1options.h"
#include "text/module1texts.h"

#include <QStringList>

namespace {

struct Season
{
    const char *submenu;
    const char *sunday;
    const char *weekday;
    const char *office;
};

// Indexed by season, in the order of the '*'-separated kTides list and of litYear code / 2.
constexpr Season seasons[5] = {
    { "viewAdvent", "subAdventSunday", "subAdventWeek", "viewAdventOffice" },
    { "viewXsmass", "subXsmasSunday", "subXsmasWeek", "viewXsmassOffice" },
    { "viewLent", "subLentSunday", "subLentWeek", "viewLentOffice" },
    { "viewEaster", "subEasterSunday", "subEasterWeek", "viewEasterOffice" },
    { "viewOrdinary", "subOrdSunday", "subOrdWeek", "viewOrdinaryOffice" },
};

void setCaptions(MenuLook &look, const MenuInputs &in)
{
    using namespace Module1;
    // Either language option gives Bangla captions.
    const bool bangla = in.pLanguage || in.pBangla;
    const QString lang = bangla ? QStringLiteral("bn") : QString();
    auto &c = look.captions;
    c.insert(QStringLiteral("FileMenu"), kFile(lang));
    c.insert(QStringLiteral("fileQuit"), kFileQuit(lang));
    c.insert(QStringLiteral("viewMenu"), kView(lang));
    c.insert(QStringLiteral("banglaMenu"), in.pLanguage ? kdefaultInterface(lang) : kBanglaInterf(lang));
    c.insert(QStringLiteral("viewTxt"), in.pBanglaTxt ? kHideTxt(lang) : kShowTxt(lang));
    c.insert(QStringLiteral("viewLitYear"), kLitYearMass(lang));
    c.insert(QStringLiteral("viewYearOffice"), kLitYearOffice(lang));
    c.insert(QStringLiteral("helpMenu"), kHelp(lang));
    c.insert(QStringLiteral("helphelp"), HelpTitle(lang));
    c.insert(QStringLiteral("helpAdHoc"), kAdHoc(lang));
    c.insert(QStringLiteral("appleM"), kAbout(lang));
    // In the system language, Preferences keeps the platform's original caption when one was
    // recorded.
    const QString prefs = in.prefsSettingsOrig.isEmpty() ? kPrefs(QString()) : in.prefsSettingsOrig;
    c.insert(QStringLiteral("prefsMenu"), bangla ? kPrefs(lang) : prefs);
    c.insert(QStringLiteral("UtilityMenu"), kUtility(lang));
    c.insert(QStringLiteral("utilAbbrev"), kBooksName(lang));
    c.insert(QStringLiteral("utilGenCalendar"), kGeneralCalendar(lang));
    c.insert(QStringLiteral("utilTable"), kTableWin(lang));
    c.insert(QStringLiteral("appleUpdate"), kCheckUp(lang));
    c.insert(QStringLiteral("ViewManualMode"), kManualMode(lang));
    c.insert(QStringLiteral("viewSaints"), kSaints(lang));
    c.insert(QStringLiteral("viewMemories"), kOptMemoriesTitle(lang));
    c.insert(QStringLiteral("viewSaintsOffice"), kSaints(lang));
    c.insert(QStringLiteral("viewMemoriesOffice"), kOptMemoriesTitle(lang));

    const QStringList tides = kTides(lang).split(u'*');
    for (int i = 0; i < 5; ++i) {
        // value() gives an empty caption when kTides has fewer than five parts.
        const QString name = tides.value(i);
        c.insert(QLatin1String(seasons[i].submenu), name);
        c.insert(QLatin1String(seasons[i].sunday), kSundays(lang));
        c.insert(QLatin1String(seasons[i].weekday), kWeeks(lang));
        c.insert(QLatin1String(seasons[i].office), name);
    }
}

void setEnabled(MenuLook &look, const MenuInputs &in)
{
    // Any open Manual Mode, table or calendar window disables both liturgical-year menus.
    const bool auxiliary = in.manualOpen || in.tableOpen || in.calendarOpen;
    auto &e = look.enabled;
    e.insert(QStringLiteral("banglaMenu"), true);
    // pMassLit 0 enables the Mass year menu and 1 the Office year menu, so at most one of them is
    // enabled.
    e.insert(QStringLiteral("viewLitYear"), !auxiliary && in.pMassLit == 0);
    e.insert(QStringLiteral("viewYearOffice"), !auxiliary && in.pMassLit == 1);
    e.insert(QStringLiteral("utilGenCalendar"), !in.manualOpen);
    e.insert(QStringLiteral("utilTable"), !in.manualOpen);
    const bool paneFree = !in.calendarOpen && !in.tableOpen;
    e.insert(QStringLiteral("ViewManualMode"), paneFree);
    e.insert(QStringLiteral("viewTxt"), paneFree);
}

void setMarks(MenuLook &look, const MenuInputs &in)
{
    auto &m = look.checked;
    // Marks appear only while browsing; otherwise the look has no marks and apply unchecks every
    // markable item.
    if (!in.browsing)
        return;
    // The feasts and memorials choices take precedence over any season mark.
    if (in.feastsChosen || in.memorialsChosen) {
        if (in.feastsChosen)
            m.insert(QStringLiteral("viewSaints"), true);
        if (in.memorialsChosen)
            m.insert(QStringLiteral("viewMemories"), true);
        return;
    }
    if (in.season >= 0 && in.season < 5)
        m.insert(QLatin1String(seasons[in.season].submenu), true);
    for (int code = 0; code < 12; ++code) {
        if (!in.litYear[std::size_t(code)])
            continue;
        // Codes 0–9 map to a season and a half: code 5 gives seasons[2] and, being odd, its
        // weekday item subLentWeek. Codes 10 and 11 mark nothing here, and the loop stops at the
        // first code that is set.
        if (code < 10) {
            const Season &s = seasons[code / 2];
            m.insert(QLatin1String(code % 2 == 0 ? s.sunday : s.weekday), true);
        }
        break;
    }
}

} // namespace

MenuLook menuLook(const MenuInputs &in)
{
    MenuLook look;
    setCaptions(look, in);
    setEnabled(look, in);
    setMarks(look, in);
    return look;
}

MenuInputs optionMenuInputs()
{
    // Only the option fields are filled; window fields keep their defaults, so this look shows no
    // marks.
    MenuInputs in;
    in.pLanguage = Module1::options.pLanguage;
    in.pBangla = Module1::options.pBangla;
    in.pBanglaTxt = Module1::options.pBanglaTxt;
    in.pMassLit = Module1::options.pMassLit;
    in.prefsSettingsOrig = Module1::prefsSettingsOrig;
    return in;
}
