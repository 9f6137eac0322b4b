/*
 * Tests menuLook, which turns a MenuInputs value into a MenuLook holding the enabled state, the
 * check marks and the caption of each menu item. Each table case fills only the inputs it varies
 * and compares the result as a sorted list, so the order in which menuLook stores its entries
 * plays no part. Enabled states follow the page shown and the open windows, marks follow the Mass
 * list being browsed, and captions follow the interface language and the options. The last test
 * checks the Module1 functions that map a notice to its counterpart in the other language.
 */
#include "menus/menulook.h"
#include "text/localization.h"
#include "text/module1texts.h"
#include "text/noticecounterparts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// These are the only items whose enabled state the tests read; any other item is expected to stay
// offered.
const QStringList kEnableable { "viewLitYear", "viewYearOffice", "utilGenCalendar", "utilTable", "ViewManualMode",
    "viewTxt", "banglaMenu" };

// The names are kept in the order of kEnableable, so callers sort before comparing.
QStringList enabledOnes(const MenuLook &look)
{
    QStringList on;
    for (const QString &name : kEnableable)
        if (look.isEnabled(name))
            on.append(name);
    return on;
}

// Only entries whose value is true count as marked; the sort removes any dependence on the order
// in which checked is iterated.
QStringList marked(const MenuLook &look)
{
    QStringList on;
    for (auto it = look.checked.cbegin(); it != look.checked.cend(); ++it)
        if (it.value())
            on.append(it.key());
    on.sort();
    return on;
}

class MenuLookTest : public ::testing::Test
{
protected:
    // Both SetUp and TearDown clear the override, so the Italian test cannot leak into the others.
    void SetUp() override { Localization::overrideInterfaceLanguage(QString()); }
    void TearDown() override { Localization::overrideInterfaceLanguage(QString()); }
};

struct EnableCase
{
    const char *what;
    int page;
    bool manual, table, calendar;
    QStringList enabled;
};

TEST_F(MenuLookTest, EnabledStatesFollowThePageAndTheOpenWindows)
{
    // These five are offered whenever no window is open; pages 0 and 1 each add their own
    // Liturgical Year item, and any other page adds neither.
    const QStringList all { "utilGenCalendar", "utilTable", "ViewManualMode", "viewTxt", "banglaMenu" };
    // Each open window removes items: Manual Mode leaves three, the year table or the calendar
    // leaves three others, and with all three open only banglaMenu stays.
    const EnableCase cases[] = {
        { "Mass page", 0, false, false, false, QStringList { "viewLitYear" } + all },
        { "Office page", 1, false, false, false, QStringList { "viewYearOffice" } + all },
        { "no such page", 2, false, false, false, all },
        { "Manual Mode open", 0, true, false, false, { "ViewManualMode", "viewTxt", "banglaMenu" } },
        { "year table open", 0, false, true, false, { "utilGenCalendar", "utilTable", "banglaMenu" } },
        { "calendar open", 1, false, false, true, { "utilGenCalendar", "utilTable", "banglaMenu" } },
        { "all open", 0, true, true, true, { "banglaMenu" } },
    };
    for (const EnableCase &c : cases) {
        MenuInputs in;
        in.pMassLit = c.page;
        in.manualOpen = c.manual;
        in.tableOpen = c.table;
        in.calendarOpen = c.calendar;
        // Both lists are sorted because the cases list items in their own order.
        QStringList expected = c.enabled;
        QStringList got = enabledOnes(menuLook(in));
        expected.sort();
        got.sort();
        EXPECT_EQ(got, expected) << c.what;
        // Items no rule touches are always offered.
        EXPECT_TRUE(menuLook(in).isEnabled(QStringLiteral("helphelp"))) << c.what;
    }
}

struct MarkCase
{
    const char *what;
    bool browsing;
    int kind; // chosen list-kind button, -1 none
    int season;
    int code; // element of litYear on, -1 none
    QStringList marks;
};

TEST_F(MenuLookTest, MarksShowTheMassListBrowsed)
{
    // The season alone marks its group item ("no list marked" gives only viewXsmass), and a
    // litYear code alone marks its sub item ("no season" gives only subEasterSunday); outside
    // browsing, nothing is marked.
    const MarkCase cases[] = {
        { "Lent weekdays", true, 1, 2, 5, { "subLentWeek", "viewLent" } },
        { "Advent Sundays", true, 0, 0, 0, { "subAdventSunday", "viewAdvent" } },
        { "Ordinary weekdays", true, 1, 4, 9, { "subOrdWeek", "viewOrdinary" } },
        { "Feasts, whatever the season", true, 2, 3, 10, { "viewSaints" } },
        { "Memorials", true, 3, 1, 11, { "viewMemories" } },
        { "no list marked", true, 0, 1, -1, { "viewXsmass" } },
        { "no season", true, 0, -1, 6, { "subEasterSunday" } },
        { "Auto mode", false, 2, 2, 10, {} },
        { "Auto mode, a season", false, 1, 2, 5, {} },
    };
    for (const MarkCase &c : cases) {
        MenuInputs in;
        in.browsing = c.browsing;
        // Only kinds 2 and 3 set a flag; for kinds 0 and 1, Sundays and weekdays are told apart by
        // the litYear code alone.
        in.feastsChosen = c.kind == 2;
        in.memorialsChosen = c.kind == 3;
        in.season = c.season;
        // A code of -1 leaves litYear at its default, with nothing set.
        if (c.code >= 0)
            in.litYear[std::size_t(c.code)] = true;
        QStringList expected = c.marks;
        expected.sort();
        EXPECT_EQ(marked(menuLook(in)), expected) << c.what;
    }
}

