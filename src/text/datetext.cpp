/*
 * Formats a liturgical date for display: Bengali digits and Bangla names in Bangla mode. Otherwise
 * it uses the interface names, with day and month in the order of the locale's short date format.
 */
#include "datetext.h"

#include "module1texts.h"
#include "script.h"
#include "textutil.h"

namespace Module1 {

QString returnWeekShort(int n, bool bangla)
{
    const QString lang = bangla ? QStringLiteral("bn") : QString();
    // Takes the nth "*"-separated short weekday name and appends ", " for the date that follows.
    return TextUtil::nthField(kShortWeekDays(lang), QStringLiteral("*"), n) + QStringLiteral(", ");
}

bool isDayFirst(const QString &shortDateFormat)
{
    bool quoted = false;
    for (qsizetype i = 0; i < shortDateFormat.size(); ++i) {
        const QChar c = shortDateFormat.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // The first unquoted y, M or d decides the order: "M/d/yy" gives false and "dd.MM.yy"
        // gives true. Year-first patterns, and patterns with none of the three, count as day
        // first.
        if (c == u'y')
            return true;
        if (c == u'M')
            return false;
        if (c == u'd') // "ddd" and "dddd" are weekday names
            return !shortDateFormat.mid(i).startsWith(QStringLiteral("ddd"));
    }
    return true;
}

QString returnBanglaDate(const LitDate &d, bool bangla, const QLocale &locale)
{
    const QString dayNumber = QString::number(d.day());
    const QString year = QString::number(d.year());
    const QString star = QStringLiteral("*");
    if (bangla) {
        const QString month = TextUtil::nthField(kMonthsfull(QStringLiteral("bn")), star, d.month());
        return returnWeekShort(d.dayOfWeek(), bangla) + ReturnIndicNmb(dayNumber) + u' ' + month + u' '
            + ReturnIndicNmb(year);
    }
    const QString month = TextUtil::nthField(kMonthsfull(QString()), star, d.month());
    const QString weekday = returnWeekShort(d.dayOfWeek(), bangla);
    // Italian writes the first of a month as an ordinal.
    const QString day = d.day() == 1 && kLang(QString()) == u"it" ? QStringLiteral("1°") : dayNumber;
    // Under "M/d/yyyy", day 5 comes out as the weekday, then the month, then "5", then the year.
    if (isDayFirst(locale.dateFormat(QLocale::ShortFormat)))
        return weekday + day + u' ' + month + u' ' + year;
    return weekday + month + u' ' + day + u' ' + year;
}

} // namespace Module1
