#pragma once

#include <QString>

// The localised constants of the main window. Each getter takes a language
// code ("" = the current interface language, "bn", "it") and returns the
// constant in that language, or its English default when the localisation
// data holds none. The main window inherits these, so that MainWin::kGloria
// names them.
class MainWinTexts
{
public:
    // Title lists: asked in the interface language only.
    static QString kSundayAll(const QString &lang);
    // Titles from which the online-text links are built; in English the same
    // text as kSundayAll.
    static QString kSundayAllForWeb(const QString &lang);
    static QString kWeeksAll(const QString &lang);
    static QString kSolemnAll(const QString &lang);
    static QString kWeeksAllLit(const QString &lang);
    static QString kWeeksOptAll(const QString &lang);
    static QString kSolemnAllLit(const QString &lang);

    static QString kWelcome(const QString &lang);
    static QString kWelcome1(const QString &lang);
    static QString kSolemnityMoved(const QString &lang);
    static QString kHolyWeek(const QString &lang);
    static QString kTriduum(const QString &lang);
    static QString kPaschalVigilTime(const QString &lang);
    static QString kMovedTo23(const QString &lang);
    // A prefix: the Sunday heading appends the cycle letter and ")".
    static QString kRubricSunday(const QString &lang);
    static QString kRubricYearEven(const QString &lang);
    static QString kRubricYearOdd(const QString &lang);
    static QString kGloria(const QString &lang);
    static QString kCreed(const QString &lang);
    static QString kSequence(const QString &lang);
    static QString kAuto(const QString &lang);
    static QString kManual(const QString &lang);
    static QString kAnyDay(const QString &lang);
    static QString kCompline(const QString &lang);
    static QString kFirstVsp(const QString &lang);
    static QString kInvitat(const QString &lang);
    static QString kLauds(const QString &lang);
    static QString kLH(const QString &lang);
    // Terce, Sext and None, joined by "*".
    static QString kMiddays(const QString &lang);
    static QString kReadingCapt(const QString &lang);
    static QString kSecndVsp(const QString &lang);
    static QString kVespers(const QString &lang);
    // The seven Compline rows, Sunday first, separated by carriage returns.
    static QString kWeekDays(const QString &lang);
    static QString kMass(const QString &lang);
    static QString kLitHor(const QString &lang);
    static QString kReadingCant(const QString &lang);
    static QString kMemoryTitle(const QString &lang);
    static QString kErrorMsg(const QString &lang);
    static QString kErrorExpl(const QString &lang);
    // The eight rows of the Hours menu, joined by "*".
    static QString kTheHours(const QString &lang);
    static QString kBanglaCommon(const QString &lang);
    // The caption of the Memorials list-kind button.
    static QString kOptMemories(const QString &lang);
    // Why the Bible text could not be loaded; %1 is the file.
    static QString kBibleMissing(const QString &lang);
    static QString kBibleUnreadable(const QString &lang);
    static QString kBibleTooLarge(const QString &lang);
    static QString kBibleDamaged(const QString &lang);
    // Why the settings were not read or saved; %1 is the folder or file,
    // %2 the system's reason.
    static QString kPrefsNoFolder(const QString &lang);
    static QString kPrefsNoRead(const QString &lang);
    static QString kPrefsNoWrite(const QString &lang);
};
