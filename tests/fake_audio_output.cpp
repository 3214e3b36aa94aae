// A playback module for tests, in place of the real one: it sounds nothing,
// takes samples only as far as the test lets it, and tells as heard only what
// the test says the speaker has played, so that the test decides what the
// player reports and when. It can also refuse to open, as where no sound
// server answers. The test reaches it through the functions at the end.
#include "audio_output.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>

namespace {

constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

// What the test has let happen, shared by every output of the module.
struct Gate {
    std::mutex mutex;
    std::int64_t allowed = kNoLimit; // samples the stream open now may take in all
    std::int64_t played = kNoLimit; // of those, how many the speaker has sounded
    std::int64_t taken = 0;
    bool draining = false;
    bool refuseOpen = false;
    bool settled = false; // waiting, with the test's latest word taken in
};

Gate& gate()
{
    static Gate shared;
    return shared;
}

class FakeOutput final : public fourier::AudioOutput {
public:
    bool open(const char* /*clientName*/, int /*rate*/) override
    {
        Gate& g = gate();
        const std::lock_guard lock(g.mutex);
        g.taken = 0;
        g.draining = false;
        return !g.refuseOpen;
    }

    // The player waits once it may write no more, or has written all and
    // waits for the speaker.
    bool status(Status& now) override
    {
        Gate& g = gate();
        const std::lock_guard lock(g.mutex);
        now.writable = std::size_t(g.allowed - std::min(g.allowed, g.taken));
        now.unheard = std::size_t(g.taken - std::min(g.played, g.taken));
        now.committed = 0;
        g.settled = g.draining ? now.unheard > 0 : now.writable == 0;
        return true;
    }

    bool write(const std::int16_t* /*samples*/, std::size_t count) override
    {
        Gate& g = gate();
        const std::lock_guard lock(g.mutex);
        g.taken += std::int64_t(count);
        return true;
    }

    bool rewrite(std::size_t position, const std::int16_t* /*samples*/, std::size_t count) override
    {
        Gate& g = gate();
        const std::lock_guard lock(g.mutex);
        g.taken = std::max(g.taken, std::int64_t(position + count));
        return true;
    }

    bool drain() override
    {
        Gate& g = gate();
        const std::lock_guard lock(g.mutex);
        g.draining = true;
        return true;
    }

    void close() override { }

    const char* error() const override { return "refused by the test"; }
};

} // namespace

extern "C" {

__attribute__((visibility("default"))) fourier::AudioOutput* fourier_create_audio_output_3()
{
    return new FakeOutput;
}

// Lets the stream open now take `allowed` samples in all, and says that the
// speaker has sounded the first `played` of them (negative: not yet its start).
__attribute__((visibility("default"))) void fake_audio_let(std::int64_t allowed, std::int64_t played)
{
    Gate& g = gate();
    const std::lock_guard lock(g.mutex);
    g.allowed = allowed;
    g.played = played;
    g.settled = false;
}

// Lets everything through from now on, as fast as the player hands it over.
__attribute__((visibility("default"))) void fake_audio_let_all()
{
    fake_audio_let(kNoLimit, kNoLimit);
}

__attribute__((visibility("default"))) void fake_audio_refuse_open(bool refuse)
{
    Gate& g = gate();
    const std::lock_guard lock(g.mutex);
    g.refuseOpen = refuse;
}

// Whether the stream waits for the test, everything before reported.
__attribute__((visibility("default"))) bool fake_audio_settled()
{
    Gate& g = gate();
    const std::lock_guard lock(g.mutex);
    return g.settled;
}
}
