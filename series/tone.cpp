#include "tone.h"

#include "choices.h"
#include "samples.h"
#include "series.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace fourier {
namespace {

// Positions are counted in units of 1/kToneRate user unit, so that each one
// is an exact integer computed from the sample index: no rounding can pile up
// over the samples. They wrap into the drawn range, which spans two periods.
constexpr std::int64_t kRangeUnits = static_cast<std::int64_t>(kSampleEnd - kSampleStart);
static_assert(kSampleStart + static_cast<double>(kRangeUnits) == kSampleEnd);
constexpr std::int64_t kPeriodUnits = kRangeUnits / 2;
constexpr std::int64_t kPositionStep = kPeriodUnits * kToneFrequency;
constexpr std::int64_t kRange = kRangeUnits * kToneRate;

// After this many samples the positions repeat exactly, and so do the values:
// each is computed once.
constexpr std::int64_t kCycle = kRange / std::gcd(kPositionStep, kRange);

double position(std::int64_t sample)
{
    std::int64_t u = sample * kPositionStep % kRange;
    if (u >= kRange / 2)
        u -= kRange;
    return static_cast<double>(u) / kToneRate;
}

// A raised cosine over `length` samples, by how far a sample is from the
// silent edge: exactly 0 there.
double rampGain(int edge, int length)
{
    if (edge >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * edge / length);
}

// Faded in over the first and out over the last kFadeSamples.
double fadeGain(int sample, int count)
{
    return rampGain(std::min(sample, count - 1 - sample), kFadeSamples);
}

void appendTone(std::vector<std::int16_t>& out, int n, int count)
{
    std::vector<double> values(static_cast<std::size_t>(std::min<std::int64_t>(count, kCycle)));
    double peak = 0.0;
    for (std::size_t j = 0; j < values.size(); ++j) {
        values[j] = partialSum(n, position(static_cast<std::int64_t>(j)));
        peak = std::max(peak, std::abs(values[j]));
    }
    const double scale = kTonePeak * kToneFullScale / peak;
    for (int j = 0; j < count; ++j) {
        const double v = values[static_cast<std::size_t>(j) % values.size()] * scale * fadeGain(j, count);
        out.push_back(static_cast<std::int16_t>(std::lround(v)));
    }
}

} // namespace

std::vector<std::int16_t> sumTone(int n)
{
    std::vector<std::int16_t> out;
    out.reserve(kSumSamples);
    appendTone(out, n, kSumSamples);
    return out;
}

std::vector<std::int16_t> buildUpTone()
{
    std::vector<std::int16_t> out;
    out.reserve(kTermCounts.size() * (kStepSamples + kPauseSamples));
    for (const int n : kTermCounts) {
        if (!out.empty())
            out.insert(out.end(), kPauseSamples, 0);
        appendTone(out, n, kStepSamples);
    }
    return out;
}

void fadeOutFrom(std::span<std::int16_t> samples, std::size_t from)
{
    const auto fade = static_cast<std::size_t>(kStopFadeSamples);
    const std::size_t silent = std::min(from + fade, samples.size());
    for (std::size_t j = from; j < silent; ++j) {
        const double gain = rampGain(static_cast<int>(from + fade - 1 - j), kStopFadeSamples);
        samples[j] = static_cast<std::int16_t>(std::lround(samples[j] * gain));
    }
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(silent), samples.end(), std::int16_t{0});
}

} // namespace fourier
