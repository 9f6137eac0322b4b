/*
 * Builds the memorial index from two lists matched by position. The first holds each Mass memorial
 * entry's date key in table order. The second holds the lines of the Italian memorial titles,
 * fixed to one language whatever the interface shows.
 */
#include "massmemorialindex.h"

#include "mass/massfeasttables.h"
#include "text/module1texts.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace Module1 {

namespace {

QStringList massMemorialDateKeys()
{
    QStringList keys;
    for (const QString &entry : ReadingTable::entries(MassFeastTables::memorialTable()))
        keys.append(ReadingTable::keyOf(ReadingTable::lines(entry).value(0)));
    return keys;
}

QStringList memorialIdentityLines()
{
    return TextUtil::lines(kMemoriesAll(QStringLiteral("it")));
}

} // namespace

MemorialIndex massMemorialIndex()
{
    return { massMemorialDateKeys(), memorialIdentityLines() };
}

} // namespace Module1
