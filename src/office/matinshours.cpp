// The Invitatory and Compline lists.
#include "calendar/clock.h"
#include "calendar/sundaycycle.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "office/matinslists.h"
#include "text/biblereference.h"
#include "office/matinssupport.h"
#include "office/psalmtables.h"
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

int complineTodayRow(const QDateTime &now)
{
    const QDate today = now.date();
    const QDate tomorrow = today.addDays(1);
    Module1::ensurePonjika(FixedClock(now));
    const QDate easter = Module1::anchorDate(Module1::EasterAnchor, today.year());
    const qint64 afterEaster = easter.isValid() ? easter.daysTo(today) : -1;
    const QDate sacredHeart = Module1::sacredDate.date();

    if (Module1::ReturnFeasts(now) || (afterEaster >= 1 && afterEaster <= 6))
        return 0;
    if (sacredHeart.isValid() && (sameDay(today, sacredHeart) || sameDay(tomorrow, sacredHeart)))
        return 0;
    if (Module1::ReturnFeasts(QDateTime(tomorrow, now.time())))
        return 6;
    if (today.month() == 12 && today.day() >= 25)
        return 0;
    return weekdayOf(today) - 1;
}

} // namespace MatinsLists
