/*
 * Reads the flag tables from the application's resources as UTF-8 text.
 */
#include "flagtables.h"

#include <QFile>

namespace FlagTables {

namespace {

QString readTable(const QString &path)
{
    QFile file(path);
    // A missing or unreadable table gives a null string instead of an error.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString feastsFlagTable()
{
    return readTable(QStringLiteral(":/tables/flags/feasts_flags.txt"));
}

QString memorialFlagTable()
{
    return readTable(QStringLiteral(":/tables/flags/memorial_flags.txt"));
}

} // namespace FlagTables
