#pragma once

#include "calendar/litdate.h"

#include <QLocale>
#include <QString>

// The date captions shown above the pages: short weekday, day, month, year.
namespace Module1 {

// The short name of weekday n (1 Sunday … 7 Saturday) followed by ", ";
// in Bangla when bangla, else in the interface language. Out of range gives
// ", " alone.
QString returnWeekShort(int n, bool bangla);

// The caption of d. In Bangla (bangla): weekday, day, month, year, with
// Bengali digits. Otherwise the day comes before or after the month as the
// locale's short date format puts it.
QString returnBanglaDate(const LitDate &d, bool bangla, const QLocale &locale = QLocale::system());

// Whether a date written in this format puts the day before the month: true
// when its first field is the day number or the year ("d/M/yy", "yyyy-MM-dd")
// and for an empty format, false when it is the month or a weekday name.
bool isDayFirst(const QString &shortDateFormat);

} // namespace Module1
