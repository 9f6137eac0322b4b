#pragma once

#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/module1options.h"
#include "mass/masslists.h"
#include "text/books.h"
#include "text/script.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

// Builds Mass lists from the real tables and title lists at a given moment,
// with the global options and anchors put back afterwards.
class MassListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::fillDigitTables();
        Module1::fillBookTables();
        reset();
    }
    void TearDown() override { reset(); }

    static void reset()
    {
        Module1::pLanguage = false;
        Module1::pBangla = false;
        Module1::pPriest = false;
        Module1::pMemoryOpt = false;
        Module1::pOptMemories.clear();
        Module1::pEpiphany = false;
        Module1::pAscension = false;
        Module1::pCorpusDom = false;
        Module1::pPonjika.clear();
    }

    static QDateTime at(const char *moment) // "yyyy-MM-dd HH:mm"
    {
        return QDateTime::fromString(QString::fromLatin1(moment), QStringLiteral("yyyy-MM-dd HH:mm"));
    }

    // A context for a build at moment; the anchors are those of its year.
    static MassLists::BuildContext context(const QDateTime &moment, bool browse = false, bool showAll = false)
    {
        Module1::pPonjika.clear();
        MassLists::BuildContext ctx;
        ctx.now = moment;
        ctx.bangla = Module1::banglaMode();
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
};
