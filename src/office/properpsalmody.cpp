// The psalms of the lists whose psalmody is proper to the season or the
// celebration: one table entry per row, with the markers of the psalter and
// of the gradual psalmody; and the feasts of the Lord in Ordinary Time.
#include "office/dayhoursfill.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace OfficeLists {

namespace {

const QString kPsalter = QStringLiteral("^^^");

// A key written with a month word ("20 May") read as a number key ("20.5").
QString withMonthNumbers(QString key)
{
    using TextUtil::contains;
    using TextUtil::replaceFirst;
    if (contains(key, QStringLiteral("may")) || contains(key, QStringLiteral("maggio"))
        || contains(key, QStringLiteral("মে"))) {
        key = replaceFirst(key, QStringLiteral(" may"), QStringLiteral(".5"));
        key = replaceFirst(key, QStringLiteral(" maggio"), QStringLiteral(".5"));
        key = replaceFirst(key, QStringLiteral(" মে"), QStringLiteral(".5"));
    }
    if (contains(key, QStringLiteral(" june")) || contains(key, QStringLiteral(" giugno"))
        || contains(key, QStringLiteral(" জুন"))) {
        key = replaceFirst(key, QStringLiteral(" june"), QStringLiteral(".6"));
        key = replaceFirst(key, QStringLiteral(" giugno"), QStringLiteral(".6"));
        key = replaceFirst(key, QStringLiteral(" জুন"), QStringLiteral(".6"));
    }
    return key;
}

// The Midday line for the little Hour shown: its own part, the gradual psalms
// of its code when they are wanted, or the line with its marker.
QString middayLine(Fill &fill, const QString &line, const QDate &rowDate)
{
    const int hour = fill.ctx.littleHour;
    if (line.contains(u'#'))
        return TextUtil::nthField(line, QStringLiteral("#"), hour + 1);
    if (!fill.ctx.options.pComplementPs)
        return line;
    using TextUtil::contains;
    if (hour == 1)
        return contains(line, QStringLiteral("Xst")) ? gradualPart(QStringLiteral("Xst"), 1) : line;
    // "Xsa" first: ignoring case it also holds an "A".
    if (contains(line, QStringLiteral("Xsa")))
        return gradualPart(QStringLiteral("Xsa"), hour);
    if (contains(line, QStringLiteral("A")))
        return gradualPart(QStringLiteral("A"), hour);
    if (contains(line, QStringLiteral("M")))
        return gradualPart(QStringLiteral("M"), hour);
    if (contains(line, QStringLiteral("Xst"))) // the psalter's psalms stay at Terce
        return hour == 0 ? psalterLine(fill, rowDate, 1) : gradualPart(QStringLiteral("Xst"), hour);
    return gradualPart(QString(), hour);
}

} // namespace

void addMiscell(Fill &fill, const QString &table)
{
    const QStringList entries = ReadingTable::entries(table);
    QDate rowDate = fill.ctx.now.date();
    for (int m = 0; m < entries.size(); ++m) {
        QString key = ReadingTable::keyOf(fill.rows.tag(m, 0));
        if (fill.ctx.list == FeastsList)
            key = withMonthNumbers(key);
        // A row without a day keeps the date of the row before.
        if (const QDate keyed = keyDate(key, rowDate.year()); keyed.isValid())
            rowDate = keyed;

        const QString &entry = entries.at(m);
        if (entry.isEmpty())
            continue;
        const QStringList lines = ReadingTable::lines(entry);
        QString line;
        switch (fill.ctx.hour) {
        case Lauds:
            line = lines.value(0);
            if (line == kPsalter)
                line = psalterLine(fill, rowDate, 0);
            break;
        case LittleHours:
            line = middayLine(fill, lines.value(1), rowDate);
            break;
        default:
            line = lines.value(2);
            if (line == kPsalter) {
                if (weekdayIndex(rowDate) == 6) {
                    // Saturday evening belongs to Sunday: no Vespers at all.
                    line = QStringLiteral("???");
                    fill.rows.set(m, 4, QString(), QString());
                } else {
                    line = psalterLine(fill, rowDate, 2);
                }
            } else if (fill.ctx.list == FeastsList) {
                line = feastVespers(line, rowDate);
            }
            break;
        }
        writePsalmodyLine(fill, m, line, rowDate);
    }
}

void addOrdinaryFeasts(Fill &fill, const QString &table)
{
    const QStringList entries = ReadingTable::entries(table);
    for (int row = 0; row < 3; ++row) {
        if (!entries.value(row).isEmpty())
            setPsalmCells(fill, row, entries.value(row));
    }
}

void addKing(Fill &fill, const QString &table)
{
    const int row = fill.rows.count() - 7;
    if (!table.isEmpty())
        setPsalmCells(fill, row, table);
}

} // namespace OfficeLists
