// The commons of saints of the day Hours and the psalms of the memorials list.
#include "office/commons.h"

#include "calendar/mainwincalendar.h"
#include "office/dayhoursfill.h"
#include "office/psalmtables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace OfficeLists {

namespace {

const QString kPsalter = QStringLiteral("^^^");

// A commons table split once: per entry its tag line and the lines after it.
using Commons = QList<QStringList>;

Commons splitCommons(const QString &table)
{
    Commons entries;
    // The text begins with "/": nothing stands before the first entry.
    const QStringList parts = TextUtil::normalizeLineEnds(table).split(u'/');
    for (qsizetype i = 1; i < parts.size(); ++i)
        entries.append(parts.at(i).split(u'\n'));
    return entries;
}

const Commons &commonsReadings()
{
    static const Commons table = splitCommons(PsalmTables::commonsReadings());
    return table;
}

const Commons &commonsPsalms()
{
    static const Commons table = splitCommons(PsalmTables::commonsPsalms());
    return table;
}

// The lines of the common whose tag is tag, letter case ignored; nothing when
// no entry has it.
std::optional<QStringList> common(const Commons &table, const QString &tag)
{
    for (const QStringList &entry : table) {
        if (TextUtil::equals(entry.value(0), tag))
            return entry.mid(1);
    }
    return std::nullopt;
}

QString withEmptyLines(const QString &head)
{
    return head + QStringLiteral("\n\n\n\n");
}

bool isToday(const QString &head, const QDate &today)
{
    const QStringList fields = ReadingTable::keyOf(head).split(u'.');
    if (fields.size() < 2)
        return true;
    return TextUtil::valInt(fields.at(0)) == today.day() && TextUtil::valInt(fields.at(1)) == today.month();
}

// The gradual psalms of a common's Midday marker for Terce or None.
QString commonGradual(const QString &marker, int littleHour)
{
    using TextUtil::contains;
    QString code;
    if (contains(marker, QStringLiteral("Xsa")))
        code = QStringLiteral("Xsa");
    else if (contains(marker, QStringLiteral("A")))
        code = QStringLiteral("A");
    else if (contains(marker, QStringLiteral("M")))
        code = QStringLiteral("M");
    return gradualPart(code, littleHour);
}

} // namespace

QString returnmemoryReadings(const QString &entry, const QDateTime &d, bool isFeast)
{
    const QStringList elements = TextUtil::lines(entry);
    const QString head = elements.value(0);
    const QString tag = elements.value(1).trimmed();
    const std::optional<QStringList> found = tag.isEmpty() ? std::nullopt : common(commonsReadings(), tag);
    if (!found || found->isEmpty())
        return withEmptyLines(head);

    QStringList lines = *found;
    const int variant = MainWinCalendar::returnLentEasterOrd(head, d.date());
    for (int i = 0; i < 3 && i < lines.size(); ++i) {
        if (lines.at(i).contains(u'$'))
            lines[i] = ReadingTable::variants(lines.at(i)).value(variant);
    }
    if (!isFeast && lines.size() > 1)
        lines[1] = kPsalter;
    return head + u'\n' + lines.join(u'\n');
}

QString returnmemoryPsalms(const QString &entry, const QDate &today, bool isFeast)
{
    const QStringList elements = TextUtil::lines(entry);
    const QString head = elements.value(0);
    if (!isFeast && isToday(head, today))
        return head + QStringLiteral("\n^^^\n^^^\n^^^");
    const QString tag = elements.value(1).trimmed();
    const std::optional<QStringList> found = tag.isEmpty() ? std::nullopt : common(commonsPsalms(), tag);
    if (!found || found->isEmpty())
        return withEmptyLines(head);
    return head + u'\n' + found->join(u'\n');
}

void addMiscellCommonsPs(Fill &fill, const QString &table)
{
    static const QStringList octave = TextUtil::lines(PsalmTables::christmasOctavePsalmody());
    const QStringList entries = ReadingTable::entries(table);
    const int hour = fill.ctx.hour;
    // Every row that has an entry, the last one (31 December) included.
    for (int i = 0; i < fill.rows.count() && i < entries.size(); ++i) {
        QStringList lines = TextUtil::lines(entries.at(i));
        if (lines.size() == 3)
            lines = TextUtil::lines(returnmemoryPsalms(entries.at(i), fill.ctx.now.date(), fill.ctx.isFeast));
        QString line = lines.value(hour + 1);
        QDate rowDate = keyDate(lines.value(0), fill.ctx.now.date().year());
        if (!rowDate.isValid())
            rowDate = fill.ctx.now.date();

        if (line == kPsalter) {
            line = psalterLine(fill, rowDate, hour);
            if (rowDate.month() == 12 && rowDate.day() > 28 && hour != LittleHours)
                line = octave.value(hour == Lauds ? 0 : 1);
        }
        if (line.contains(QStringLiteral("%%%"))) {
            if (fill.ctx.options.pComplementPs && fill.ctx.littleHour != 1)
                line = commonGradual(line, fill.ctx.littleHour);
            else
                line = psalterLine(fill, rowDate, 1);
        }
        // The shared writer: a Sunday's psalter Vespers shows First and Second Vespers side by side.
        writePsalmodyLine(fill, i, line, rowDate);
    }
}

} // namespace OfficeLists
