#pragma once

#include <cstddef>
#include <cstdint>

namespace fourier {

// One mono stream of 16-bit samples to the sound server, as a playback
// module provides it. Every call comes from the same thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Connects; false when no sound server or no device can be reached.
    virtual bool open(const char* clientName, int rate) = 0;
    // Blocks until the samples are queued; false when the connection is lost.
    virtual bool write(const std::int16_t* samples, std::size_t count) = 0;
    // Blocks until everything written has been played.
    virtual bool drain() = 0;
    // Drops what is queued and not yet played.
    virtual void flush() = 0;
    // How many of the samples written have not been heard yet: those the
    // server holds and those on their way to the speaker.
    virtual std::size_t unheardSamples() = 0;
    virtual void close() = 0;
    // Why the last open, write or drain failed.
    virtual const char* error() const = 0;
};

} // namespace fourier

// What a playback module exports: a new output, which the caller deletes
// before the module could go. The name carries the version of AudioOutput,
// so that a module left over from another build is not mistaken for one.
extern "C" fourier::AudioOutput* fourier_create_audio_output_2();
inline constexpr char kCreateAudioOutputSymbol[] = "fourier_create_audio_output_2";
