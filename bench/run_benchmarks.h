#pragma once

#include <benchmark/benchmark.h>

// A benchmark program's main, after its own set-up: runs what the command
// line selects and prints the figures.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
