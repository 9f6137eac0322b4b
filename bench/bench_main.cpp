#include "selfprocess.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    // Started again by a benchmark as a fresh process: play that role only.
    const int childStatus = SelfProcess::runChildRole(argc, argv);
    if (childStatus >= 0)
        return childStatus;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
