#include "build_up_show.h"

#include "sound_actions.h"
#include "sound_player.h"
#include "term_count.h"
#include "tone.h"

#include <utility>

namespace {

// Without sound, the steps come at this pace.
constexpr int kSilentStepMilliseconds = 1000;

} // namespace

BuildUpShow::BuildUpShow(SoundActions& sound, std::function<void(int option)> step, QObject* parent)
    : QObject(parent)
    , m_sound(sound)
    , m_step(std::move(step))
{
    m_clock.setInterval(kSilentStepMilliseconds);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &BuildUpShow::showNext);
    connect(&sound.player(), &SoundPlayer::heard, this, &BuildUpShow::follow);
    connect(&sound.player(), &SoundPlayer::noOutput, this, &BuildUpShow::goOnAlone);
}

void BuildUpShow::start()
{
    m_clock.stop();
    m_next = 0;
    m_play = m_sound.playBuildUpForShow();
}

void BuildUpShow::stop()
{
    if (!running())
        return;
    m_clock.stop();
    m_next = -1;
    m_sound.stop();
}

void BuildUpShow::follow(quint64 play, qint64 heardSamples)
{
    // Plays are numbered in turn: an earlier one's last reports may still
    // come in, and a later one means another sound cut in, leaving the
    // pictures nothing to follow.
    if (!running() || m_clock.isActive() || play < m_play)
        return;
    if (play > m_play) {
        m_next = -1;
        return;
    }
    while (running() && heardSamples >= fourier::buildUpStepStart(m_next))
        showNext();
}

void BuildUpShow::goOnAlone(quint64 play)
{
    if (!running() || play != m_play)
        return;
    if (m_next == 0)
        showNext();
    m_clock.start();
}

void BuildUpShow::showNext()
{
    const int option = m_next;
    m_next = option + 1 < fourier::kOptionCount ? option + 1 : -1;
    if (!running())
        m_clock.stop();
    m_step(option);
    emit stepShown(option);
}
