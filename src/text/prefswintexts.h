#pragma once

#include <QString>

// The Options window's own texts. Each getter takes a language code ("" = the
// interface language, "bn", "it") as the other localised constants do.
namespace PrefsWinTexts {

QString kCheckAtLaunch(const QString &lang);
QString kCheckExpl(const QString &lang);
QString kCheckNow(const QString &lang);
QString kOptCelebrations(const QString &lang);
QString kMovable(const QString &lang);
QString kMovableExpl(const QString &lang);
QString kBanlaTriangle(const QString &lang);
QString kRedTriangleExpl(const QString &lang);
QString kInterfaceLang(const QString &lang);
QString kInterfaceLangExpl(const QString &lang);
QString kKelvad4Mass(const QString &lang);
QString kApplyPartial(const QString &lang);
QString kUpdateExpl(const QString &lang);
// Both end in a blank: the count follows directly.
QString kCelebrTicked(const QString &lang);
QString kCelebrsTicked(const QString &lang);
QString kShowTxtExpl(const QString &lang);
QString kTime(const QString &lang);
QString kUntickAll(const QString &lang);
QString kComplemPs(const QString &lang);
QString kOffReadTime(const QString &lang);
// Fifteen lines joined by line feeds.
QString kOfficeStructure(const QString &lang);
QString kMediumNo(const QString &lang);
QString kMediumYes(const QString &lang);
QString kPriest(const QString &lang);
QString kPriestExpl(const QString &lang);

} // namespace PrefsWinTexts
