// Building every Mass list: the Sundays and weekdays of the five seasons (one
// cycle and the browse view, both year cycles of Ordinary Time), the feasts
// and solemnities, the memorials, in English and in Bangla.
#include "calendar/yearanchors.h"
#include "core/listmodel.h"
#include "core/module1options.h"
#include "mass/masslists.h"
#include "mass/masstables.h"
#include "text/books.h"
#include "text/script.h"

#include <benchmark/benchmark.h>

namespace {

MassLists::BuildContext context(bool bangla, bool browse)
{
    static const bool ready = [] {
        Module1::fillDigitTables();
        Module1::fillBookTables();
        return true;
    }();
    (void)ready;
    MassLists::BuildContext ctx;
    ctx.now = QDateTime(QDate(2025, 7, 10), QTime(10, 0));
    ctx.options.pLanguage = bangla;
    ctx.browse = browse;
    ctx.showAll = browse;
    return ctx;
}

// state.range(0): season 0-4; range(1): 0 one cycle, 1 browse view; range(2): 1 Bangla.
void BM_SundayList(benchmark::State &state)
{
    const int season = int(state.range(0));
    const MassLists::BuildContext ctx = context(state.range(2) != 0, state.range(1) != 0);
    const QString table = MassTables::seasonTable(season, 0);
    for (auto _ : state) {
        ListModel list;
        QStringList web;
        MassLists::setHeaders(list, 0, ctx.bangla());
        benchmark::DoNotOptimize(MassLists::buildSundayList(list, season, table, ctx, web));
    }
}
BENCHMARK(BM_SundayList)->ArgsProduct({ { 0, 1, 2, 3, 4 }, { 0, 1 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

// range(1): 1 odd year chosen.
void BM_WeekdayList(benchmark::State &state)
{
    const int season = int(state.range(0));
    const MassLists::BuildContext ctx = context(state.range(2) != 0, false);
    const QString table = MassTables::seasonTable(season, 1);
    for (auto _ : state) {
        ListModel list;
        MassLists::setHeaders(list, 1, ctx.bangla());
        MassLists::buildWeekdayList(list, season, table, ctx, state.range(1) != 0);
        benchmark::DoNotOptimize(list.rowCount());
    }
}
BENCHMARK(BM_WeekdayList)->ArgsProduct({ { 0, 1, 2, 3, 4 }, { 0, 1 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

// range(0): 1 partial precedence (seven memorials completed from their weekday).
void BM_FeastsList(benchmark::State &state)
{
    MassLists::BuildContext ctx = context(state.range(2) != 0, state.range(1) != 0);
    ctx.options.pMemoryOpt = state.range(0) != 0;
    for (auto _ : state) {
        ListModel list;
        ListModel extra;
        benchmark::DoNotOptimize(MassLists::buildFeastsList(list, extra, ctx));
    }
}
BENCHMARK(BM_FeastsList)->ArgsProduct({ { 0, 1 }, { 0, 1 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

void BM_MemorialsList(benchmark::State &state)
{
    const MassLists::BuildContext ctx = context(state.range(1) != 0, state.range(0) != 0);
    for (auto _ : state) {
        ListModel list;
        MassLists::buildMemorialsList(list, ctx);
        benchmark::DoNotOptimize(list.rowCount());
    }
}
BENCHMARK(BM_MemorialsList)->ArgsProduct({ { 0, 1 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

} // namespace
