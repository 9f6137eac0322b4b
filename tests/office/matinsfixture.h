#pragma once

#include "calendar/clock.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/listsfixture.h"
#include "core/module1options.h"
#include "office/matinslists.h"
#include "office/officelisttables.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

// Builds Office of Readings, Invitatory and Compline lists from the real tables
// at a given moment, with the global options and anchors put back afterwards.
class MatinsListsTest : public ListsFixture
{
protected:
    // A context for a build at moment with the test's options, in Bangla when
    // bangla; the anchors are those of its year.
    MatinsLists::BuildContext context(const QDateTime &moment, bool evenYear = false, bool bangla = false) const
    {
        Module1::pPonjika.clear();
        Module1::createPonjika(FixedClock(moment));
        MatinsLists::BuildContext ctx;
        ctx.now = moment;
        ctx.options = options;
        ctx.options.pLanguage = bangla;
        ctx.evenYear = evenYear;
        return ctx;
    }

    // The season list built at moment, in English unless bangla.
    static ListModel &season(ListModel &list, int season, const MatinsLists::BuildContext &ctx)
    {
        const bool built = MatinsLists::populateMatins(list, season, OfficeListTables::table(season, true, ctx.options),
            OfficeListTables::titles(season, ctx.options, QString()), ctx);
        EXPECT_TRUE(built);
        return list;
    }

    // The three psalm tags of a row joined by "%", as the tables write them.
    static QString psalmTags(const ListModel &list, int row)
    {
        QStringList tags;
        for (int c = 1; c <= 3; ++c)
            tags << list.cellTag(row, c).toString();
        return tags.join(u'%');
    }

    static QList<int> skippedRows(const ListModel &list)
    {
        QList<int> rows;
        for (int r = 0; r < list.rowCount(); ++r) {
            if (list.rowTag(r).toInt() == MatinsLists::SkippedRowTag)
                rows << r;
        }
        return rows;
    }

    // The options of the lists the test builds.
    Module1::Options options;
};
