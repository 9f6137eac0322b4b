#include "calendar/sundaycycle.h"
#include "core/listmodel.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/readingtable.h"

using namespace Qt::StringLiterals;

namespace MassLists {

namespace {

// The cycle that the Holy Family and the heading follow in December and
// January: the next one, since the Christmas list then belongs to the new
// liturgical year.
struct Cycle
{
    QString letter; // " A"
    QString mark; // "—ক"
};

Cycle nextCycle(const Cycle &current)
{
    if (current.mark.contains(u"ক"_s))
        return { u" B"_s, cycleMark(u"B"_s) };
    if (current.mark.contains(u"খ"_s))
        return { u" C"_s, cycleMark(u"C"_s) };
    return { u" A"_s, cycleMark(u"A"_s) };
}

// "d" marks the rows without a cycle letter that have an online text.
bool hasUnlettered(int season, const QString &banglaTitle, bool showAll)
{
    switch (season) {
    case 1:
        return containsAny(banglaTitle, { u"মধ্যরাত্রি"_s, u" দিন"_s, u"ঈশ্বরজননী"_s, u"আত্মপ্রকাশ"_s, u"২য় রবিবার"_s })
            || (!showAll && banglaTitle.contains(u"পরিবার"_s));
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
    const int year = ctx.now.date().year() + (season == 0 ? 1 : 0);
    const QString letter = Module1::returnLetterYear(year);
    const Cycle current { u" "_s + letter, cycleMark(letter) };
    list.setColumnCount(5);

    const QStringList entries = ReadingTable::entries(table);
    const QStringList titles = titleBlock(MainWinTexts::kSundayAll(QString()), season);
    const QStringList webs = titleBlock(MainWinTexts::kSundayAllForWeb(QString()), season);

    const int month = ctx.now.date().month();
    const bool christmasRule = season == 1 && (month == 12 || month == 1);
    const Cycle next = christmasRule ? nextCycle(current) : current;

    const QString lang = languageCode(ctx.bangla);
    const QString suffix = ctx.bangla ? MainWinTexts::kRubricSunday(lang) + next.mark + u")"_s
                                      : MainWinTexts::kRubricSunday(lang) + next.letter + u")"_s;
    QStringList headings = list.heading().split(u'\t');
    headings[0] = Module1::kReadingDay(lang) + suffix;
    list.setHeading(headings.join(u'\t'));

    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        const bool holyFamily = containsAny(entry, { u"Holy Fam"_s, u"Santa Fam"_s, u"পরিবার"_s });
        const QString &keep = holyFamily ? next.mark : current.mark;
        if (!ctx.browse && hasCycleMark(entry) && (keep.isEmpty() || !entry.contains(keep)))
            continue;

        const QStringList lines = ReadingTable::lines(entry);
        const QString banglaTitle = lines.value(0);
        const QString title = titles.value(i);
        QString shown;
        if (ctx.bangla)
            shown = ctx.showAll ? banglaTitle : removeFirst(removeFirst(banglaTitle, current.mark), next.mark);
        else
            shown = ctx.showAll ? title : withoutLetter(withoutLetter(title, current.letter), next.letter);
        list.addRow({ shown });
        const int r = list.rowCount() - 1;

        QString web = webs.value(i);
        if (!ctx.showAll)
            web = ctx.bangla ? removeFirst(web, current.mark) : withoutLetter(web, current.letter);
        webTitles.append(web);

        if (!current.letter.trimmed().isEmpty() && titleCycleLetter(title) == current.letter)
            list.setCell(r, LinkMarkColumn, current.letter);
        else if (hasUnlettered(season, banglaTitle, ctx.showAll))
            list.setCell(r, LinkMarkColumn, u"d"_s);

        for (int m = 1; m <= 4; ++m) {
            const QString line = lines.value(m);
            list.setCell(r, m, shownReference(line, ctx.bangla));
            list.setCellTag(r, m, line);
        }
    }
    return current.letter;
}

} // namespace MassLists
