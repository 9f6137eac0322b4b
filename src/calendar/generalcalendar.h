#pragma once

#include <QList>
#include <QString>

// The rows of the General Roman Calendar, read from its localised text.
namespace GeneralCalendar {

struct Row
{
    QString month; // on the row of a month's first day only
    QString day;
    QString event;
    QString rank;
    bool note = false; // a note on movable celebrations
};

// One row per line ("day*title*rank", "Month#day*title*rank"); a line of six
// fields is a note (its fifth field, with its rank in the sixth) that "//"
// splits over two rows; any other line is an empty row. Line ends of any kind.
QList<Row> rows(const QString &text);

// A rank of a solemnity or a feast, in any of the calendar's languages.
bool isSolemnityOrFeast(const QString &rank);

} // namespace GeneralCalendar
