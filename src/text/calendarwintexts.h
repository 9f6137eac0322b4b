#pragma once

#include <QString>

// The localised constants of the General Roman Calendar window. Each takes a
// language code: "" for the interface language, "bn" or "it".
class CalendarWinTexts
{
public:
    // The calendar, one line per row: "day*title*rank" (the first day of a
    // month "Month#1*title*rank"), "****note*rank" for a note on movable
    // celebrations ("//" splits a note over two rows), and empty lines.
    static QString kGeneralCal(const QString &lang);
    // The introduction above the list.
    static QString kIntros(const QString &lang);
    // The four column headings, "*"-separated.
    static QString kCalendarHeading(const QString &lang);
};
