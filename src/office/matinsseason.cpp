/*
 * Builds the Office of Readings list of one season, numbered 0 to 4. Each table entry gives a
 * row's title, key and reading of the chosen year, and addPsalmsMatins then writes the season's
 * psalms. Rows are first laid out in table order in a private work model, so the fillers can
 * address fixed row numbers. arrangement then gives the final row order and the rows that carry
 * week numbers, and copyInto rebuilds the target list in one batch.
 */
#include "core/listmodel.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "office/psalmtables.h"
#include "text/readingtable.h"
#include "text/textutil.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace MatinsLists {

namespace {

// The entry count each season's table must have, indexed by season number.
constexpr std::array<int, 5> kSeasonRows = { 29, 21, 46, 50, 241 };
// The row of the first Sunday of Ordinary Time, which has no reading of its own.
constexpr int kOrdinaryFirstSunday = 3;

// Other titles lose a " 0:" marker. Bangla titles come from the entry's first line: "*০:" becomes
// "*", the first "*" becomes a space, and text up to the first "]" is cut off.
QString titleCell(const QString &line0, const QString &title, bool bangla)
{
    if (!bangla)
        return TextUtil::replaceFirst(title, u" 0:"_s, u" "_s);
    QString shown = TextUtil::replaceFirst(line0, u"*০:"_s, u"*"_s);
    shown = TextUtil::replaceFirst(shown, u"*"_s, u" "_s);
    return shown.contains(u']') ? shown.section(u']', 1) : shown;
}

// The rows of the finished list in the order of the laid-out ones, and the
// rows that carry a week tag. Ordinary Time loses its first Sunday and ends
// with its three solemnities; the week tags stand on the Monday of each week.
struct Arrangement
{
    std::vector<int> order;
    std::vector<int> weekRows;
};

// Order keeps every row except row 3 of season 4. Week rows sit at every seventh position of that
// order from start, taken before the rotation. Example: Ordinary Time's 241 rows give 240 in
// order, and positions 3, 10, …, 234 are rows 4, 11, …, 235, which makes 34 week rows. Rotating by
// three then moves rows 0 to 2 to the end.
Arrangement arrangement(int season, int rows)
{
    Arrangement a;
    for (int r = 0; r < rows; ++r) {
        if (season != 4 || r != kOrdinaryFirstSunday)
            a.order.push_back(r);
    }
    const int start = season == 2 ? 4 : season == 4 ? 3 : 0;
    for (std::size_t at = std::size_t(start); at < a.order.size(); at += 7)
        a.weekRows.push_back(a.order.at(at));
    if (season == 4 && a.order.size() > 3)
        std::rotate(a.order.begin(), a.order.begin() + 3, a.order.end());
    return a;
}

// Only valid tags are copied, so untagged work cells stay untagged.
void copyInto(ListModel &list, const ListModel &work, const std::vector<int> &order)
{
    const ListModel::Batch batch(list);
    list.removeAllRows();
    list.setColumnCount(5);
    list.setColumnWidths(u"20%"_s);
    for (const int from : order) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << work.cell(from, c);
        list.addRow(cells);
        const int r = list.rowCount() - 1;
        for (int c = 0; c < 5; ++c) {
            const QVariant tag = work.cellTag(from, c);
            if (tag.isValid())
                list.setCellTag(r, c, tag);
        }
    }
}

// Thirty-four weeks cycle through four psalter blocks and fill rows 3 + 7j + d. For example, j = 5
// uses block 1 for rows 38 to 44. Row 3 is later dropped by arrangement.
void addOrdinaryWeeks(ListModel &list, bool bangla)
{
    const QStringList blocks = ReadingTable::weeks(PsalmTables::ordinaryMatinsPsalter());
    for (int j = 0; j < 34; ++j) {
        const QStringList days = linesOf(blocks.value(j % 4));
        for (int d = 0; d < 7; ++d)
            writePsalmLine(list, kOrdinaryFirstSunday + 7 * j + d, days.value(d), 3, bangla);
    }
}

} // namespace

bool populateMatins(ListModel &list, int season, const QString &table, const QString &titles, const BuildContext &ctx)
{
    // Any failure here returns before the target list is touched.
    if (season < 0 || season > 4)
        return false;
    const int rows = kSeasonRows.at(std::size_t(season));
    const QStringList entries = ReadingTable::entries(table);
    const QStringList titleLines = linesOf(titles);
    if (entries.size() != rows || titleLines.size() < rows)
        return false;

    // The fillers write to fixed table-order rows, so they work on this copy rather than on the
    // target.
    ListModel work;
    work.setColumnCount(5);
    for (int i = 0; i < rows; ++i) {
        const QStringList lines = ReadingTable::lines(entries.at(i));
        const QString line0 = lines.value(0);
        work.addRow({ QString() });
        work.setCell(i, 0, titleCell(line0, titleLines.at(i), ctx.bangla()));
        work.setCellTag(i, 0, ReadingTable::keyOf(line0));
        writeReading(work, i, 4, lines.value(ctx.evenYear ? 2 : 1), ctx.bangla());
    }
    // This runs after every row's reading exists, since it copies from a dated row.
    if (season == 1)
        AddSecondWeekreading(work, ctx.now);
    addPsalmsMatins(work, season, ctx);

    const Arrangement a = arrangement(season, rows);
    int week = 1;
    // Week numbers from 1 replace the key tag in column 0 of each week row.
    for (const int r : a.weekRows)
        work.setCellTag(r, 0, QString::number(week++));
    copyInto(list, work, a.order);
    return true;
}

void addPsalmsMatins(ListModel &list, int season, const BuildContext &ctx)
{
    switch (season) {
    case 0:
        AddMiscellMatins(list, PsalmTables::adventMatinsPsalms(), false, ctx.bangla());
        AddAdventMatins(list, PsalmTables::seasonMatinsPsalter(), ctx.now, ctx.bangla());
        break;
    case 1: {
        AddMiscellMatins(list, PsalmTables::christmasMatinsPsalms(), false, ctx.bangla());
        const QStringList weeks = ReadingTable::weeks(PsalmTables::seasonMatinsPsalter());
        // The Christmas psalter week of now's year picks which week block 2 to 12 January use.
        add2To5matins(list, weeks.value(christmasPsalterWeek(ctx.now)), false, ctx.now, ctx.bangla());
        break;
    }
    case 2:
        AddMiscellMatins(list, PsalmTables::lentMatinsPsalms(), false, ctx.bangla());
        break;
    case 3:
        AddMiscellMatins(list,
            ctx.options.pAscension ? PsalmTables::easterMatinsPsalmsOpt() : PsalmTables::easterMatinsPsalms(), true,
            ctx.bangla());
        break;
    case 4:
        // Rows 0 to 2 take the feasts' psalms, the weeks follow from row 3, and the King's line
        // goes into the seventh row from the end.
        AddOrdinaryFeastsMatins(list, PsalmTables::ordinaryFeastsMatinsPsalms(), ctx.bangla());
        addOrdinaryWeeks(list, ctx.bangla());
        addKingMatins(list, PsalmTables::kingMatinsPsalms(), ctx.bangla());
        break;
    default:
        break;
    }
}

void AddMiscellMatins(ListModel &list, const QString &table, bool easterList, bool bangla)
{
    const QStringList lines = linesOf(table);
    for (int i = 0; i < lines.size(); ++i) {
        // An empty line leaves its row without psalms.
        if (!lines.at(i).isEmpty())
            writePsalmLine(list, i, lines.at(i), easterList && i == 0 ? 4 : 3, bangla);
    }
}

} // namespace MatinsLists
