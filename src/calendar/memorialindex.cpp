#include "memorialindex.h"

#include "text/localization.h"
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
    const QString titles
        = Localization::lookup(QStringLiteral("Module1.kMemoriesAll"), QString(), QStringLiteral("it"));
    return titles.isEmpty() ? QStringList() : TextUtil::lines(titles);
}

} // namespace

MemorialIndex massMemorialIndex()
{
    return { massMemorialDateKeys(), memorialIdentityLines() };
}

} // namespace Module1
