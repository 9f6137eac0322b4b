/*
 * Loads the fifteen Office reading tables from Qt resources, each named by the entry of kFiles at
 * its index. The order of kFiles must follow the Name enumeration.
 */
#include "officetables.h"

#include <QFile>
#include <array>

namespace OfficeTables {

namespace {

constexpr std::array<const char *, kTableCount> kFiles = {
    "lit-advent",
    "lit-christmas",
    "lit-lent",
    "lit-easter",
    "lit-easteropt",
    "lit-ordinary",
    "matins-advent",
    "matins-christmas",
    "matins-lent",
    "matins-easter",
    "matins-easteropt",
    "matins-ordinary",
    "lit-feasts",
    "matins-feasts",
    "lit-memorials",
};

QString readTable(int index)
{
    // A file that cannot be opened gives an empty table, not an error.
    QFile file(QStringLiteral(":/tables/office/%1.txt").arg(QLatin1String(kFiles[index])));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString table(Name name)
{
    // Read once: the lists are rebuilt from them many times.
    static const std::array<QString, kTableCount> tables = [] {
        // All fifteen files are read on the first call, whichever table is asked for.
        std::array<QString, kTableCount> all;
        for (int i = 0; i < kTableCount; ++i)
            all[i] = readTable(i);
        return all;
    }();
    const int index = static_cast<int>(name);
    // The range check guards a cast value outside the enumeration from indexing past the array.
    return index >= 0 && index < kTableCount ? tables[index] : QString();
}

} // namespace OfficeTables
