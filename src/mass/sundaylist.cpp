/*
 * Builds a season's Sunday list from its table. It picks the cycle letter of the list's liturgical
 * year and writes it into the first heading. Unless browsing, it keeps only entries of that cycle
 * or of none. Unless showing all, it strips the current letter or Bangla mark from shown and web
 * titles. English and web titles are looked up by table position, so skipped entries do not shift
 * them. webTitles gains one title per added row.
 */
#include "calendar/sundaycycle.h"
#include "core/listmodel.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "text/biblereference.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/readingtable.h"

using namespace Qt::StringLiterals;

namespace MassLists {

namespace {

struct Cycle
{
    QString letter; // " A"
    QString mark; // "—ক"
};

// The Advent list belongs to the liturgical year that it begins; the
// Christmas list to the one that holds the date, which began on the First
// Sunday of Advent before it.
QString listLetter(int season, const QDate &date)
{
    // An Advent list built in year Y takes the letter of Y + 1.
    if (season == 0)
        return Module1::returnLetterYear(date.year() + 1);
    if (season == 1)
        return Module1::liturgicalYearLetter(date);
    return Module1::returnLetterYear(date.year());
}

// "d" marks the rows without a cycle letter that have an online text.
bool hasUnlettered(int season, const QString &banglaTitle)
{
    switch (season) {
    case 1:
        return containsAny(banglaTitle, { u"মধ্যরাত্রি"_s, u" দিন"_s, u"ঈশ্বরজননী"_s, u"আত্মপ্রকাশ"_s, u"২য় রবিবার"_s });
    case 2:
        return containsAny(banglaTitle, { u"বুধবার"_s, u"সন্ধ্যা"_s, u"শুক্রবার"_s });
    case 3:
        return banglaTitle.contains(u"পাস্কা রবি"_s);
    default:
        return false;
    }
}

QString withoutLetter(const QString &title, const QString &letter)
{
    const qsizetype at = titleCycleLetterAt(title);
    // The title stays whole when the current letter is blank or its own cycle letter differs.
    if (at < 0 || letter.trimmed().isEmpty() || title.mid(at, 2) != letter)
        return title;
    return QString(title).remove(at, 2);
}

} // namespace

QString buildSundayList(
    ListModel &list, int season, const QString &table, const BuildContext &ctx, QStringList &webTitles)
{
    const ListModel::Batch batch(list);
    list.setColumnWidths(u"20%"_s);
    const QString letter = listLetter(season, ctx.now.date());
    // The letter is given a leading blank to match titles such as "Holy Family B"; the mark is
    // empty unless the letter is A, B or C.
    const Cycle current { u" "_s + letter, cycleMark(letter) };
    list.setColumnCount(5);

    const QStringList entries = ReadingTable::entries(table);
    const QStringList titles = titleBlock(MainWinTexts::kSundayAll(QString()), season);
    const QStringList webs = titleBlock(MainWinTexts::kSundayAllForWeb(QString()), season);

    const QString lang = languageCode(ctx.bangla());
    const QString suffix = ctx.bangla() ? MainWinTexts::kRubricSunday(lang) + current.mark + u")"_s
                                        : MainWinTexts::kRubricSunday(lang) + current.letter + u")"_s;
    // Only the first heading is replaced; the other headings already in the list are kept.
    QStringList headings = list.heading().split(u'\t');
    headings[0] = Module1::kReadingDay(lang) + suffix;
    list.setHeading(headings.join(u'\t'));

    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        // Outside browse, an entry with a cycle mark appears only when it carries the current
        // mark. When the current letter has no mark, every marked entry is dropped.
        if (!ctx.browse && hasCycleMark(entry) && (current.mark.isEmpty() || !entry.contains(current.mark)))
            continue;

        const QStringList lines = ReadingTable::lines(entry);
        const QString banglaTitle = lines.value(0);
        const QString title = titles.value(i);
        QString shown;
        if (ctx.bangla())
            shown = ctx.showAll ? banglaTitle : removeFirst(banglaTitle, current.mark);
        else
            shown = ctx.showAll ? title : withoutLetter(title, current.letter);
        list.addRow({ shown });
        const int r = list.rowCount() - 1;

        QString web = webs.value(i);
        if (!ctx.showAll)
            web = ctx.bangla() ? removeFirst(web, current.mark) : withoutLetter(web, current.letter);
        webTitles.append(web);

        // A title lettered for the current cycle puts that letter in the hidden column; some
        // unlettered rows get "d".
        if (!current.letter.trimmed().isEmpty() && titleCycleLetter(title) == current.letter)
            list.setCell(r, LinkMarkColumn, current.letter);
        else if (hasUnlettered(season, banglaTitle))
            list.setCell(r, LinkMarkColumn, u"d"_s);

        for (int m = 1; m <= 4; ++m) {
            const QString line = lines.value(m);
            list.setCell(r, m, BibleRef::displayForm(line, { .bangla = ctx.bangla() }));
            list.setCellTag(r, m, line);
        }
    }
    return current.letter;
}

} // namespace MassLists
