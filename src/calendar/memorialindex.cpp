/*
 * Builds the memorial index from two lists read in table order. The date keys come from a resource
 * table with its blank lines dropped. The identity lines come from the titles asked with "it". A
 * resource that fails to open gives no keys.
 */
#include "memorialindex.h"

#include "text/module1texts.h"
#include "text/textutil.h"

#include <QFile>

namespace Module1 {

namespace {

QStringList massMemorialDateKeys()
{
    QFile file(QStringLiteral(":/tables/mass_memorial_keys.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList keys = TextUtil::lines(QString::fromUtf8(file.readAll()));
    keys.removeAll(QString());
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
