// The playback module: the only code that links the PulseAudio library, so
// that the program loads it on the first sound, not at every start.
#include "audio_output.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>

namespace {

// What the server buffers ahead of the speaker: enough that a busy machine,
// which may hold the player up for some hundreds of milliseconds, never
// leaves the speaker without samples (heard as a gap and a click). A stop
// rewrites what is buffered, so it is heard at once all the same.
constexpr pa_usec_t kBufferedAhead = 1000 * PA_USEC_PER_MSEC;
// How far ahead of the speaker the server mixes. What it has mixed a
// rewrite may no longer reach (its monitor has passed it on, a sink that
// cannot rewind has it): a stop's fade begins this far ahead of the
// speaker, and a little more, for the time the rewrite takes to arrive.
// The server mixes as far ahead as it asks for at a time, in early-request
// mode (PA_STREAM_EARLY_REQUESTS).
constexpr pa_usec_t kMixedAhead = 2 * PA_USEC_PER_MSEC;
constexpr pa_usec_t kRewriteArrives = 1 * PA_USEC_PER_MSEC;

constexpr std::size_t kFrameBytes = sizeof(std::int16_t);

class PulseOutput final : public fourier::AudioOutput {
public:
    PulseOutput() = default;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;
    ~PulseOutput() override { close(); }

    bool open(const char* clientName, int rate) override
    {
        close();
        m_format = {PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), 1};
        m_loop = pa_mainloop_new();
        if (m_loop == nullptr)
            return failed();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), clientName);
        if (m_context == nullptr || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return failed();
        while (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) || !iterate(true))
                return failed();
        }
        m_stream = pa_stream_new(m_context, clientName, &m_format, nullptr);
        if (m_stream == nullptr)
            return failed();
        // The server's choice for the rest.
        constexpr auto kServerChooses = static_cast<std::uint32_t>(-1);
        pa_buffer_attr attr{};
        attr.maxlength = attr.prebuf = attr.fragsize = kServerChooses;
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferedAhead, &m_format));
        attr.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(kMixedAhead, &m_format));
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_EARLY_REQUESTS, nullptr, nullptr) < 0)
            return failed();
        while (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
            if (!streamGood() || !iterate(true))
                return failed();
        }
        return true;
    }

    bool status(Status& now) override
    {
        const pa_usec_t asked = pa_rtclock_now();
        if (!await(pa_stream_update_timing_info(m_stream, nullptr, nullptr)))
            return false;
        const pa_timing_info* timing = pa_stream_get_timing_info(m_stream);
        const std::size_t writableBytes = pa_stream_writable_size(m_stream);
        if (m_drain == Drain::Failed || timing == nullptr || writableBytes == static_cast<std::size_t>(-1))
            return failed();
        // Where the speaker is: what the server has taken from the stream,
        // less what its sink holds, moved on by the time since it was asked.
        // The server said so at some moment before it answered; this is at
        // least as far as the speaker has come, which a stop needs to know:
        // a fade that begins too early clicks.
        std::int64_t heard = timing->read_index / std::int64_t(kFrameBytes) - samplesIn(timing->sink_usec);
        if (timing->playing != 0)
            heard += samplesIn(pa_rtclock_now() - asked);
        const std::int64_t unheard = std::int64_t(m_written) - std::min(heard, std::int64_t(m_written));
        now.writable = writableBytes / kFrameBytes;
        now.unheard = m_drain == Drain::Done ? 0 : static_cast<std::size_t>(std::max<std::int64_t>(unheard, 1));
        now.committed = static_cast<std::size_t>(
            samplesIn(std::max(timing->configured_sink_usec, timing->sink_usec) + kRewriteArrives));
        return true;
    }

    bool write(const std::int16_t* samples, std::size_t count) override
    {
        return send(samples, count, 0, PA_SEEK_RELATIVE, m_written + count);
    }

    bool rewrite(std::size_t position, const std::int16_t* samples, std::size_t count) override
    {
        return send(samples, count, std::int64_t(position * kFrameBytes), PA_SEEK_ABSOLUTE,
            std::max(m_written, position + count));
    }

    bool drain() override
    {
        if (m_drain != Drain::NotAsked)
            return true;
        pa_operation* operation = pa_stream_drain(
            m_stream,
            [](pa_stream* /*stream*/, int success, void* output) {
                static_cast<PulseOutput*>(output)->m_drain = success != 0 ? Drain::Done : Drain::Failed;
            },
            this);
        if (operation == nullptr)
            return failed();
        pa_operation_unref(operation);
        m_drain = Drain::Asked;
        return dispatch();
    }

    void close() override
    {
        if (m_stream != nullptr) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        if (m_context != nullptr) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop != nullptr)
            pa_mainloop_free(m_loop);
        m_stream = nullptr;
        m_context = nullptr;
        m_loop = nullptr;
        m_written = 0;
        m_drain = Drain::NotAsked;
    }

    const char* error() const override { return pa_strerror(m_error); }

private:
    enum class Drain { NotAsked, Asked, Done, Failed };

    std::int64_t samplesIn(pa_usec_t usec) const
    {
        return static_cast<std::int64_t>(usec * m_format.rate / PA_USEC_PER_SEC);
    }

    bool streamGood() const { return PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)); }

    bool iterate(bool wait) { return pa_mainloop_iterate(m_loop, wait ? 1 : 0, nullptr) >= 0; }

    // Runs what is due without waiting: sends what was written at once.
    bool dispatch()
    {
        int dispatched = 0;
        while ((dispatched = pa_mainloop_iterate(m_loop, 0, nullptr)) > 0) { }
        return dispatched == 0 && streamGood() ? true : failed();
    }

    bool await(pa_operation* operation)
    {
        if (operation == nullptr)
            return failed();
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING && iterate(true)) { }
        const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
        pa_operation_unref(operation);
        return done && streamGood() ? true : failed();
    }

    bool send(const std::int16_t* samples, std::size_t count, std::int64_t offset, pa_seek_mode_t seek,
        std::size_t writtenAfter)
    {
        if (pa_stream_write(m_stream, samples, count * kFrameBytes, nullptr, offset, seek) < 0)
            return failed();
        m_written = writtenAfter;
        return dispatch();
    }

    bool failed()
    {
        m_error = m_context != nullptr ? pa_context_errno(m_context) : PA_ERR_INTERNAL;
        return false;
    }

    pa_sample_spec m_format{};
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    std::size_t m_written = 0; // the stream's length, in samples
    Drain m_drain = Drain::NotAsked;
    int m_error = 0;
};

} // namespace

extern "C" __attribute__((visibility("default"))) fourier::AudioOutput* fourier_create_audio_output_3()
{
    return new PulseOutput;
}
