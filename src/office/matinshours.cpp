// The Invitatory and Compline lists.
#include "calendar/clock.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "office/matinslists.h"
#include "office/matinssupport.h"
#include "office/psalmtables.h"
#include "text/biblereference.h"
#include "text/textutil.h"

using namespace Qt::StringLiterals;

namespace MatinsLists {

namespace {

void writeReference(ListModel &list, int row, int column, const QString &stored, bool bangla)
{
    list.setCell(row, column, BibleRef::displayForm(stored, { .bangla = bangla }));
    list.setCellTag(row, column, stored);
}

bool sameDay(const QDate &a, const QDate &b)
{
    return a.day() == b.day() && a.month() == b.month();
}

// The rank of a day that bears on its evening: a lower number wins the
// evening, as in the table of liturgical days; weekdays and feasts, which have no
// First Vespers, rank last.
constexpr int kSolemnityRank = 3;
constexpr int kOrdinarySundayRank = 6;
constexpr int kWeekdayRank = 13;

bool isSolemnity(const QDate &d, const QDate &easter, const Module1::Options &options)
{
    const QDate pentecost = easter.addDays(49);
    const QDate ascension = easter.addDays(options.pAscension ? 42 : 39);
    const QDate advent = Module1::anchorDate(Module1::AdventAnchor, d.year());
    const QDate moved[] = { Module1::josephDate.date(), Module1::annunciationDate.date(), ascension, pentecost,
        pentecost.addDays(7), Module1::corpusDate.date(), Module1::sacredDate.date(), Module1::johnBaptist.date(),
        Module1::conceptionDate.date(), advent.addDays(-7) };
    for (const QDate &m : moved) {
        if (m.isValid() && sameDay(m, d))
            return true;
    }
    const int epiphany = Module1::epiphanyDay > 0 ? Module1::epiphanyDay : 6;
    return (d.month() == 1 && (d.day() == 1 || d.day() == epiphany)) || (d.month() == 6 && d.day() == 29)
        || (d.month() == 8 && d.day() == 15) || (d.month() == 11 && d.day() == 1);
}

int eveningRank(const QDate &d, const QDate &easter, const Module1::Options &options)
{
    const bool sunday = weekdayOf(d) == 1;
    const QDate ash = easter.addDays(-46);
    const QDate pentecost = easter.addDays(49);
    const QDate advent = Module1::anchorDate(Module1::AdventAnchor, d.year());
    const bool strongSeason
        = (d >= ash && d <= pentecost) || (advent.isValid() && d >= advent && d < QDate(d.year(), 12, 25));
    // Christmas takes the evening of the Fourth Sunday of Advent.
    if (d.month() == 12 && d.day() == 25)
        return 1;
    const int epiphany = Module1::epiphanyDay > 0 ? Module1::epiphanyDay : 6;
    if ((sunday && strongSeason) || (d.month() == 1 && d.day() == epiphany))
        return 2;
    if (isSolemnity(d, easter, options))
        return kSolemnityRank;
    return sunday ? kOrdinarySundayRank : kWeekdayRank;
}

} // namespace

void populateInvitatory(ListModel &list, const QString &label, bool bangla)
{
    const ListModel::Batch batch(list);
    list.removeAllRows();
    list.setColumnCount(5);
    list.setColumnWidths(u"20%"_s);
    const QStringList fields = (label + PsalmTables::invitatoryLine()).split(u'%');
    list.addRow({ QString() });
    list.setCell(0, 0, fields.value(0));
    for (int c = 1; c <= 4; ++c)
        writeReference(list, 0, c, fields.value(c), bangla);
}

void populateCompline(ListModel &list, const QString &table, const QString &weekdayLabels, bool bangla)
{
    const ListModel::Batch batch(list);
    list.removeAllRows();
    list.setColumnCount(4);
    list.setColumnWidths(u"25%"_s);
    const QStringList lines = linesOf(table);
    const QStringList labels = linesOf(weekdayLabels);
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList fields = lines.at(r).split(u'%');
        list.addRow({ QString() });
        list.setCell(r, 0, bangla ? TextUtil::replaceFirst(fields.value(0), u"*"_s, u" "_s) : labels.value(r));
        for (int c = 1; c <= 3; ++c)
            writeReference(list, r, c, fields.value(c), bangla);
    }
}

int complineTodayRow(const QDateTime &now, const Module1::Options &options)
{
    const QDate today = now.date();
    const QDate tomorrow = today.addDays(1);
    Module1::ensurePonjika(FixedClock(now));
    const QDate easter = Module1::anchorDate(Module1::EasterAnchor, today.year());
    const qint64 afterEaster = easter.isValid() ? easter.daysTo(today) : -1;

    // The Triduum, the Easter octave and the Christmas octave take Sunday's Night Prayer.
    if ((afterEaster >= -3 && afterEaster <= 7) || (today.month() == 12 && today.day() >= 25))
        return 0;
    // After First Vespers of a Sunday or a solemnity, Sunday's Night Prayer I;
    // after a solemnity's (or a Sunday's) own Vespers, Sunday's Night Prayer II.
    const int todayRank = eveningRank(today, easter, options);
    if (eveningRank(tomorrow, easter, options) < todayRank)
        return 6;
    if (todayRank <= kSolemnityRank || weekdayOf(today) == 1)
        return 0;
    return weekdayOf(today) - 1;
}

} // namespace MatinsLists
