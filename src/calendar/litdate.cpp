#include "litdate.h"

LitDate::LitDate(int year, int month, int day)
{
    // Carry the month first (month 13 is January of the next year), then the day.
    const int monthIndex = month - 1;
    const int yearCarry = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const int normalisedMonth = monthIndex - yearCarry * 12 + 1;
    const QDate first(year + yearCarry, normalisedMonth, 1);
    m_date = first.addDays(day - 1);
}

LitDate LitDate::fromQDate(const QDate &date)
{
    return LitDate(date);
}

LitDate LitDate::fromDateTime(const QDateTime &moment)
{
    return LitDate(moment.date());
}

int LitDate::dayOfWeek() const
{
    // QDate: Monday 1 ... Sunday 7.
    return m_date.dayOfWeek() % 7 + 1;
}

LitDate LitDate::addDays(qint64 days) const
{
    return LitDate(m_date.addDays(days));
}
