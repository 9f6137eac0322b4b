// Building every day-Hours Office list: the five seasons, the feasts and
// solemnities and the memorials, at Lauds, Terce, Sext, None and Vespers, with
// and without the gradual psalms, in English and in Bangla.
#include "calendar/clock.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/module1options.h"
#include "office/officelists.h"
#include "office/officelisttables.h"
#include "text/books.h"
#include "text/script.h"

#include <benchmark/benchmark.h>

namespace {

// state.range(0): list 0-4, 6, 7; range(1): 0 Lauds, 1-3 Terce to None, 4
// Vespers; range(2): 1 gradual psalms; range(3): 1 Bangla.
void BM_DayHoursList(benchmark::State &state)
{
    static const bool ready = [] {
        Module1::fillDigitTables();
        Module1::fillBookTables();
        return true;
    }();
    (void)ready;
    const int hour = int(state.range(1));
    OfficeLists::BuildContext ctx;
    ctx.now = QDateTime(QDate(2025, 7, 10), QTime(10, 0));
    ctx.list = int(state.range(0));
    ctx.hour = hour == 0 ? OfficeLists::Lauds : hour == 4 ? OfficeLists::Vespers : OfficeLists::LittleHours;
    ctx.littleHour = hour >= 1 && hour <= 3 ? hour - 1 : 0;
    ctx.options.pComplementPs = state.range(2) != 0;
    ctx.options.pLanguage = state.range(3) != 0;
    Module1::pPonjika.clear();
    Module1::ensurePonjika(FixedClock(ctx.now));
    const QString table = OfficeListTables::table(ctx.list, false, ctx.options);
    const QString titles = OfficeListTables::titles(ctx.list, ctx.options, QString());
    for (auto _ : state) {
        ListModel list;
        OfficeLists::buildDayHoursList(list, table, titles, ctx);
        benchmark::DoNotOptimize(list.rowCount());
    }
}
BENCHMARK(BM_DayHoursList)
    ->ArgsProduct({ { 0, 1, 2, 3, 4, 6, 7 }, { 0, 1, 2, 3, 4 }, { 0, 1 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond);

} // namespace
