/*
 * Builds the Feasts and Solemnities list of the Mass page as a five-column model, one row per
 * feasts-table entry, after this year's movable dates replace the table's placeholders. Unless
 * browsing, entries marked for a Sunday cycle other than this year's are left out, and each kept
 * row may get a skipped tag and a link mark. Titles come from the entry line in Bangla and from
 * the English titles list by entry index otherwise. Readings the entry lacks are filled from the
 * weekday list (extra) through WeekdayLookup. Returns this year's cycle letter.
 */
#include "calendar/movablememorialdates.h"
#include "calendar/sundaycycle.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/module1options.h"
#include "mass/massdays.h"
#include "mass/massfeasttables.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "text/biblereference.h"
#include "text/mainwintexts.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace MassLists {

namespace {

// The feasts table of the options, with this year's keys and dates written
// in place of the movable celebrations' placeholders.
QString feastsTable(const Module1::Options &options)
{
    // The partial table is used while pMemoryOpt is set, otherwise the full one.
    QString table = TextUtil::normalizeLineEnds(
        options.pMemoryOpt ? MassFeastTables::feastsTablePartial() : MassFeastTables::feastsTableFull());
    // Only the first occurrence of a placeholder is replaced; a placeholder the table lacks leaves
    // it unchanged.
    auto put = [&table](const QString &placeholder, const QString &computed) {
        const qsizetype at = table.indexOf(placeholder);
        if (at >= 0)
            table.replace(at, placeholder.size(), computed);
    };
    put(u"!!!]"_s, Module1::returnMotherDate(u"!!!]"_s, true, options));
    // Each of the three cycle variants of this key gets its own computed text.
    for (const QString &key : { u"+++.A]"_s, u"+++.B]"_s, u"+++.C]"_s })
        put(key, Module1::returnXstPriestDate(key, true, options));
    put(u"???]"_s, Module1::returnImmaculateDate(u"???]"_s, true, options));
    return table;
}

QStringList feastsTitles(const Module1::Options &options)
{
    QString titles = TextUtil::normalizeLineEnds(MainWinTexts::kSolemnAll(QString()));
    if (const qsizetype at = titles.indexOf(u"!!!"_s); at >= 0)
        titles.replace(at, 3, Module1::returnMotherDate(QString(), false, options));
    titles.replace(u"+++"_s, Module1::returnXstPriestDate(QString(), false, options));
    if (const qsizetype at = titles.indexOf(u"???"_s); at >= 0)
        titles.replace(at, 3, Module1::returnImmaculateDate(QString(), false, options));
    return titles.split(u'\n');
}

// Row tag 1 when the celebration of this date is impeded or moved this year.
bool impeded(const QDate &date, const QString &line0, const Module1::Options &options)
{
    // A date that did not parse from the key is never tagged.
    if (!date.isValid())
        return false;
    // At Mass All Souls takes the place of a Sunday in Ordinary Time.
    if (MassDays::weekday(date) == MassDays::Sunday && !Module1::ReturnFeasts(QDateTime(date, QTime(0, 0)))
        && !MassDays::isDay(date, 2, 11) && !line0.contains(u"পূর্বদিন"_s)
        && !line0.contains(u"Vigil"_s, Qt::CaseInsensitive))
        return true;
    // St Joseph's own date is impeded in a year whose josephDate is not the 19th.
    if (MassDays::isDay(date, 19, 3) && Module1::josephDate.date().day() != 19)
        return true;
    if (MassDays::isDay(date, 25, 3) && Module1::annunciationDate.date().day() != 25)
        return true;
    // With pPriest off, the row on Christ the Priest's date is tagged as well.
    return !options.pPriest && date.day() == TextUtil::valInt(Module1::ChristPriestDay)
        && date.month() == TextUtil::valInt(Module1::ChristPriestMonth);
}

bool withoutLinkMark(const QString &line0)
{
    // Entries whose first line holds any of these texts get no link mark.
    return containsAny(line0,
        { u"26.1."_s, u"11.6"_s, u"পূর্বদিন"_s, u"29.7"_s, u"29.8"_s, u"15.9"_s, u"2.10"_s, u"(২য়)"_s, u"(৩য়)"_s });
}

// The weekday readings of a memorial's date: columns 1 to 3 of its row.
struct WeekdayReadings
{
    bool found = false;
    QString first, psalm, gospel;
};

// Looks up the weekday-list row for date at now's time of day; an invalid date or a row of -1
// gives found false.
WeekdayReadings weekdayReadings(WeekdayLookup &lookup, const ListModel &extra, const QDate &date, const QDateTime &now)
{
    if (!date.isValid())
        return {};
    const int row = lookup.rowOf(QDateTime(date, now.time()));
    if (row < 0)
        return {};
    return { true, extra.cellTag(row, 1).toString(), extra.cellTag(row, 2).toString(),
        extra.cellTag(row, 3).toString() };
}

} // namespace

