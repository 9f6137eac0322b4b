/*
 * Shared cell writers for the Office of Readings lists: each psalm or reading cell shows the
 * display form of a reference, and its cell tag keeps the stored form. Date keys of the form
 * day.month become dates of a given year, and weekdays come from MassDays.
 */
#include "core/listmodel.h"
#include "mass/massdays.h"
#include "office/matinslists.h"
#include "text/biblereference.h"
#include "office/matinssupport.h"
#include "text/readingtable.h"
#include "text/textutil.h"

namespace MatinsLists {

QStringList linesOf(const QString &text)
{
    return TextUtil::normalizeLineEnds(text).split(u'\n');
}

void writePsalmLine(ListModel &list, int row, const QString &line, int columns, bool bangla)
{
    const QStringList psalms = ReadingTable::psalms(line);
    // A line with fewer than two psalms leaves the row untouched.
    if (psalms.size() < 2)
        return;
    for (int k = 1; k <= columns; ++k) {
        // Columns past the psalms present get an empty reference, because value() returns an empty
        // string out of range.
        const QString psalm = psalms.value(k - 1);
        list.setCell(row, k, BibleRef::displayForm(psalm, { .bangla = bangla }));
        list.setCellTag(row, k, psalm);
    }
}

void writeReading(ListModel &list, int row, int column, const QString &line, bool bangla)
{
    QStringList parts = ReadingTable::alternatives(line);
    // Only the first two alternatives are kept; the cell shows them joined by "; " and the tag
    // stores them joined by "#".
    if (parts.size() > 2)
        parts.resize(2);
    QStringList shown;
    for (const QString &part : std::as_const(parts))
        shown << BibleRef::displayForm(part, { .bangla = bangla });
    list.setCell(row, column, shown.join(QStringLiteral("; ")));
    list.setCellTag(row, column, parts.join(u'#'));
}

QDate keyDate(const QString &key, int year)
{
    const QStringList fields = key.split(u'.');
    // A key without a dot gives an invalid date. For example, "19.3" with year 2024 gives 19 March
    // 2024.
    if (fields.size() < 2)
        return {};
    return QDate(year, TextUtil::valInt(fields.at(1)), TextUtil::valInt(fields.at(0)));
}

int weekdayOf(const QDate &date)
{
    return MassDays::weekday(date);
}

} // namespace MatinsLists
