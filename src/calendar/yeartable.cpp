/*
 * Works out each civil year's movable feasts from its Easter date. easter() finds the Sunday with
 * integer arithmetic alone. row() derives the other dates from it and the week number from the
 * Advent Sunday. rows() repeats row() up to lastYear, and cellTexts() turns one row into display
 * strings, choosing cycle letters through returnLetter().
 */
#include "yeartable.h"

#include "text/module1texts.h"
#include "text/script.h"
#include "text/tablewintexts.h"

namespace YearTable {

QDate easter(int year)
{
    // Traced for 2024: n 10, c 20, h 4, i 4, j 1, l 3, so month 3 and day 31. For 2025: h 23, i
    // 23, j 0, l 23, so month 4 and day 20.
    const int n = year % 19;
    const int c = year / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * n + 15) % 30;
    const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - n) / 11));
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    return QDate(year, month, day);
}

Row row(int year, bool ascensionSunday)
{
    Row r;
    r.year = year;
    r.easter = easter(year);
    r.ashWednesday = r.easter.addDays(-46);
    r.ascension = r.easter.addDays(ascensionSunday ? 42 : 39);
    r.pentecost = r.easter.addDays(49);
    r.resumeOrdinary = r.pentecost.addDays(1);
    // The Sunday of 27 November to 3 December.
    const QDate first(year, 11, 27);
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Sunday adds 0 days and a Monday
    // adds 6. In 2024, 27 November is a Wednesday, so 4 days give 1 December.
    r.adventSunday = first.addDays((7 - first.dayOfWeek() % 7) % 7);
    // In 2024, 19 May to 1 December is 196 days, or 28 weeks, so 35 - 28 gives week 7 for the
    // Monday after Pentecost.
    r.resumeWeek = 35 - static_cast<int>(r.pentecost.daysTo(r.adventSunday) / 7);
    return r;
}

QList<Row> rows(int firstYear, bool ascensionSunday)
{
    QList<Row> all;
    if (firstYear > lastYear)
        return all;
    all.reserve(lastYear - firstYear + 1);
    for (int year = firstYear; year <= lastYear; ++year)
        all.append(row(year, ascensionSunday));
    return all;
}

int returnLetter(const QString &text)
{
    int sum = 0;
    for (int i = 0; i < 4 && i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch >= u'0' && ch <= u'9')
            sum += ch.unicode() - u'0';
    }
    return sum % 3;
}

QStringList cellTexts(const Row &row, bool bangla)
{
    const QString lang = bangla ? QStringLiteral("bn") : QString();
    const QStringList months = Module1::kMonthsfull(lang).split(u'*');
    const auto number = [bangla](int n) -> QString {
        const QString text = QString::number(n);
        return bangla ? Module1::ReturnIndicNmb(text) : text;
    };
    const auto date = [&](const QDate &d) -> QString { return number(d.day()) + u' ' + months.value(d.month() - 1); };
    const QStringList letters = TableWinTexts::yearLetter(lang).split(u'*');
    const int k = returnLetter(QString::number(row.year));
    return { number(row.year), letters.value(k), date(row.ashWednesday), date(row.easter), date(row.ascension),
        date(row.pentecost), date(row.resumeOrdinary), number(row.resumeWeek), date(row.adventSunday),
        letters.value((k + 1) % 3) };
}

} // namespace YearTable
