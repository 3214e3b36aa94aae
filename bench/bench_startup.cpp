// Start to first painted window, and peak memory, of the program against a
// minimal Qt Widgets program and against the window's controls alone. Each
// iteration starts a fresh process.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace {

void startAndWait(benchmark::State& state, const char* program)
{
    long peakKiB = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(program), nullptr};
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
}

void BM_StartMinimal(benchmark::State& state)
{
    startAndWait(state, STARTUP_MINIMAL);
}
BENCHMARK(BM_StartMinimal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_StartControls(benchmark::State& state)
{
    startAndWait(state, STARTUP_CONTROLS);
}
BENCHMARK(BM_StartControls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_StartProgram(benchmark::State& state)
{
    startAndWait(state, STARTUP_PROGRAM);
}
BENCHMARK(BM_StartProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

BENCHMARK_MAIN();
