/*
 * Basic text operations used across the program. Comparison, search, replaceFirst and the field
 * functions ignore letter case; replaceAllExact does not. inStr and nthField count from 1. val
 * reads a leading decimal or "&h", "&o", "&b" number, and toInt turns any double into an int
 * without undefined behaviour.
 */
#include "textutil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TextUtil {

bool equals(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int inStr(const QString &haystack, const QString &needle, int start)
{
    if (start < 1)
        start = 1;
    // A start one past the end is still searched, so an empty needle is found there; beyond that
    // gives 0. Example: inStr("Abc", "B") gives 2.
    if (start > haystack.size() + 1)
        return 0;
    const qsizetype at = haystack.indexOf(needle, start - 1, Qt::CaseInsensitive);
    return at < 0 ? 0 : int(at) + 1;
}

bool contains(const QString &haystack, const QString &needle)
{
    return haystack.contains(needle, Qt::CaseInsensitive);
}

namespace {

double radixValue(const QString &s, qsizetype pos, int radix)
{
    double value = 0;
    for (; pos < s.size(); ++pos) {
        // Each character is read in base 16 and then rejected if it is not valid in radix.
        // Example: "&h1F" gives 1*16 + 15 = 31, while "&o78" stops at "8" and gives 7.
        const int digit = QString(s.at(pos)).toInt(nullptr, 16);
        const bool isDigit = s.at(pos).isDigit() || (radix == 16 && QString("abcdefABCDEF").contains(s.at(pos)));
        if (!isDigit || digit >= radix)
            break;
        value = value * radix + digit;
    }
    // An overflowing radix number gives 0 rather than infinity.
    return std::isfinite(value) ? value : 0;
}

} // namespace

double val(const QString &s)
{
    qsizetype pos = 0;
    while (pos < s.size() && (s.at(pos) == u' ' || s.at(pos) == u'\t'))
        ++pos;
    // The radix forms are checked before the sign, so "-&h1" is read as a decimal and gives 0.
    if (pos + 1 < s.size() && s.at(pos) == u'&') {
        const QChar kind = s.at(pos + 1).toLower();
        if (kind == u'h')
            return radixValue(s, pos + 2, 16);
        if (kind == u'o')
            return radixValue(s, pos + 2, 8);
        if (kind == u'b')
            return radixValue(s, pos + 2, 2);
    }
    const auto isAsciiDigit = [&](qsizetype i) { return i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9'; };
    const qsizetype begin = pos;
    if (pos < s.size() && (s.at(pos) == u'+' || s.at(pos) == u'-'))
        ++pos;
    const qsizetype digitsBegin = pos;
    while (isAsciiDigit(pos))
        ++pos;
    if (pos < s.size() && s.at(pos) == u'.') {
        ++pos;
        while (isAsciiDigit(pos))
            ++pos;
    }
    // Neither an empty number nor a lone "." counts. "-.5" still gives -0.5.
    if (pos == digitsBegin || (pos == digitsBegin + 1 && s.at(digitsBegin) == u'.'))
        return 0;
    if (pos < s.size() && (s.at(pos) == u'e' || s.at(pos) == u'E')) {
        qsizetype exp = pos + 1;
        if (exp < s.size() && (s.at(exp) == u'+' || s.at(exp) == u'-'))
            ++exp;
        // An "e" without exponent digits is left out of the number: "12e" reads as 12, while
        // "12.5e3x" gives 12500.
        if (isAsciiDigit(exp)) {
            pos = exp;
            while (isAsciiDigit(pos))
                ++pos;
        }
    }
    bool ok = false;
    const double value = s.mid(begin, pos - begin).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

int toInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Truncation comes before clamping: -2.7 gives -2, and 1e20 gives the largest int.
    return static_cast<int>(std::clamp(std::trunc(value), lowest, highest));
}

int valInt(const QString &s)
{
    return toInt(val(s));
}

QString replaceFirst(const QString &s, const QString &from, const QString &to)
{
    if (from.isEmpty())
        return s;
    const qsizetype at = s.indexOf(from, 0, Qt::CaseInsensitive);
    if (at < 0)
        return s;
    QString result = s;
    result.replace(at, from.size(), to);
    return result;
}

QString replaceAllExact(const QString &s, const QString &from, const QString &to)
{
    if (from.isEmpty())
        return s;
    QString result = s;
    result.replace(from, to, Qt::CaseSensitive);
    return result;
}

QString normalizeLineEnds(const QString &s)
{
    // Most texts are normalised already; the replacements would search twice.
    if (!s.contains(u'\r'))
        return s;
    QString result = s;
    // CR LF must be replaced first; otherwise the replacement of lone CRs would turn each CR LF
    // into two line feeds.
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

QStringList lines(const QString &s)
{
    return normalizeLineEnds(s).split(u'\n');
}

int countFields(const QString &s, const QString &separator)
{
    // A text without the separator has one field; with an empty separator, only an empty text has
    // none.
    if (separator.isEmpty())
        return s.isEmpty() ? 0 : 1;
    return int(s.count(separator, Qt::CaseInsensitive)) + 1;
}

QString nthField(const QString &s, const QString &separator, int index)
{
    // With an empty separator only index 1 gives the whole text; any index below 1 gives the empty
    // text.
    if (index < 1 || separator.isEmpty())
        return index == 1 ? s : QString();
    const QStringList fields = s.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    return index <= fields.size() ? fields.at(index - 1) : QString();
}

} // namespace TextUtil
