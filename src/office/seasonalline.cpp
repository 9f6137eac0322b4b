// The short reading of the season's day for a celebration that has none of its
// own at an Hour ("^^^").
#include "calendar/mainwincalendar.h"
#include "office/dayhoursfill.h"
#include "office/officetables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace OfficeLists {

namespace {

// The season tables split once into entries and their lines; Ordinary Time
// without its three solemnities, so that entry 0 is the Sunday of the first week.
const QList<QStringList> &seasonEntries(int season, bool ascensionOnSunday)
{
    static const std::array<QList<QStringList>, 6> tables = [] {
        std::array<QList<QStringList>, 6> all;
        const OfficeTables::Name names[]
            = { OfficeTables::LitAdventTable, OfficeTables::LitChristmasTable, OfficeTables::LitLentTable,
                  OfficeTables::LitEasterTable, OfficeTables::LitOrdinaryTable, OfficeTables::LitEasterOptTable };
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (const QString &entry : ReadingTable::entries(OfficeTables::table(names[i])))
                all[i].append(ReadingTable::lines(entry));
        }
        all[OrdinaryTide] = all[OrdinaryTide].mid(3);
        return all;
    }();
    static const QList<QStringList> none;
    if (season == EasterTide && ascensionOnSunday)
        return tables[5];
    return season >= 0 && season <= OrdinaryTide ? tables[std::size_t(season)] : none;
}

// "২৯ ডিসেম্বর" of "29.12.]২৯ ডিসেম্বর - সাধু টমাস বেকেট, …".
QString christmasTitle(const QString &titleLine)
{
    const QString title = ReadingTable::titleOf(titleLine);
    const qsizetype dash = title.indexOf(QStringLiteral(" -"));
    return dash < 0 ? title : title.left(dash);
}

} // namespace

QString returnSeasonalLine(Fill &fill, const QString &titleLine, const QDate &d)
{
    const auto [season, week] = fill.seasonAndWeek(d);
    const QList<QStringList> &entries = seasonEntries(season, fill.ctx.options.pAscension);
    const int line = fill.ctx.hour + 1;

    if (season == ChristmasTide) {
        const QString title = christmasTitle(titleLine);
        for (const QStringList &lines : entries) {
            const QString first = lines.value(0);
            const qsizetype bracket = first.indexOf(QStringLiteral(" ("));
            if (TextUtil::equals(bracket < 0 ? first : first.left(bracket), title))
                return lines.value(line);
        }
        // A day the season's table has no entry for shows no reading, not the marker.
        return QString();
    }
    const int offset = season == LentTide ? 4 : 0;
    return entries.value(7 * week + weekdayIndex(d) + offset).value(line);
}

} // namespace OfficeLists
