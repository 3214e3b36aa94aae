#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fourier {

// The bytes of a WAV file holding the samples as they are heard: RIFF/WAVE,
// PCM, mono, 16 bit, little endian, at kToneRate.
std::vector<std::uint8_t> wavFile(std::span<const std::int16_t> samples);

} // namespace fourier
