#pragma once

#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/listsfixture.h"
#include "core/module1options.h"
#include "mass/masslists.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

// Builds Mass lists from the real tables and title lists at a given moment,
// with the global options and anchors put back afterwards.
class MassListsTest : public ListsFixture
{
protected:
    // A context for a build at moment with the test's options; the anchors are
    // those of its year.
    MassLists::BuildContext context(const QDateTime &moment, bool browse = false, bool showAll = false) const
    {
        Module1::pPonjika.clear();
        MassLists::BuildContext ctx;
        ctx.now = moment;
        ctx.options = options;
        ctx.browse = browse;
        ctx.showAll = browse || showAll;
        return ctx;
    }

    static QStringList column(const ListModel &list, int c)
    {
        QStringList cells;
        for (int r = 0; r < list.rowCount(); ++r)
            cells << list.cell(r, c);
        return cells;
    }

    static QStringList tags(const ListModel &list, int c)
    {
        QStringList cells;
        for (int r = 0; r < list.rowCount(); ++r)
            cells << list.cellTag(r, c).toString();
        return cells;
    }

    static QList<int> skippedRows(const ListModel &list)
    {
        QList<int> rows;
        for (int r = 0; r < list.rowCount(); ++r) {
            if (list.rowTag(r).toInt() == MassLists::SkippedRowTag)
                rows << r;
        }
        return rows;
    }

    // The row whose column-0 tag is key; -1 for none.
    static int rowOfKey(const ListModel &list, const QString &key)
    {
        for (int r = 0; r < list.rowCount(); ++r) {
            if (list.cellTag(r, 0).toString() == key)
                return r;
        }
        return -1;
    }

    // The options of the lists the test builds.
    Module1::Options options;
};