TEST_F(MenuLookTest, CaptionsFollowTheInterfaceLanguageAndTheOptions)
{
    const QString bn = QStringLiteral("bn");
    MenuInputs english;
    // With the Options caption supplied, every caption must be filled: 42 of them, none empty and
    // none still reading "untitled" in any case.
    english.prefsSettingsOrig = Module1::kPrefs(QString());
    MenuLook look = menuLook(english);
    EXPECT_EQ(look.captions.size(), 42);
    for (const QString &caption : std::as_const(look.captions))
        EXPECT_FALSE(caption.isEmpty() || caption.compare(u"untitled", Qt::CaseInsensitive) == 0);
    EXPECT_EQ(look.captions.value("viewMenu"), "View ");
    EXPECT_EQ(look.captions.value("banglaMenu"), "Bangla Interface");
    EXPECT_EQ(look.captions.value("viewTxt"), "Show Bible Text (Bangla)");
    EXPECT_EQ(look.captions.value("prefsMenu"), "Options…");
    EXPECT_EQ(look.captions.value("viewAdvent"), "Advent");
    EXPECT_EQ(look.captions.value("viewOrdinaryOffice"), "Ordinary Time");
    EXPECT_EQ(look.captions.value("subLentWeek"), "Weekdays");
    EXPECT_EQ(look.captions.value("viewSaintsOffice"), "Feasts && Solemnities");

    // With pBanglaTxt on, the same item offers to hide the text.
    english.pBanglaTxt = true;
    EXPECT_EQ(menuLook(english).captions.value("viewTxt"), "Hide Bible Text");

    // A Bangla system: every caption in Bangla, the switch offers Bangla.
    MenuInputs system;
    system.pBangla = true;
    look = menuLook(system);
    EXPECT_EQ(look.captions.value("banglaMenu"), Module1::kBanglaInterf(bn));
    EXPECT_EQ(look.captions.value("prefsMenu"), Module1::kPrefs(bn));
    // kTides is split on '*'; index 3 is taken for Easter here, while the menu-command test takes
    // index 2 for Lent.
    EXPECT_EQ(look.captions.value("viewEaster"), Module1::kTides(bn).split(u'*').value(3));

    // Bangla chosen from the menu: the switch offers the default interface.
    MenuInputs chosen;
    // With Bangla chosen through pLanguage, the switch offers the default interface, and the top
    // menus change too, so File is no longer "File".
    chosen.pLanguage = true;
    look = menuLook(chosen);
    EXPECT_EQ(look.captions.value("banglaMenu"), Module1::kdefaultInterface(bn));
    EXPECT_EQ(look.captions.value("FileMenu"), Module1::kFile(bn));
    EXPECT_NE(look.captions.value("FileMenu"), "File");
}

TEST_F(MenuLookTest, ItalianCaptions)
{
    // TearDown clears this override after the test.
    Localization::overrideInterfaceLanguage(QStringLiteral("it"));
    MenuInputs in;
    const MenuLook look = menuLook(in);
    EXPECT_EQ(look.captions.value("viewLent"), "Quaresima");
    EXPECT_EQ(look.captions.value("helpMenu"), "Aiuto");
}

} // namespace

namespace {

// The notices that keep their meaning across a switch of language.
TEST(NoticeCounterparts, EachKnownNoticeFindsItsOtherLanguage)
{
    // This test uses no fixture, so it clears the override itself before computing the expected
    // strings.
    Localization::overrideInterfaceLanguage(QString());
    const QString bn = QStringLiteral("bn");
    struct Case
    {
        QString (*function)(const QString &);
        QString given;
        QString expected;
    };
    // Known notices map both ways; a notice that belongs to the other function, or any other text,
    // gives an empty string, except in translateClickReset, which returns unknown text unchanged.
    const Case cases[] = {
        { Module1::returnLabel2, Module1::kVespertine(QString()), Module1::kVespertine(bn) },
        { Module1::returnLabel2, Module1::kVespertine(bn), Module1::kVespertine(QString()) },
        { Module1::returnLabel2, Module1::k1stVsp(QString()), QString() },
        { Module1::returnLabel2, QStringLiteral("Alternative readings"), QString() },
        { Module1::returnLabel2bis, Module1::k1stVsp(QString()), Module1::k1stVsp(bn) },
        { Module1::returnLabel2bis, Module1::kfollowingReadings(bn), Module1::kfollowingReadings(QString()) },
        { Module1::returnLabel2bis, Module1::kVespertine(QString()), QString() },
        { Module1::returnLabel2bis, QString(), QString() },
        { Module1::translateClickReset, Module1::kClickReset(QString()), Module1::kClickReset(bn) },
        { Module1::translateClickReset, Module1::kClickReset(bn), Module1::kClickReset(QString()) },
        { Module1::translateClickReset, QStringLiteral("other"), QStringLiteral("other") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.function(c.given), c.expected) << c.given.toStdString();
    // Without this check, the round-trip cases would also pass if both languages returned the same
    // text.
    EXPECT_NE(Module1::kVespertine(bn), Module1::kVespertine(QString()));
}

} // namespace
