/*
 * Turns the localised calendar text into rows, one line at a time. A line of three fields becomes
 * a dated celebration. A line of six fields becomes a note through addNote. Any other line becomes
 * an empty row, so rows match lines except where a note's "//" adds one. isSolemnityOrFeast tests
 * a rank by substring and plays no part in the parsing.
 */
#include "generalcalendar.h"

#include <QRegularExpression>
#include <QStringList>

namespace GeneralCalendar {

namespace {

// Appends one or two note rows, and with a single "//" only the second row carries the rank:
// "A//B" with rank "r" gives row A without a rank, then row B with rank "r".
void addNote(QList<Row> &rows, const QString &note, const QString &rank)
{
    const QStringList parts = note.split(QStringLiteral("//"));
    Row first;
    first.note = true;
    if (parts.size() == 1) {
        first.event = note;
    } else if (parts.size() == 2) {
        first.event = parts.at(0);
        rows.append(first);
        first = Row();
        first.note = true;
        first.event = parts.at(1);
    }
    // More than one "//" is outside the format: the row keeps only the rank.
    first.rank = rank;
    rows.append(first);
}

} // namespace

QList<Row> rows(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QList<Row> all;
    for (const QString &line : text.split(lineEnd)) {
        const QStringList fields = line.split(u'*');
        if (fields.size() == 3) {
            Row row;
            const QStringList day = fields.at(0).split(u'#');
            if (day.size() > 1) {
                row.month = day.at(0);
                row.day = day.at(1);
            } else {
                row.day = fields.at(0);
            }
            row.event = fields.at(1);
            row.rank = fields.at(2);
            all.append(row);
        } else if (fields.size() == 6) {
            addNote(all, fields.at(4), fields.at(5));
        } else {
            // A blank line also lands here, since splitting it on '*' gives one field.
            all.append(Row());
        }
    }
    return all;
}

bool isSolemnityOrFeast(const QString &rank)
{
    // These are substring tests, so any rank holding "fe" in any case, such as "Feast", qualifies.
    return rank.contains(QStringLiteral("sole"), Qt::CaseInsensitive)
        || rank.contains(QStringLiteral("fe"), Qt::CaseInsensitive) || rank.contains(QStringLiteral("পর্ব"));
}

} // namespace GeneralCalendar
