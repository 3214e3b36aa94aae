#include "wav.h"

#include "tone.h"

#include <algorithm>

namespace fourier {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
constexpr std::uint32_t kFormatChunkSize = 16;
constexpr std::uint32_t kHeaderSize = 44;

// Written byte by byte, so the file comes out the same on any host.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out)
        : m_at(out.begin())
    {
    }

    void put(std::uint32_t value, int bytes)
    {
        for (int b = 0; b < bytes; ++b)
            *m_at++ = static_cast<std::uint8_t>(value >> (8 * b));
    }

    void put(const char (&tag)[5]) { m_at = std::copy(tag, tag + 4, m_at); }

private:
    std::vector<std::uint8_t>::iterator m_at;
};

} // namespace

std::vector<std::uint8_t> wavFile(std::span<const std::int16_t> samples)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBlockAlign);
    std::vector<std::uint8_t> out(kHeaderSize + dataSize);
    Writer w(out);
    w.put("RIFF");
    w.put(kHeaderSize - 8 + dataSize, 4);
    w.put("WAVE");
    w.put("fmt ");
    w.put(kFormatChunkSize, 4);
    w.put(kPcm, 2);
    w.put(kChannels, 2);
    w.put(kToneRate, 4);
    w.put(kToneRate * kBlockAlign, 4);
    w.put(kBlockAlign, 2);
    w.put(kBitsPerSample, 2);
    w.put("data");
    w.put(dataSize, 4);
    for (const std::int16_t s : samples)
        w.put(static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace fourier
