// Computing the sounds: "Summe anhören" with the most terms (to stay under
// 40 ms, so that the sound follows the key at once) and all of "Aufbau
// anhören".
#include "choices.h"
#include "tone.h"

#include <benchmark/benchmark.h>

using namespace fourier;

namespace {

void BM_SumToneMostTerms(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sumTone(kTermCounts.back()));
    state.counters["samples"] = kSumSamples;
}
BENCHMARK(BM_SumToneMostTerms)->Unit(benchmark::kMillisecond);

void BM_BuildUpTone(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildUpTone());
}
BENCHMARK(BM_BuildUpTone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
