#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fourier {

// Everything heard is 16-bit mono at this rate.
inline constexpr int kToneRate = 48000;

// The fundamental of the heard sum: one period of the series (50 user units)
// per 1/220 s. Then the 59th harmonic of 30 terms lies at 12,980 Hz, below
// what any output can carry.
inline constexpr int kToneFrequency = 220;

// Every sound's computed peak lands here, as a fraction of full scale
// (-6 dBFS), whatever the term count: the class hears the timbre change, not
// the loudness.
inline constexpr double kTonePeak = 0.5;
inline constexpr int kToneFullScale = 32767;

// Lengths, in milliseconds: "Summe anhören", one step of "Aufbau anhören",
// the silence between two steps, and the fade in and out of each sound, long
// enough that neither start nor end clicks. A sound stopped before its end
// fades out faster, so that with what the sound server has already passed
// on to the speaker no more than 10 ms are heard after the stop.
inline constexpr int kSumMilliseconds = 1500;
inline constexpr int kStepMilliseconds = 1000;
inline constexpr int kPauseMilliseconds = 250;
inline constexpr int kFadeMilliseconds = 10;
inline constexpr int kStopFadeMilliseconds = 6;

constexpr int toneSamples(int milliseconds)
{
    return kToneRate / 1000 * milliseconds;
}

inline constexpr int kSumSamples = toneSamples(kSumMilliseconds);
inline constexpr int kStepSamples = toneSamples(kStepMilliseconds);
inline constexpr int kPauseSamples = toneSamples(kPauseMilliseconds);
inline constexpr int kFadeSamples = toneSamples(kFadeMilliseconds);
inline constexpr int kStopFadeSamples = toneSamples(kStopFadeMilliseconds);

// "Summe anhören": the partial sum of n terms, partialSum(n, i), as drawn,
// repeated at kToneFrequency, scaled to kTonePeak and faded in and out.
std::vector<std::int16_t> sumTone(int n);

// Where step k (from 0) of the build-up begins, in samples from its start.
constexpr int buildUpStepStart(int k)
{
    return k * (kStepSamples + kPauseSamples);
}

// "Aufbau anhören": one step of kStepSamples for each term count of the
// choices in their order, each made like sumTone, with kPauseSamples
// of silence between two steps.
std::vector<std::int16_t> buildUpTone();

// A sound stopped at sample `from`: from there on it fades out over
// kStopFadeSamples, along the raised cosine that ends every sound, and is
// silent after.
void fadeOutFrom(std::span<std::int16_t> samples, std::size_t from);

} // namespace fourier
