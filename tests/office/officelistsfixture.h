#pragma once

#include "calendar/clock.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/listsfixture.h"
#include "core/module1options.h"
#include "office/officelists.h"
#include "office/officelisttables.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

// Builds day-Hours lists from the real tables and title lists at a given
// moment, with the global options and anchors put back afterwards.
class OfficeListsTest : public ListsFixture
{
protected:
    // A context for list at hour with the test's options; the anchors are
    // those of moment's year.
    OfficeLists::BuildContext context(const char *moment, int list, int hour, int littleHour = 0) const
    {
        Module1::pPonjika.clear();
        Module1::ensurePonjika(FixedClock(at(moment)));
        OfficeLists::BuildContext ctx;
        ctx.now = at(moment);
        ctx.list = list;
        ctx.hour = hour;
        ctx.littleHour = littleHour;
        ctx.options = options;
        return ctx;
    }

    // Builds the list of ctx from its table and English titles.
    void build(const OfficeLists::BuildContext &ctx)
    {
        OfficeLists::buildDayHoursList(list, OfficeListTables::table(ctx.list, false, ctx.options),
            OfficeListTables::titles(ctx.list, ctx.options, QString()), ctx);
    }

    // The three psalm cells of a row joined by " | ".
    QString psalms(int row) const
    {
        return QStringList { list.cell(row, 1), list.cell(row, 2), list.cell(row, 3) }.join(u" | ");
    }
    QString psalmTags(int row) const
    {
        return QStringList { list.cellTag(row, 1).toString(), list.cellTag(row, 2).toString(),
            list.cellTag(row, 3).toString() }
            .join(u" | ");
    }

    // The row whose column-0 tag is key; -1 for none.
    int rowOfKey(const QString &key) const
    {
        for (int r = 0; r < list.rowCount(); ++r) {
            if (list.cellTag(r, 0).toString() == key)
                return r;
        }
        return -1;
    }

    QList<int> skippedRows() const
    {
        QList<int> rows;
        for (int r = 0; r < list.rowCount(); ++r) {
            if (list.rowTag(r).toInt() == OfficeLists::SkippedRowTag)
                rows << r;
        }
        return rows;
    }

    ListModel list;
    // The options of the lists the test builds.
    Module1::Options options;
};

// Psalter texts in English display form that several tests expect.
namespace Shown {
inline const QString sundayLaudsWeekOne = QStringLiteral("Ps 63:2-9 | Dn 3:57-88, 56 | Ps 149:1-9");
inline const QString terceGradual = QStringLiteral("Ps 120:1-7 | Ps 121:1-8 | Ps 122:1-9");
inline const QString sextGradual = QStringLiteral("Ps 123:1-4 | Ps 124:1-8 | Ps 125:1-5");
inline const QString noneGradual = QStringLiteral("Ps 126:1-6 | Ps 127:1-5 | Ps 128:1-6");
} // namespace Shown
