#pragma once

#include <QString>

// Localised constants of the global module. Each getter takes a language
// code ("" = the interface language, "bn", "it") and falls back to the
// English default written here.
namespace Module1 {

QString kSkippedMovedDate(const QString &lang);
// Season names, item = season index (0 Advent … 4 Ordinary Time).
QString kTides(const QString &lang);
QString kOdd(const QString &lang);
QString kEven(const QString &lang);
QString kReset(const QString &lang);
// Month names, January first.
QString kMonthsfull(const QString &lang);
QString kReadingDay(const QString &lang);
QString kReadingFirst(const QString &lang);
QString kReadingFirstPs(const QString &lang);
QString kReadingGosp(const QString &lang);
QString kReadingPs(const QString &lang);
QString kReadingRead(const QString &lang);
QString kReadingSec(const QString &lang);
QString kReadingSecPs(const QString &lang);
QString kReadingThirdPs(const QString &lang);
// Language code of the localisation: "en", "it" or "bn".
QString kLang(const QString &lang);
// Abbreviations of the 73 books in canonical order; "bn" gives those of the reading tables.
QString booksTag(const QString &lang);
QString kPrefs(const QString &lang);
QString kHelp(const QString &lang);
QString kAbout(const QString &lang);
QString kClose(const QString &lang);
QString kFileQuit(const QString &lang);
QString kCorpusDom(const QString &lang);
QString kEpiphany(const QString &lang);
QString kAscension(const QString &lang);
QString kCancel(const QString &lang);
QString kCheckUp(const QString &lang);
QString kFile(const QString &lang);
QString kView(const QString &lang);
QString kdefaultInterface(const QString &lang);
QString kBanglaInterf(const QString &lang);
QString kNortavelsiteSoft(const QString &lang);
QString kMinimize(const QString &lang);
QString kMaximize(const QString &lang);
// Short weekday names, Sunday first.
QString kShortWeekDays(const QString &lang);
QString HelpTitle(const QString &lang);
QString kLitYearMass(const QString &lang);
QString kSaints(const QString &lang);
QString kSundays(const QString &lang);
QString kWeeks(const QString &lang);
QString kGeneralCalendar(const QString &lang);
QString kManualMode(const QString &lang);
// Full names of the 73 books, in the order of booksTag.
QString booksTitleForAbbr(const QString &lang);
QString kGeneral(const QString &lang);
// Titles of the 182 memorials of the year, one per line, in date order.
// Asked with "it", each line is the memorial's stored identity key.
QString kMemoriesAll(const QString &lang);
QString kOptMemoriesTitle(const QString &lang);
QString kUpdates(const QString &lang);
QString kShowTxt(const QString &lang);
QString kHideTxt(const QString &lang);
QString kLitYearOffice(const QString &lang);
QString k1stVsp(const QString &lang);
QString kAlternateReading(const QString &lang);
QString kAlternative(const QString &lang);
QString kfollowingReadings(const QString &lang);
QString kVespertine(const QString &lang);
QString kMultiClr(const QString &lang);
QString kTableWin(const QString &lang);
QString kClickReset(const QString &lang);
QString kWindow(const QString &lang);
QString kIntroLectionary(const QString &lang);
QString knorms(const QString &lang);
QString kCanons(const QString &lang);
QString kAdHoc(const QString &lang);
QString kUtility(const QString &lang);
QString kBooksName(const QString &lang);

} // namespace Module1
