#pragma once

#include <QString>

// Matching and labelling the verse keys of the Bible-text store: book,
// chapter and verse joined by commas, a combined verse holding two numbers
// joined by "-" in its verse field.
namespace Module1 {

// True when the verse field of store key a holds "-" and a, with that field
// replaced by the number before the "-" or by the one after it, equals b.
bool returnMiddleHyphen(const QString &a, const QString &b);

} // namespace Module1

class MainWinVerseKeys
{
public:
    // key in Latin digits and letters, its first field replaced by book.
    static QString ReturnSundayTag(const QString &key, const QString &book);
};

namespace VerseKeys {

// Whether store key k stands for wanted key w: equal, a combined verse that
// begins with w, or one whose second number is w.
bool matches(const QString &k, const QString &w);

// The label written before a verse: the verse field of the store key, in
// Bengali digits for the Bangla interface, else in Latin digits and letters
// (latinBook stands in for the Bangla book).
QString label(const QString &key, bool bangla, const QString &latinBook);

} // namespace VerseKeys
