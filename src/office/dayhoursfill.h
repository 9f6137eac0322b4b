#pragma once

#include "calendar/clock.h"
#include "office/officelists.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

// The working state of one day-Hours build and the steps that fill it. The
// rows are plain values until the build ends; every access is checked, so a
// table longer than its list writes nothing past the last row.
namespace OfficeLists {

inline constexpr int kColumns = 5; // title, three psalms, short reading

class DayRows
{
public:
    struct Row
    {
        std::array<QString, kColumns> cells;
        std::array<QString, kColumns> tags;
        bool skipped = false;
    };

    int count() const { return int(m_rows.size()); }
    void append(Row row) { m_rows.push_back(std::move(row)); }
    void removeAt(int row);

    QString cell(int row, int column) const;
    QString tag(int row, int column) const;
    void set(int row, int column, const QString &text, const QString &tag);
    Row *at(int row);
    const std::vector<Row> &rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};

// One build: its context, the one moment as a clock for the calendar, the rows.
struct Fill
{
    explicit Fill(const BuildContext &context)
        : ctx(context)
        , clock(context.now)
    { }

    const BuildContext &ctx;
    FixedClock clock;
    DayRows rows;

    // The display form of a stored reference line, each worked out once per build.
    QString shown(const QString &stored);
    // The season and psalter week of a day at the build's time of day, each worked out once per build.
    std::pair<int, int> seasonAndWeek(const QDate &d);

private:
    QHash<QString, QString> m_shown;
    QHash<qint64, std::pair<int, int>> m_weeks;
};

// Weekday index: 0 Sunday to 6 Saturday.
inline int weekdayIndex(const QDate &d)
{
    return d.dayOfWeek() % 7;
}

// A day and month of a date key ("21.1." or "21.1.]…") in the given year;
// invalid when the key names no day. Row dates keep the build's time of day.
QDate keyDate(const QString &key, int year);

// ---- Psalmody lines and the one writer of psalm cells ----

// Line lineIndex (0 Lauds, 1 Midday, 2 Vespers) of the four-week psalter day
// of d, in d's season and psalter week; "" for a Saturday's Vespers.
QString psalterLine(Fill &fill, const QDate &d, int lineIndex);
// The day entry of a psalter week (0-3) and weekday (0 Sunday).
QString psalterDay(int week, int weekday);
// Part `part` (0 Terce, 1 Sext, 2 None) of a gradual psalmody set ("" standard).
QString gradualPart(const QString &code, int part);

// Writes columns 1 to 3 of row from a psalmody line: First and Second Vespers
// ("#") side by side, a "%%%" alternative as the psalter's Midday of rowDate,
// an empty or "???" alternative writes nothing.
void writePsalmodyLine(Fill &fill, int row, const QString &line, const QDate &rowDate);
// Writes a psalm entry (Lauds, Midday, Vespers) for the Hour built.
void setPsalmCells(Fill &fill, int row, const QString &entry);

// ---- Fillers of the psalm columns ----

void addMiscell(Fill &fill, const QString &table);
void addOrdinaryFeasts(Fill &fill, const QString &table);
void addKing(Fill &fill, const QString &table);
void addMiscellCommonsPs(Fill &fill, const QString &table);
void addOrdinaryWeeks(Fill &fill);
void addAdvent(Fill &fill);
void add28to30(Fill &fill);
// 2 to 12 January from one psalter week (0-3), then Epiphany and the Baptism.
void add2To5(Fill &fill, int week);
// The psalter week (0 or 1) of the days of January, by the Christmas week rule.
int christmasWeek(const QDate &today);

// ---- Rows of the lists ----

// The line that stands for a "^^^" Hour line: the same Hour's line of the
// season's day of d; "" when the season has no such day.
QString returnSeasonalLine(Fill &fill, const QString &titleLine, const QDate &d);

// The dated lists' row: its date, whether it is impeded and greyed.
struct DatedRow
{
    QDate date; // invalid for a key without a day
    bool sunday = false;
    bool impeded = false;
};
DatedRow datedRow(const Fill &fill, int row, const QString &titleLine);
bool greyed(const Fill &fill, const DatedRow &dated);
// The Vespers line of a feasts row: Second Vespers alone on the four feasts
// of the Lord that keep only it on a weekday.
QString feastVespers(const QString &line, const QDate &rowDate);
// For each memorial entry, the index of its line in the memorial titles.
std::vector<int> memorialTitleLines(const QStringList &entries);

} // namespace OfficeLists
