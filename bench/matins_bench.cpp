// Building every Office of Readings list: the five seasons (both years, both
// Ascension options for Easter Time), the feasts and solemnities, the
// memorials (on a memorial's own day too), in English and in Bangla.
#include "calendar/clock.h"
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/module1options.h"
#include "office/matinslists.h"
#include "office/officelists.h"
#include "office/officelisttables.h"
#include "office/officetables.h"
#include "text/books.h"
#include "text/module1texts.h"
#include "text/script.h"
#include "text/textutil.h"

#include <benchmark/benchmark.h>

namespace {

MatinsLists::BuildContext context(bool bangla, const QDateTime &now = QDateTime(QDate(2025, 7, 10), QTime(10, 0)))
{
    static const bool ready = [] {
        Module1::fillDigitTables();
        Module1::fillBookTables();
        return true;
    }();
    (void)ready;
    Module1::pPonjika.clear();
    Module1::createPonjika(FixedClock(now));
    MatinsLists::BuildContext ctx;
    ctx.now = now;
    ctx.options.pLanguage = bangla;
    return ctx;
}

// range(0): season 0-4; range(1): 1 year II; range(2): 1 Bangla; range(3): 1 Ascension on Sunday.
void BM_MatinsSeasonList(benchmark::State &state)
{
    const int season = int(state.range(0));
    MatinsLists::BuildContext ctx = context(state.range(2) != 0);
    ctx.evenYear = state.range(1) != 0;
    ctx.options.pAscension = state.range(3) != 0;
    const QString table = OfficeListTables::table(season, true, ctx.options);
    const QString titles = OfficeListTables::titles(season, ctx.options, QString());
    for (auto _ : state) {
        ListModel list;
        benchmark::DoNotOptimize(MatinsLists::populateMatins(list, season, table, titles, ctx));
    }
}
BENCHMARK(BM_MatinsSeasonList)
    ->ArgsProduct({ { 0, 1, 2, 3, 4 }, { 0, 1 }, { 0, 1 }, { 0 } })
    ->Args({ 3, 0, 0, 1 })
    ->Unit(benchmark::kMillisecond);

// range(0): 1 Bangla.
void BM_MatinsFeastsList(benchmark::State &state)
{
    const MatinsLists::BuildContext ctx = context(state.range(0) != 0);
    const QString table = OfficeListTables::table(OfficeLists::FeastsList, true, ctx.options);
    const QString titles = OfficeListTables::titles(OfficeLists::FeastsList, ctx.options, QString());
    for (auto _ : state) {
        ListModel list;
        benchmark::DoNotOptimize(MatinsLists::populateMatinsSolemn(list, table, titles, ctx));
    }
}
BENCHMARK(BM_MatinsFeastsList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// range(0): 1 Bangla; range(1): built on 0 a day without memorial, 1 an Ordinary
// Time memorial, 2 a memorial in the fourth week of Advent.
void BM_MatinsMemorialsList(benchmark::State &state)
{
    const QDateTime days[] = { QDateTime(QDate(2025, 7, 10), QTime(10, 0)), QDateTime(QDate(2025, 7, 15), QTime(10, 0)),
        QDateTime(QDate(2025, 12, 21), QTime(10, 0)) };
    const MatinsLists::BuildContext ctx = context(state.range(0) != 0, days[state.range(1)]);
    const QString table = OfficeTables::table(OfficeTables::LitMemoriesTable);
    const QString titles = TextUtil::normalizeLineEnds(Module1::kMemoriesAll(QString()));
    for (auto _ : state) {
        ListModel list;
        benchmark::DoNotOptimize(MatinsLists::populateMatinsCommonLit(list, table, titles, ctx));
    }
}
BENCHMARK(BM_MatinsMemorialsList)->ArgsProduct({ { 0, 1 }, { 0, 1, 2 } })->Unit(benchmark::kMillisecond);

} // namespace
