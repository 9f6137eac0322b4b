/*
 * Holds the main window's localised constants. Each getter passes a key under the "mainWin." owner
 * and an English default to Localization::lookup, which gives the text in lang or the default. The
 * English title lists are built by MainWinTitleLists and kept after their first use; the other
 * defaults are literals. Several defaults have a layout that callers split on, such as "*"-joined
 * or "\r"-joined rows or %1 and %2 placeholders.
 */
#include "mainwintexts.h"

#include "mainwintitlelists.h"
#include "text/localization.h"

using namespace Qt::StringLiterals;

namespace {

QString lookup(const char *name, const QString &englishDefault, const QString &lang)
{
    // The name is read as Latin-1, one byte per character, so keys must stay ASCII. kGloria
    // becomes "mainWin.kGloria".
    return Localization::lookup(u"mainWin."_s + QLatin1String(name), englishDefault, lang);
}

} // namespace

QString MainWinTexts::kSundayAll(const QString &lang)
{
    // The English list is built once, on the first call (a function-local static), and kept for
    // the run. The lookup in lang still runs on every call.
    static const QString english = MainWinTitleLists::sundayAll();
    return lookup("kSundayAll", english, lang);
}

QString MainWinTexts::kSundayAllForWeb(const QString &lang)
{
    // This getter has the same English default as kSundayAll but its own key, so a language can
    // give web-link titles that differ from the shown ones.
    static const QString english = MainWinTitleLists::sundayAll();
    return lookup("kSundayAllForWeb", english, lang);
}

QString MainWinTexts::kWeeksAll(const QString &lang)
{
    static const QString english = MainWinTitleLists::weeksAll();
    return lookup("kWeeksAll", english, lang);
}

QString MainWinTexts::kSolemnAll(const QString &lang)
{
    static const QString english = MainWinTitleLists::solemnAll();
    return lookup("kSolemnAll", english, lang);
}

QString MainWinTexts::kWeeksAllLit(const QString &lang)
{
    // kWeeksAllLit and kWeeksOptAll differ only in which row of the Easter block reads
    // "Ascension": the 6th-week Thursday or the 7th-week Sunday.
    static const QString english = MainWinTitleLists::weeksAllLit();
    return lookup("kWeeksAllLit", english, lang);
}

QString MainWinTexts::kWeeksOptAll(const QString &lang)
{
    static const QString english = MainWinTitleLists::weeksOptAll();
    return lookup("kWeeksOptAll", english, lang);
}

QString MainWinTexts::kSolemnAllLit(const QString &lang)
{
    static const QString english = MainWinTitleLists::solemnAllLit();
    return lookup("kSolemnAllLit", english, lang);
}

QString MainWinTexts::kWelcome(const QString &lang)
{
    return lookup("kWelcome", u"Welcome, "_s, lang);
}

QString MainWinTexts::kWelcome1(const QString &lang)
{
    // The default starts with a line break and has another before "Thank you.", both written as
    // "\n".
    return lookup("kWelcome1", u"\nPlease set interface-language and other items in the Options.\nThank you."_s, lang);
}

QString MainWinTexts::kSolemnityMoved(const QString &lang)
{
    return lookup("kSolemnityMoved", u"This year this Solemnity is celebrated on this date."_s, lang);
}

QString MainWinTexts::kHolyWeek(const QString &lang)
{
    return lookup("kHolyWeek", u"Holy Week"_s, lang);
}

QString MainWinTexts::kTriduum(const QString &lang)
{
    return lookup("kTriduum", u"Paschal Triduum"_s, lang);
}

QString MainWinTexts::kPaschalVigilTime(const QString &lang)
{
    return lookup(
        "kPaschalVigilTime", u"Paschal Vigil starts after nightfall and ends before daybreak on the Sunday."_s, lang);
}

QString MainWinTexts::kMovedTo23(const QString &lang)
{
    return lookup("kMovedTo23", u"Celebration moved to 23 June."_s, lang);
}

QString MainWinTexts::kRubricSunday(const QString &lang)
{
    // The default is an opening bracket with a leading space, so the caller's cycle letter and ")"
    // complete it, for example " (Year A)".
    return lookup("kRubricSunday", u" (Year"_s, lang);
}

QString MainWinTexts::kRubricYearEven(const QString &lang)
{
    // The leading space lets the rubric be added straight after a title.
    return lookup("kRubricYearEven", u" (Even Year)"_s, lang);
}

QString MainWinTexts::kRubricYearOdd(const QString &lang)
{
    return lookup("kRubricYearOdd", u" (Odd Year)"_s, lang);
}

QString MainWinTexts::kGloria(const QString &lang)
{
    return lookup("kGloria", u"Gloria"_s, lang);
}

QString MainWinTexts::kCreed(const QString &lang)
{
    return lookup("kCreed", u"Creed"_s, lang);
}

QString MainWinTexts::kSequence(const QString &lang)
{
    return lookup("kSequence", u"Sequence"_s, lang);
}

QString MainWinTexts::kAuto(const QString &lang)
{
    return lookup("kAuto", u"Auto"_s, lang);
}

QString MainWinTexts::kManual(const QString &lang)
{
    return lookup("kManual", u"Manual"_s, lang);
}

