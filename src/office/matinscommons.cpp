// The commons of saints of the Office of Readings, read for one memorial.
#include "calendar/mainwincalendar.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "office/psalmtables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace MatinsLists {

QString returnmemoryMatinsLit(const QString &entry, const QDateTime &d, bool isFeast)
{
    const QStringList parts = linesOf(entry);
    const QString first = parts.value(0);
    const QString tag = parts.value(1).trimmed();
    const QStringList key = ReadingTable::keyOf(first).split(u'.');
    // today holds only when the key, read as day.month, names d's day and month; a key without a
    // dot never matches.
    const bool today = key.size() >= 2 && TextUtil::valInt(key.at(0)) == d.date().day()
        && TextUtil::valInt(key.at(1)) == d.date().month();
    if (today && !isFeast)
        return first + u"\n^^^\n^^^\n^^^"_s;

    for (const QString &common : ReadingTable::entries(PsalmTables::matinsCommons())) {
        const QStringList lines = linesOf(common);
        // A common is matched by its first line against the entry's trimmed second line; the lines
        // after it form the body.
        if (!TextUtil::equals(lines.value(0), tag))
            continue;
        const QStringList body = lines.mid(1);
        // The reading is the body's second-to-last line. When it contains "$", it holds variants,
        // and the one at the season index from returnLentEasterOrd is taken.
        const QString reading = body.value(body.size() - 2);
        if (!reading.contains(u'$'))
            return first + u'\n' + body.join(u'\n');
        const int season = MainWinCalendar::returnLentEasterOrd(first, d.date());
        return QStringList { first, body.value(0), body.value(1), body.value(2),
            ReadingTable::variants(reading).value(season) }
            .join(u'\n');
    }
    // With no common matching the tag, the first line is followed by four empty lines.
    return first + u"\n\n\n\n"_s;
}

} // namespace MatinsLists