QString buildFeastsList(ListModel &list, ListModel &extra, const BuildContext &ctx)
{
    // Held for the whole build, so the batch spans every row added below.
    const ListModel::Batch batch(list);
    // Anchors must exist before feastsTable computes the movable dates and impeded reads the moved
    // dates.
    MassDays::ensureAnchors(ctx.now);
    list.setColumnCount(5);
    list.setColumnWidths(datedListWidths(ctx.bangla()));
    const int year = ctx.now.date().year();
    const QString letter = Module1::returnLetterYear(year);
    const QString mark = cycleMark(letter);

    const QStringList entries = ReadingTable::entries(feastsTable(ctx.options));
    const QStringList titles = feastsTitles(ctx.options);
    WeekdayLookup lookup(extra, ctx.options);
    // i indexes both entries and titles, so skipping an entry keeps the two aligned.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QStringList lines = ReadingTable::lines(entries.at(i));
        // Padding to five lines lets the reading columns 1 to 4 be read without bounds checks.
        while (lines.size() < 5)
            lines.append(QString());
        const QString &line0 = lines.at(0);
        // When this year has no cycle mark, every cycle-marked entry is skipped outside browse
        // mode.
        if (!ctx.browse && hasCycleMark(line0) && (mark.isEmpty() || !line0.contains(mark)))
            continue;
        list.addRow({ QString() });
        const int r = list.rowCount() - 1;
        const QString key = line0.section(u']', 0, 0);
        const QDate date = dayInYear(year, key.section(u'.', 0, 0), key.section(u'.', 1, 1));

        QString title;
        if (ctx.bangla()) {
            // In Bangla the title is the text after the first ']', each '*' turned into a space;
            // Auto mode also drops the first occurrence of the cycle mark.
            title = line0.section(u']', 1).replace(u'*', u' ');
            if (ctx.isAuto)
                title = removeFirst(title, mark);
        } else {
            title = titles.value(i);
            if (ctx.isAuto) {
                for (const QString &cycle : { u"–A"_s, u"–B"_s, u"–C"_s })
                    title = removeFirst(title, cycle);
            }
        }
        list.setCell(r, 0, title);
        list.setCellTag(r, 0, key);

        if (!ctx.browse) {
            if (impeded(date, line0, ctx.options))
                list.setRowTag(r, SkippedRowTag);
            // The mark column holds this year's letter for an entry carrying this year's mark, "d"
            // for any other.
            if (!withoutLinkMark(line0))
                list.setCell(r, LinkMarkColumn, !mark.isEmpty() && line0.contains(mark) ? letter : u"d"_s);
        }

        // A missing first reading or psalm takes both from the weekday row, leaving the gospel as
        // the table has it; only when both are present is a missing gospel filled.
        if (lines.at(1).isEmpty() || lines.at(2).isEmpty()) {
            const WeekdayReadings weekday = weekdayReadings(lookup, extra, date, ctx.now);
            if (weekday.found) {
                lines[1] = weekday.first;
                lines[2] = weekday.psalm;
            }
        } else if (lines.at(4).isEmpty()) {
            const WeekdayReadings weekday = weekdayReadings(lookup, extra, date, ctx.now);
            if (weekday.found)
                lines[4] = weekday.gospel;
        }
        for (int c = 1; c <= 4; ++c) {
            // The cell shows the display form, while its tag keeps the reference text as the table
            // or the weekday row gave it.
            list.setCell(r, c, BibleRef::displayForm(lines.at(c), { .bangla = ctx.bangla() }));
            list.setCellTag(r, c, lines.at(c));
        }
    }
    return letter;
}

} // namespace MassLists
