// The Office page's automatic decision: the Hour, the list and today's row for
// moments across the year, with the year's anchors computed for each decision.
#include "office/officeautodecision.h"

#include <benchmark/benchmark.h>

namespace {

// range(0): the hour of the day; every call decides for the next day of 2025.
void BM_OfficeAutoDecision(benchmark::State &state)
{
    const int hour = int(state.range(0));
    QDate day(2025, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(OfficeAuto::decide(QDateTime(day, QTime(hour, 30)), -1, Module1::Options()));
        day = day.addDays(1);
        if (day.year() != 2025)
            day = QDate(2025, 1, 1);
    }
}
BENCHMARK(BM_OfficeAutoDecision)->Arg(7)->Arg(10)->Arg(17)->Arg(21)->Unit(benchmark::kMicrosecond);

// Reading the keys of the feasts and memorial tables, done once per run of the program.
void BM_OfficeTableKeys(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(OfficeAuto::TableKeys::fromTables());
}
BENCHMARK(BM_OfficeTableKeys)->Unit(benchmark::kMillisecond);

} // namespace
