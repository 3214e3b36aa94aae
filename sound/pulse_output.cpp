// The playback module: the only code that links the PulseAudio library, so
// that the program loads it on the first sound, not at every start.
#include "audio_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <pulse/timeval.h>

namespace {

// What the server buffers ahead of the speaker: enough that a busy machine,
// which may hold the player or the server up for some tens of milliseconds,
// never leaves the speaker without samples (heard as a click and a jump in
// the sound). A stop drops what is buffered, so it is heard at once all the same.
constexpr pa_usec_t kTargetLatency = 200 * PA_USEC_PER_MSEC;

class PulseOutput final : public fourier::AudioOutput {
public:
    PulseOutput() = default;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;
    ~PulseOutput() override { close(); }

    bool open(const char* clientName, int rate) override
    {
        close();
        const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), 1};
        // The server's choice for all but how far it runs ahead.
        constexpr auto kServerChooses = static_cast<std::uint32_t>(-1);
        pa_buffer_attr attr{};
        attr.maxlength = attr.prebuf = attr.minreq = attr.fragsize = kServerChooses;
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatency, &format));
        m_rate = rate;
        m_stream = pa_simple_new(
            nullptr, clientName, PA_STREAM_PLAYBACK, nullptr, clientName, &format, nullptr, &attr, &m_error);
        return m_stream != nullptr;
    }

    bool write(const std::int16_t* samples, std::size_t count) override
    {
        return pa_simple_write(m_stream, samples, count * sizeof *samples, &m_error) == 0;
    }

    bool drain() override { return pa_simple_drain(m_stream, &m_error) == 0; }

    void flush() override { pa_simple_flush(m_stream, &m_error); }

    std::size_t unheardSamples() override
    {
        const pa_usec_t latency = pa_simple_get_latency(m_stream, &m_error);
        if (latency == static_cast<pa_usec_t>(-1))
            return 0;
        return static_cast<std::size_t>(latency * static_cast<pa_usec_t>(m_rate) / PA_USEC_PER_SEC);
    }

    void close() override
    {
        if (m_stream != nullptr)
            pa_simple_free(m_stream);
        m_stream = nullptr;
    }

    const char* error() const override { return pa_strerror(m_error); }

private:
    pa_simple* m_stream = nullptr;
    int m_rate = 0;
    int m_error = 0;
};

} // namespace

extern "C" __attribute__((visibility("default"))) fourier::AudioOutput* fourier_create_audio_output_2()
{
    return new PulseOutput;
}