QString MainWinTexts::kAnyDay(const QString &lang)
{
    return lookup("kAnyDay", u"Any day (choose any Ps.)"_s, lang);
}

QString MainWinTexts::kCompline(const QString &lang)
{
    return lookup("kCompline", u"Night (Compline)"_s, lang);
}

QString MainWinTexts::kFirstVsp(const QString &lang)
{
    return lookup("kFirstVsp", u"[1st Vespers]"_s, lang);
}

QString MainWinTexts::kInvitat(const QString &lang)
{
    return lookup("kInvitat", u"Invitatory"_s, lang);
}

QString MainWinTexts::kLauds(const QString &lang)
{
    return lookup("kLauds", u"Morning (Lauds)"_s, lang);
}

QString MainWinTexts::kLH(const QString &lang)
{
    return lookup("kLH", u"LH"_s, lang);
}

QString MainWinTexts::kMiddays(const QString &lang)
{
    // Three fields joined by "*"; a translation has to keep the two "*" for a split to give three
    // parts.
    return lookup("kMiddays", u"Midmorning*Midday*Midafternoon"_s, lang);
}

QString MainWinTexts::kReadingCapt(const QString &lang)
{
    return lookup("kReadingCapt", u"Off. Rd."_s, lang);
}

QString MainWinTexts::kSecndVsp(const QString &lang)
{
    return lookup("kSecndVsp", u"[2nd Vespers]"_s, lang);
}

QString MainWinTexts::kVespers(const QString &lang)
{
    return lookup("kVespers", u"Evening (Vespers)"_s, lang);
}

QString MainWinTexts::kWeekDays(const QString &lang)
{
    // Seven rows joined by "\r", not "\n". A translation has to keep the same separator and count
    // for a split to give seven rows.
    return lookup("kWeekDays", u"Sunday\rMonday\rTuesday\rWednesday\rThursday\rFriday\rSaturday"_s, lang);
}

QString MainWinTexts::kMass(const QString &lang)
{
    return lookup("kMass", u"Mass"_s, lang);
}

QString MainWinTexts::kLitHor(const QString &lang)
{
    return lookup("kLitHor", u"Office"_s, lang);
}

QString MainWinTexts::kReadingCant(const QString &lang)
{
    return lookup("kReadingCant", u"Canticle"_s, lang);
}

QString MainWinTexts::kMemoryTitle(const QString &lang)
{
    return lookup("kMemoryTitle", u"Memorials"_s, lang);
}

QString MainWinTexts::kErrorMsg(const QString &lang)
{
    return lookup(
        "kErrorMsg", u"Sorry, because of a faulty reference one or more texts will not be available."_s, lang);
}

QString MainWinTexts::kErrorExpl(const QString &lang)
{
    return lookup(
        "kErrorExpl", u"Clicking \u201Cemail\u201D I\u2019ll be able to correct the wrong data.\nThank you."_s, lang);
}

QString MainWinTexts::kTheHours(const QString &lang)
{
    // Eight "*"-joined fields, the Invitatory first and Compline last.
    return lookup("kTheHours",
        u"Invitatory*Lauds (morning)*Terce (before noon)*Sext (midday)*None (afternoon)*Vespers "
        u"(evening)*Office of Readings*Compline (night)"_s,
        lang);
}

QString MainWinTexts::kBanglaCommon(const QString &lang)
{
    return lookup("kBanglaCommon",
        u"Apart from the Bangla fonts grouped below \u201CSystem\u201D, more Bangla fonts may be available "
        u"in the full list."_s,
        lang);
}

QString MainWinTexts::kOptMemories(const QString &lang)
{
    return lookup("kOptMemories", u"Opt Memories"_s, lang);
}

QString MainWinTexts::kBibleMissing(const QString &lang)
{
    // %1 is filled with the file path by the caller, as loadFailure in mainwinbible.cpp does for
    // all four Bible messages.
    return lookup("kBibleMissing",
        u"The Bible text file %1 was not found. The Bible text is not included with the program; place the file there to see it."_s,
        lang);
}

QString MainWinTexts::kBibleUnreadable(const QString &lang)
{
    return lookup("kBibleUnreadable", u"The Bible text file %1 cannot be read."_s, lang);
}

QString MainWinTexts::kBibleTooLarge(const QString &lang)
{
    return lookup("kBibleTooLarge", u"The Bible text file %1 is too large to be a Bible text."_s, lang);
}

QString MainWinTexts::kBibleDamaged(const QString &lang)
{
    return lookup("kBibleDamaged", u"The Bible text file %1 is damaged."_s, lang);
}

QString MainWinTexts::kPrefsNoFolder(const QString &lang)
{
    // Only %1 here, the folder; the read and write messages take %1 as the file and %2 as the
    // reason.
    return lookup("kPrefsNoFolder", u"The settings folder %1 cannot be created."_s, lang);
}

QString MainWinTexts::kPrefsNoRead(const QString &lang)
{
    return lookup("kPrefsNoRead", u"The settings file %1 cannot be read: %2."_s, lang);
}

QString MainWinTexts::kPrefsNoWrite(const QString &lang)
{
    return lookup("kPrefsNoWrite", u"The settings file %1 cannot be written: %2."_s, lang);
}
