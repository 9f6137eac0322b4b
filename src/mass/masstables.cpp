#include "masstables.h"

#include <QFile>
#include <array>

namespace MassTables {

QString seasonTable(int season, int kind)
{
    static const std::array<const char *, 5> seasons = { "advent", "christmas", "lent", "easter", "ordinary" };
    static const std::array<const char *, 2> kinds = { "sunday", "weekday" };
    if (season < 0 || season >= int(seasons.size()) || kind < 0 || kind >= int(kinds.size()))
        return QString();
    QFile file(
        QStringLiteral(":/tables/mass/%1-%2.txt").arg(QLatin1String(kinds[kind]), QLatin1String(seasons[season])));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace MassTables
