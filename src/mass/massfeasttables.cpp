/*
 * Loads the three Mass tables of saints from Qt resources as UTF-8 text, each read once on its
 * first call and kept in a static; a file that fails to open gives an empty string from then on.
 */
#include "massfeasttables.h"

#include <QFile>

namespace MassFeastTables {

namespace {

QString resource(const char *name)
{
    QFile file(QStringLiteral(":/tables/mass/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString feastsTableFull()
{
    static const QString table = resource("feasts_full.txt");
    return table;
}

QString feastsTablePartial()
{
    static const QString table = resource("feasts_partial.txt");
    return table;
}

QString memorialTable()
{
    static const QString table = resource("memorials.txt");
    return table;
}

} // namespace MassFeastTables
