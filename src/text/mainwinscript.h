#pragma once

#include <QString>

// Script conversions of the main window that read no window state.
class MainWinScript
{
public:
    // The Latin display text of one stored table line: digits and verse-part
    // letters in Latin script, book in place of the Bangla book (the text
    // before the first "*"), and every "*" shown as one space. Chapter 0 and
    // "#" are left for the caller.
    static QString ReturnSundayTagBox(const QString &ref, const QString &book);

    // Digits and letters converted with case-insensitive replaces; both return
    // s unchanged when bangla (the Bangla interface is on).
    static QString ReturnLatin(const QString &s, bool bangla);
    static QString ReturnIndic(const QString &s, bool bangla);
    // The first interface book abbreviation that occurs in s, followed by one
    // space; s itself when none occurs.
    static QString ReturnBanglaBook(const QString &s);
};
