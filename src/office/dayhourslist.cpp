// The day-Hours list: its rows with titles and short readings, the psalms of
// each list, the Ordinary Time rows rearranged and the week counters.
#include "calendar/mainwincalendar.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "mass/masslists.h"
#include "office/commons.h"
#include "office/dayhoursfill.h"
#include "office/officelists.h"
#include "office/psalmtables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace OfficeLists {

namespace {

// Seasons are tested as a range from AdventList to OrdinaryList, so any list constant placed
// between them counts too; the two dated lists are added by name.
bool isDayHoursList(int list)
{
    return (list >= AdventList && list <= OrdinaryList) || list == FeastsList || list == MemorialsList;
}

bool isDated(int list)
{
    return list == FeastsList || list == MemorialsList;
}

// The title a row shows: the table's Bangla title without its key, or the
// title line of the interface language.
QString rowTitle(const Fill &fill, const QString &line0, const QString &titleLine)
{
    if (!fill.ctx.bangla())
        return TextUtil::replaceFirst(titleLine, QStringLiteral(" 0:"), QStringLiteral(" "));
    // The Bangla title first drops a Bangla zero after "*", then turns the first remaining "*"
    // into a space: "A*০:B" becomes "A*B", then "A B".
    QString title = TextUtil::replaceFirst(line0, QStringLiteral("*০:"), QStringLiteral("*"));
    title = TextUtil::replaceFirst(title, QStringLiteral("*"), QStringLiteral(" "));
    // A "]" separates the key from the title, so only the text between the first and second "]" is
    // kept; with no "]" the whole title stays.
    return title.contains(u']') ? title.section(u']', 1, 1) : title;
}

// The short reading of the Hour: Terce, Sext or None of a little-Hours line,
// and at most two alternatives (First and Second Vespers).
void setReading(Fill &fill, DayRows::Row &row, QString line, const QDate &rowDate)
{
    // A little-Hours line split by "#" gives one field per little Hour, and field littleHour + 1
    // is taken.
    if (fill.ctx.hour == LittleHours && line.contains(u'#'))
        line = TextUtil::nthField(line, QStringLiteral("#"), fill.ctx.littleHour + 1);
    else if (fill.ctx.hour == Vespers && fill.ctx.list == FeastsList)
        line = feastVespers(line, rowDate);
    // Only the first two "#" fields are kept, so "a#b#c" is stored as "a#b". The tag keeps the
    // stored form and the cell its display form, which Fill::shown works out once per build.
    const QString stored = line.split(u'#').mid(0, 2).join(u'#');
    row.cells[4] = fill.shown(stored);
    row.tags[4] = stored;
}

// Builds one row per table entry with its title, key tag, skip mark and short reading; the psalm
// columns stay empty for addPsalms.
void addRows(Fill &fill, const QString &table, const QString &titles)
{
    const QStringList entries = ReadingTable::entries(table);
    const QStringList titleLines = TextUtil::normalizeLineEnds(titles).split(u'\n');
    const bool dated = isDated(fill.ctx.list);
    const bool memorials = fill.ctx.list == MemorialsList;
    const std::vector<int> titleIndex = memorials ? memorialTitleLines(entries) : std::vector<int>();

    for (int i = 0; i < entries.size(); ++i) {
        QStringList lines = ReadingTable::lines(entries.at(i));
        // A three-line memorial entry holds only its key, common tag and an empty line, so it is
        // expanded into its common's Hour lines first.
        if (memorials && lines.size() == 3)
            lines = ReadingTable::lines(returnmemoryReadings(entries.at(i), fill.ctx.now, fill.ctx.isFeast));
        const QString line0 = lines.value(0);
        // Undated lists, and keys without a day, fall back to the build's date for seasonal lines
        // and readings.
        const DatedRow datedRowOf = dated ? datedRow(fill, i, line0) : DatedRow();
        const QDate rowDate = datedRowOf.date.isValid() ? datedRowOf.date : fill.ctx.now.date();
        QString line = lines.value(fill.ctx.hour + 1);
        if (ReadingTable::takesSeasonalLine(line))
            line = returnSeasonalLine(fill, line0, rowDate);

        DayRows::Row row;
        // Memorial rows take their title from the line matched by date key. An entry without a
        // match gets -1, for which value() gives an empty title.
        const int title = memorials ? titleIndex[std::size_t(i)] : i;
        row.cells[0] = rowTitle(fill, line0, titleLines.value(title));
        row.tags[0] = ReadingTable::keyOf(line0);
        // Browsing leaves every row unmarked; otherwise a dated row greyed this year is marked
        // skipped.
        row.skipped = dated && !fill.ctx.browse && greyed(fill, datedRowOf);
        setReading(fill, row, line, rowDate);
        fill.rows.append(std::move(row));
    }
}

// Runs after every row exists, since the fillers write columns 1 to 3 into rows by index.
void addPsalms(Fill &fill, const QString &listTable)
{
    switch (fill.ctx.list) {
    case AdventList:
        addMiscell(fill, PsalmTables::adventHoursPsalms());
        addAdvent(fill);
        break;
    case ChristmasList:
        addMiscell(fill, PsalmTables::christmasHoursPsalms());
        add28to30(fill);
        add2To5(fill, christmasWeek(fill.ctx.now.date()));
        break;
    case LentList:
        addMiscell(fill, PsalmTables::lentHoursPsalms());
        break;
    case EasterList:
        addMiscell(
            fill, fill.ctx.options.pAscension ? PsalmTables::easterHoursPsalmsOpt() : PsalmTables::easterHoursPsalms());
        break;
    case OrdinaryList:
        addOrdinaryFeasts(fill, PsalmTables::ordinaryFeastsHoursPsalms());
        addOrdinaryWeeks(fill);
        addKing(fill, PsalmTables::kingHoursPsalms());
        // Comes after all three fillers, so they write at table positions; every later row then
        // moves up by one.
        fill.rows.removeAt(3); // the Sunday of the first week is the Baptism of the Lord
        break;
    case FeastsList:
        addMiscell(fill, PsalmTables::feastsHoursPsalms());
        break;
    case MemorialsList:
        addMiscellCommonsPs(fill, listTable);
        break;
    default:
        break;
    }
}

// Ordinary Time ends with its three solemnities; every week's first row
// carries its number as the column-0 tag.
void arrangeSeason(Fill &fill)
{
    // The first three Ordinary rows are copied to the end in their order, unskipped, then removed
    // from the front.
    if (fill.ctx.list == OrdinaryList) {
        for (int r = 0; r < 3 && r < fill.rows.count(); ++r) {
            DayRows::Row moved = fill.rows.rows()[std::size_t(r)];
            moved.skipped = false;
            fill.rows.append(std::move(moved));
        }
        for (int r = 0; r < 3; ++r)
            fill.rows.removeAt(0);
    }
    int counter = 1;
    // Week numbers start at row 4 in Lent and row 0 elsewhere, one tag every seven rows: in Lent,
    // rows 4, 11 and 18 get 1, 2 and 3.
    for (int r = fill.ctx.list == LentList ? 4 : 0; r < fill.rows.count(); r += 7)
        fill.rows.at(r)->tags[0] = QString::number(counter++);
}

void writeList(ListModel &list, const Fill &fill)
{
    // The batch object is held for the whole rewrite and released on return.
    const ListModel::Batch batch(list);
    list.removeAllRows();
    list.setColumnCount(kColumns);
    // Dated lists take the Mass dated-list widths for the language; the others take the single
    // width string "20%".
    list.setColumnWidths(isDated(fill.ctx.list) ? MassLists::datedListWidths(fill.ctx.bangla()) : u"20%"_s);
    for (const DayRows::Row &row : fill.rows.rows()) {
        // Each row is added with one empty cell; then all five cells and tags are set through its
        // index.
        list.addRow({ QString() });
        const int r = list.rowCount() - 1;
        for (int c = 0; c < kColumns; ++c) {
            list.setCell(r, c, row.cells[std::size_t(c)]);
            list.setCellTag(r, c, row.tags[std::size_t(c)]);
        }
        if (row.skipped)
            list.setRowTag(r, SkippedRowTag);
    }
}

} // namespace

void buildDayHoursList(ListModel &list, const QString &table, const QString &titles, const BuildContext &ctx)
{
    // An unsupported list or Hour still reaches writeList, which clears the model, so it shows an
    // empty list.
    Fill fill(ctx);
    if (isDayHoursList(ctx.list) && ctx.hour >= Lauds && ctx.hour <= Vespers) {
        // The calendar is prepared with the build's fixed clock before any row works out a date.
        Module1::ensurePonjika(fill.clock);
        addRows(fill, table, titles);
        addPsalms(fill, table);
        // Only lists up to OrdinaryList are rearranged and numbered; the dated lists keep their
        // table order.
        if (ctx.list <= OrdinaryList)
            arrangeSeason(fill);
    }
    writeList(list, fill);
}

} // namespace OfficeLists
