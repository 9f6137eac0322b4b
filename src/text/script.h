#pragma once

#include <QString>
#include <QStringList>

// Conversion between Bengali and Latin digits and verse-part letters.
namespace Module1 {

// Index-parallel: digits 0-9, then the consonants ক..ম against a..z without j.
// Empty until fillDigitTables() runs at start-up.
inline QStringList mIndic;
inline QStringList mLatin;

// Fills mIndic and mLatin from their fixed literals.
void fillDigitTables();

// Every Bengali digit and listed consonant becomes its Latin partner.
QString ReturnLatinFromIndic(const QString &s);
// Every Latin digit and lower-case listed letter becomes its Bengali partner.
QString ReturnIndicNmb(const QString &s);

} // namespace Module1
