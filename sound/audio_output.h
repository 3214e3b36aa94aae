#pragma once

#include <cstddef>
#include <cstdint>

namespace fourier {

// One mono stream of 16-bit samples to the sound server, as a playback
// module provides it. Every call comes from the same thread, and none waits
// for the speaker: the caller asks how far the stream has come and decides.
class AudioOutput {
public:
    // Where the stream stands, as the server reports it.
    struct Status {
        // How many more samples the server takes now.
        std::size_t writable = 0;
        // How many of the samples written have not been heard yet: those the
        // server holds and those on their way to the speaker. 0 only once
        // all have been played out.
        std::size_t unheard = 0;
        // How many of the unheard ones a rewrite can no longer reach: passed
        // on towards the speaker, or about to be by the time it arrives.
        std::size_t committed = 0;
    };

    virtual ~AudioOutput() = default;

    // Connects; false when no sound server or no device can be reached.
    virtual bool open(const char* clientName, int rate) = 0;
    // Asks the server; false when the connection is lost.
    virtual bool status(Status& now) = 0;
    // Queues the samples after those written before.
    virtual bool write(const std::int16_t* samples, std::size_t count) = 0;
    // Writes the samples from `position` on (counted from the stream's first
    // sample), over those queued there.
    virtual bool rewrite(std::size_t position, const std::int16_t* samples, std::size_t count) = 0;
    // Nothing more comes: everything written is to be played out, however
    // little of it the server holds.
    virtual bool drain() = 0;
    virtual void close() = 0;
    // Why the last call failed.
    virtual const char* error() const = 0;
};

} // namespace fourier

// What a playback module exports: a new output, which the caller deletes
// before the module could go. The name carries the version of AudioOutput,
// so that a module left over from another build is not mistaken for one.
extern "C" fourier::AudioOutput* fourier_create_audio_output_3();
inline constexpr char kCreateAudioOutputSymbol[] = "fourier_create_audio_output_3";
