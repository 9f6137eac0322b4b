/*
 * Reads all ten season tables from resources on the first call and keeps them in an array indexed
 * by kind * 5 + season; a resource that fails to open leaves its slot empty.
 */
#include "masstables.h"

#include <QFile>
#include <array>

namespace MassTables {

namespace {

QString readTable(int season, int kind)
{
    static const std::array<const char *, 5> seasons = { "advent", "christmas", "lent", "easter", "ordinary" };
    static const std::array<const char *, 2> kinds = { "sunday", "weekday" };
    QFile file(
        QStringLiteral(":/tables/mass/%1-%2.txt").arg(QLatin1String(kinds[kind]), QLatin1String(seasons[season])));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString seasonTable(int season, int kind)
{
    // Read once: the lists are rebuilt from them many times.
    static const std::array<QString, 10> tables = [] {
        std::array<QString, 10> all;
        for (int i = 0; i < 10; ++i)
            all[i] = readTable(i % 5, i / 5);
        return all;
    }();
    if (season < 0 || season >= 5 || kind < 0 || kind >= 2)
        return QString();
    return tables[kind * 5 + season];
}

} // namespace MassTables
