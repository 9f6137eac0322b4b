#pragma once

#include "core/module1options.h"

#include <QString>

// Date keys and date texts of the three celebrations whose day follows
// Pentecost, written in place of their placeholders in tables and titles.
namespace Module1 {

// With a non-empty key: the date key ("9.6.]") followed by the date text
// ("9 June"); with an empty key: the date text alone. With indic in the
// Bangla interface the date text takes Bengali digits and the Bangla month;
// otherwise the Italian system language writes the month in Italian.
QString returnMotherDate(const QString &key, bool indic, const Options &options); // Mary, Mother of the Church
QString returnXstPriestDate(const QString &key, bool indic, const Options &options); // Christ the Eternal High Priest
QString returnImmaculateDate(const QString &key, bool indic, const Options &options); // Immaculate Heart of Mary

} // namespace Module1
