#include "drawing_run.h"
#include "plot_image.h"
#include "run_benchmarks.h"
#include "samples.h"
#include "series.h"
#include "test_support.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

using namespace fourier;
using testsupport::PreparedPictures;

namespace {

constexpr int kTerms = 30;

// The arithmetic of a 30-term run alone: seven components and the sum.
void BM_Series(benchmark::State& state)
{
    for (auto _ : state) {
        double acc = 0;
        forEachSample([&](double i) {
            for (int c = 1; c <= kComponentCount; ++c)
                acc += component(c, i);
            acc += partialSum(kTerms, i);
        });
        benchmark::DoNotOptimize(acc);
    }
}
BENCHMARK(BM_Series)->Unit(benchmark::kMicrosecond);

// A whole 30-term run: computing and rasterising both areas.
void BM_DrawingRun(benchmark::State& state)
{
    PreparedPictures pictures;
    for (auto _ : state) {
        pictures.darstellen(kTerms);
        benchmark::DoNotOptimize(pictures.picture1.image().constBits());
    }
}
BENCHMARK(BM_DrawingRun)->Unit(benchmark::kMicrosecond);

void firstRun()
{
    PreparedPictures pictures;
    const auto start = std::chrono::steady_clock::now();
    pictures.darstellen(kTerms);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("first %d-term drawing run after start: %.3f ms\n", kTerms, took.count());
}

} // namespace

int main(int argc, char** argv)
{
    firstRun();
    return runBenchmarks(argc, argv);
}
