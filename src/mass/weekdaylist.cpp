#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "mass/mainwinmassauto.h"
#include "mass/massdays.h"
#include "mass/masslists.h"
#include "mass/masslistsupport.h"
#include "mass/masstables.h"
#include "text/biblereference.h"
#include "text/mainwintexts.h"
#include "text/module1texts.h"
#include "text/readingtable.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace MassLists {

namespace {

constexpr int OrdinaryTime = 4;
constexpr int EasterTime = 3;

// One row per entry: title, first reading, psalm, Gospel. Ordinary Time keeps
// the first reading and psalm of year I or of year II.
void addWeekdayRows(ListModel &list, int season, const QString &table, bool bangla, bool yearOne)
{
    list.setColumnCount(4);
    const QStringList entries = ReadingTable::entries(table);
    const QStringList titles = titleBlock(MainWinTexts::kWeeksAll(QString()), season);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QStringList lines = ReadingTable::lines(entries.at(i));
        if (season == OrdinaryTime && lines.size() > 4)
            lines.remove(yearOne ? 3 : 1, 2);
        const QString title = bangla ? BibleRef::displayForm(lines.value(0), { .bangla = true })
                                     : TextUtil::replaceFirst(titles.value(i), u" 0:"_s, u" "_s);
        list.addRow({ title });
        const int r = list.rowCount() - 1;
        for (int c = 1; c <= 3; ++c) {
            const QString line = lines.value(c);
            list.setCell(r, c, BibleRef::displayForm(line, { .bangla = bangla }));
            list.setCellTag(r, c, line);
        }
    }
}

// The week numbers by which a date's row is found: on the Monday rows of
// Lent, on every sixth row elsewhere.
void setWeekTags(ListModel &list, int season)
{
    if (season == 2) {
        if (list.rowCount() > 2) {
            const int mondays[] = { 3, 9, 16, 23, 30, 36 };
            for (int week = 1; week <= 6; ++week)
                list.setCellTag(mondays[week - 1], 0, week);
        }
        return;
    }
    int n = 0;
    for (int r = 0; r < list.rowCount(); r += 6)
        list.setCellTag(r, 0, QString::number(++n));
}

} // namespace

void buildWeekdayList(ListModel &list, int season, const QString &table, const BuildContext &ctx, bool oddYearChosen)
{
    const ListModel::Batch batch(list);
    const QString lang = languageCode(ctx.bangla());
    QString first = Module1::kReadingDay(lang);
    if (season == OrdinaryTime) {
        const bool odd = ctx.showAll ? oddYearChosen : ctx.now.date().year() % 2 != 0;
        first += odd ? MainWinTexts::kRubricYearOdd(lang) : MainWinTexts::kRubricYearEven(lang);
    }
    QStringList headings = list.heading().split(u'\t');
    headings[0] = first;
    list.setHeading(headings.join(u'\t'));
    list.setColumnCount(4);
    list.setColumnWidths(u"25%"_s);
    addWeekdayRows(list, season, table, ctx.bangla(), oddYearChosen);
    setWeekTags(list, season);
}

namespace {

// The weekday table a date's readings are looked up in: Easter Time from
// Easter Sunday to Pentecost, Ordinary Time on every other day.
int lookupSeason(const QDateTime &d)
{
    MassDays::ensureAnchors(d);
    const int year = d.date().year();
    const QDate easter = Module1::anchorDate(Module1::EasterAnchor, year);
    const QDate pentecost = Module1::anchorDate(Module1::PentecostAnchor, year);
    return easter <= d.date() && d.date() <= pentecost ? EasterTime : OrdinaryTime;
}

// The hidden list only looks readings up: a day whose Mass lies in the feasts
// list selects nothing here.
void selectDate(ListModel &list, int season, const QDateTime &d, const Module1::Options &options)
{
    const MassTodayRow today = MainWinMassAuto::todaysWeekRow(season, d, columnTags(list, 0), options);
    list.setListIndex(today.inFeastsList ? -1 : today.row);
}

} // namespace

void fillWeekdayListForDate(ListModel &list, const QDateTime &d, const Module1::Options &options)
{
    const ListModel::Batch batch(list);
    list.removeAllRows();
    if (!d.isValid())
        return;
    const int season = lookupSeason(d);
    addWeekdayRows(list, season, MassTables::seasonTable(season, 1), options.banglaMode(), d.date().year() % 2 != 0);
    setWeekTags(list, season);
    selectDate(list, season, d, options);
}

WeekdayLookup::WeekdayLookup(ListModel &list, const Module1::Options &options)
    : m_list(list)
    , m_options(options)
{ }

int WeekdayLookup::rowOf(const QDateTime &d)
{
    const int season = lookupSeason(d);
    if (season == m_season && d.date().year() == m_year) {
        selectDate(m_list, season, d, m_options);
    } else {
        fillWeekdayListForDate(m_list, d, m_options);
        m_season = season;
        m_year = d.date().year();
    }
    return m_list.listIndex();
}

} // namespace MassLists
