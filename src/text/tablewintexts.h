#pragma once

#include <QString>

// The localised constants of the table of liturgical years. Each takes a
// language code: "" for the interface language, "bn" or "it".
class TableWinTexts
{
public:
    // The three Sunday-cycle letters, "*"-separated, in the order C, A, B.
    static QString yearLetter(const QString &lang);
    static QString kYear(const QString &lang);
    static QString kSundayCycle(const QString &lang);
    static QString kAshWdn(const QString &lang);
    static QString kEaster(const QString &lang);
    static QString kkAscension(const QString &lang);
    static QString kPentecost(const QString &lang);
    static QString kResumeOrdinary(const QString &lang);
    static QString kFrom(const QString &lang);
    static QString kFromWeek(const QString &lang);
    static QString kAdventSunday(const QString &lang);
};
