#pragma once

#include <QString>
#include <QStringList>

// Text operations with the meanings the whole program relies on: comparison
// and search ignore letter case, Val reads a leading number, replace acts on
// the first occurrence, and every line end is one "\n" inside the program.
namespace TextUtil {

// Case-insensitive equality ("=" on texts).
bool equals(const QString &a, const QString &b);

// 1-based position of needle in haystack at or after start (1-based), 0 when
// absent; case-insensitive. An empty needle is found at start.
int inStr(const QString &haystack, const QString &needle, int start = 1);
bool contains(const QString &haystack, const QString &needle);

// The number at the start of s after leading blanks: optional sign, digits,
// optional decimal part and exponent, or "&h"/"&o"/"&b" radix forms; 0 when
// there is none, or when it is too large for a double (either form). Stops at
// the first character that cannot continue it.
double val(const QString &s);

// The one checked way from a double to an int: cut toward zero, clamped to
// the int range (a day, month or size that large then matches nothing and
// sizes nothing sensible, instead of being undefined); no number gives 0.
int toInt(double value);
// val(s) as an int, through toInt.
int valInt(const QString &s);

// Replaces the first case-insensitive occurrence of from.
QString replaceFirst(const QString &s, const QString &from, const QString &to);
// Replaces every occurrence, matching exactly (byte for byte).
QString replaceAllExact(const QString &s, const QString &from, const QString &to);

// CR LF, lone CR and lone LF all become "\n".
QString normalizeLineEnds(const QString &s);
// Splits on line ends of any of the three kinds.
QStringList lines(const QString &s);

// Fields split on a separator, 1-based as the original framework numbers them;
// an index out of range gives the empty text.
int countFields(const QString &s, const QString &separator);
QString nthField(const QString &s, const QString &separator, int index);

} // namespace TextUtil
