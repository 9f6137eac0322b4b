#pragma once

#include "calendar/yearanchors.h"
#include "core/module1options.h"
#include "mass/mainwinmassauto.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

// The Mass lists as their builders lay them out in Auto mode, read from the
// real tables and English title lists, so that a wrong row index shows as a
// wrong title.
namespace MassAutoFixture {

QDateTime at(const char *moment); // "yyyy-MM-dd HH:mm"

// The date keys of the feasts table, in table order.
const QStringList &feastKeys();

// English titles of the one-cycle Sunday list of a season built at moment.
QStringList sundayListTitles(int season, const QDateTime &moment);
// English titles of a season's weekday list, and its column-0 cell tags.
QStringList weekdayListTitles(int season);
QStringList weekdayListTags(int season);
// English titles of the Feasts and Solemnities list built at moment.
QStringList feastsListTitles(const QDateTime &moment);

// The title of a row found in the list of a decision; "" for no row.
QString titleOf(const MassAutoDecision &decision, const MassTodayRow &row, const QDateTime &moment);
// Today's row of a Sunday or weekday list decision; no row for the others.
MassTodayRow todaysRow(const MassAutoDecision &decision, const QDateTime &moment);

// Restores the options and the anchors the automatic selection reads.
class Options : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        Module1::options = Module1::Options();
        Module1::pPonjika.clear();
    }
};

} // namespace MassAutoFixture
