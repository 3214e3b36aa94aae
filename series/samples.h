#pragma once

#include <vector>

namespace fourier {

inline constexpr double kSampleStart = -50.0;
inline constexpr double kSampleEnd = 50.0;
inline constexpr double kSampleStep = 0.1;

// Calls f(i) for each sample position in ascending order. The position is
// advanced by adding the step, never recomputed from its index: the curves
// depend on the exact rounding of that sum.
template <class F> constexpr void forEachSample(F&& f)
{
    for (double i = kSampleStart; i <= kSampleEnd; i += kSampleStep)
        f(i);
}

// How many positions that gives: 1000, as the accumulated rounding of the
// steps pushes the would-be 1001st position just past 50, so 50 itself is
// never sampled.
inline constexpr int kSampleCount = [] {
    int count = 0;
    forEachSample([&count](double) { ++count; });
    return count;
}();

std::vector<double> samplePositions();

} // namespace fourier
