/*
 * Date and key lookups over the memorial index for the user's ticked memorials. Rows of the ticked
 * list and of the index are matched by position, and a read past the end of either index list
 * gives an empty string.
 */
#include "memorialpicks.h"

#include "text/textutil.h"

namespace MemorialPicks {

namespace {

// A date key is "day.month." before any "]".
QStringList dateFields(const Module1::MemorialIndex &index, qsizetype row)
{
    // A key "2.1." splits into "2", "1" and an empty last field.
    return index.dateKeys.value(row).section(QLatin1Char(']'), 0, 0).split(QLatin1Char('.'));
}

} // namespace

bool fallsOn(const Module1::MemorialIndex &index, qsizetype row, int day, int month)
{
    const QStringList fields = dateFields(index, row);
    return fields.size() >= 2 && TextUtil::valInt(fields.at(0)) == day && TextUtil::valInt(fields.at(1)) == month;
}

qsizetype otherTickedOfDate(const Module1::MemorialIndex &index, const QList<bool> &ticked, qsizetype row)
{
    const QString date = index.dateKeys.value(row);
    // A row with no date key never matches another row.
    if (date.isEmpty())
        return -1;
    for (qsizetype i = 0; i < ticked.size(); ++i)
        if (i != row && ticked.at(i) && index.dateKeys.value(i) == date)
            return i;
    return -1;
}

QStringList keysOf(const Module1::MemorialIndex &index, const QList<bool> &ticked)
{
    QStringList keys;
    for (qsizetype i = 0; i < ticked.size(); ++i)
        if (ticked.at(i))
            keys.append(index.identityLines.value(i));
    return keys;
}

} // namespace MemorialPicks
