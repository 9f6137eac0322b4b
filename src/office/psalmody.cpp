// The rows of one build, the psalter lookup, the gradual psalmody and the one
// way a psalmody line is written into a row's psalm cells.
#include "calendar/dayseason.h"
#include "office/dayhoursfill.h"
#include "office/psalmtables.h"
#include "text/biblereference.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace OfficeLists {

namespace {

// Marks a line with no psalmody; writePsalmodyLine skips it, so the row's psalm cells keep what
// they held.
const QString kNothing = QStringLiteral("???");

// Every DayRows accessor checks through here, so an index outside the list or past kColumns reads
// as an empty string and a write to it is dropped.
bool validCell(int row, int column, int rows)
{
    return row >= 0 && row < rows && column >= 0 && column < kColumns;
}

// The psalter split once: four weeks of seven day entries.
const QList<QStringList> &psalterWeeks()
{
    // Split once, on first use, into weeks and then day entries; psalterDay indexes it by week and
    // by weekday with Sunday first.
    static const QList<QStringList> weeks = [] {
        QList<QStringList> all;
        for (const QString &week : ReadingTable::weeks(PsalmTables::fourWeekPsalter()))
            all.append(ReadingTable::entries(week));
        return all;
    }();
    return weeks;
}

// The psalter's day entries split once into their lines.
const QList<QList<QStringList>> &psalterLines()
{
    static const QList<QList<QStringList>> weeks = [] {
        QList<QList<QStringList>> all;
        for (const QStringList &week : psalterWeeks()) {
            QList<QStringList> days;
            for (const QString &day : week)
                days.append(ReadingTable::lines(day));
            all.append(days);
        }
        return all;
    }();
    return weeks;
}

// The Hour's line of a psalm entry; at the little Hours the part of the Hour
// shown, or its gradual psalms when they are wanted and the line has no parts.
QString hourLine(const Fill &fill, const QString &entry)
{
    const QStringList lines = ReadingTable::lines(entry);
    switch (fill.ctx.hour) {
    case Lauds:
        return lines.value(0);
    case LittleHours: {
        const QString midday = lines.value(1);
        if (midday.contains(u'#'))
            return TextUtil::nthField(midday, QStringLiteral("#"), fill.ctx.littleHour + 1);
        // With the gradual option on, every little Hour but littleHour 1 takes the standard
        // gradual set; a line split by "#" wins over the option.
        if (fill.ctx.options.pComplementPs && fill.ctx.littleHour != 1)
            return gradualPart(QString(), fill.ctx.littleHour);
        return midday;
    }
    default:
        return lines.value(2);
    }
}

} // namespace

void DayRows::removeAt(int row)
{
    if (row >= 0 && row < count())
        m_rows.erase(m_rows.begin() + row);
}

QString DayRows::cell(int row, int column) const
{
    return validCell(row, column, count()) ? m_rows[std::size_t(row)].cells[std::size_t(column)] : QString();
}

QString DayRows::tag(int row, int column) const
{
    return validCell(row, column, count()) ? m_rows[std::size_t(row)].tags[std::size_t(column)] : QString();
}

void DayRows::set(int row, int column, const QString &text, const QString &tag)
{
    if (!validCell(row, column, count()))
        return;
    Row &r = m_rows[std::size_t(row)];
    r.cells[std::size_t(column)] = text;
    r.tags[std::size_t(column)] = tag;
}

DayRows::Row *DayRows::at(int row)
{
    return row >= 0 && row < count() ? &m_rows[std::size_t(row)] : nullptr;
}

QDate keyDate(const QString &key, int year)
{
    // A key such as "20.5" splits into day 20 and month 5; with fewer than two fields the date is
    // invalid, which addMiscell reads as keeping the previous row's date.
    const QStringList fields = ReadingTable::keyOf(key).split(u'.');
    if (fields.size() < 2)
        return {};
    // Day and month together: set one after the other, the 31st would carry into the wrong month.
    return QDate(year, TextUtil::valInt(fields.at(1)), TextUtil::valInt(fields.at(0)));
}

QString psalterDay(int week, int weekday)
{
    // value() turns a week or weekday past the table's end into an empty entry, so no psalms are
    // written for it.
    return psalterWeeks().value(week).value(weekday);
}

QString Fill::shown(const QString &stored)
{
    // Display forms are cached per stored reference for the Fill's life, so a psalm repeated over
    // many rows is converted once; the Bangla flag is read only at the first insertion.
    auto it = m_shown.constFind(stored);
    if (it == m_shown.cend())
        it = m_shown.insert(stored, BibleRef::displayForm(stored, { .bangla = ctx.bangla() }));
    return *it;
}

std::pair<int, int> Fill::seasonAndWeek(const QDate &d)
{
    // Cached by Julian day and computed with the time of ctx.now rather than midnight; later calls
    // for the same date reuse that pair.
    const qint64 day = d.toJulianDay();
    auto it = m_weeks.constFind(day);
    if (it == m_weeks.cend()) {
        const QTime time = ctx.now.time();
        const int season = DaySeason::season(d, time, clock);
        it = m_weeks.insert(day, { season, DaySeason::week(season, d, time, true, clock) });
    }
    return *it;
}

QString psalterLine(Fill &fill, const QDate &d, int lineIndex)
{
    const int week = fill.seasonAndWeek(d).second;
    return psalterLines().value(week).value(weekdayIndex(d)).value(lineIndex);
}

QString gradualPart(const QString &code, int part)
{
    return PsalmTables::complementaryPsalmody(code).split(u'#').value(part);
}

void writePsalmodyLine(Fill &fill, int row, const QString &line, const QDate &rowDate)
{
    // A "#" line holds alternatives and only the first two are kept: for "A#B" each column reads
    // "a / b" with the tag "a#b", where a and b are the psalms of that column.
    QStringList alternatives { line };
    if (line.contains(u'#'))
        alternatives = line.split(u'#').mid(0, 2);
    for (qsizetype k = 0; k < alternatives.size(); ++k) {
        QString alternative = alternatives.at(k);
        if (alternative.contains(QStringLiteral("%%%")))
            alternative = psalterLine(fill, rowDate, 1);
        // If the first alternative is skipped, the second is still appended to the cell's earlier
        // text.
        if (alternative.isEmpty() || alternative == kNothing)
            continue;
        const QStringList psalms = ReadingTable::psalms(alternative);
        // A line with fewer than three psalms writes empty text and tag into the remaining
        // columns.
        for (int j = 1; j <= 3; ++j) {
            const QString psalm = psalms.value(j - 1);
            const QString text = fill.shown(psalm);
            if (k == 0)
                fill.rows.set(row, j, text, psalm);
            else
                fill.rows.set(row, j, fill.rows.cell(row, j) + QStringLiteral(" / ") + text,
                    fill.rows.tag(row, j) + u'#' + psalm);
        }
    }
}

void setPsalmCells(Fill &fill, int row, const QString &entry)
{
    writePsalmodyLine(fill, row, hourLine(fill, entry), fill.ctx.now.date());
}

} // namespace OfficeLists
