#pragma once

#include <QDate>
#include <QDateTime>
#include <compare>

// A calendar day with the liturgical conventions: weekday 1 = Sunday ...
// 7 = Saturday, and day or month numbers outside their range carry into the
// neighbouring months and years (LitDate(2025, 3, 0) is 28 February 2025).
// Built from year, month and day together, never field by field.
class LitDate
{
public:
    LitDate() = default;
    LitDate(int year, int month, int day);
    static LitDate fromQDate(const QDate &date);
    static LitDate fromDateTime(const QDateTime &moment);

    bool isValid() const { return m_date.isValid(); }
    QDate toQDate() const { return m_date; }

    int year() const { return m_date.year(); }
    int month() const { return m_date.month(); }
    int day() const { return m_date.day(); }
    // 1 = Sunday ... 7 = Saturday.
    int dayOfWeek() const;
    int dayOfYear() const { return m_date.dayOfYear(); }

    LitDate addDays(qint64 days) const;
    qint64 daysTo(const LitDate &other) const { return m_date.daysTo(other.m_date); }

    friend bool operator==(const LitDate &a, const LitDate &b) { return a.m_date == b.m_date; }
    friend std::strong_ordering operator<=>(const LitDate &a, const LitDate &b)
    {
        return a.m_date.toJulianDay() <=> b.m_date.toJulianDay();
    }

private:
    explicit LitDate(const QDate &date)
        : m_date(date)
    { }
    QDate m_date;
};
