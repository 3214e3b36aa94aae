#include "build_up_show.h"

#include "choices.h"
#include "sound_actions.h"
#include "sound_player.h"
#include "tone.h"

#include <utility>

namespace {

// Without sound, the steps come at this pace.
constexpr int kSilentStepMilliseconds = 1000;

} // namespace

BuildUpShow::BuildUpShow(SoundActions& sound, std::function<void(int terms)> step, QObject* parent)
    : QObject(parent)
    , m_sound(sound)
    , m_step(std::move(step))
{
    // Started anew after each step, so that a busy machine never shortens one.
    m_clock.setSingleShot(true);
    m_clock.setInterval(kSilentStepMilliseconds);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &BuildUpShow::stepAlone);
    connect(&sound.player(), &SoundPlayer::heard, this, &BuildUpShow::follow);
    connect(&sound.player(), &SoundPlayer::noOutput, this, &BuildUpShow::goOnAlone);
    connect(&sound.player(), &SoundPlayer::finished, this, &BuildUpShow::finish);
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
    end();
    m_sound.stop();
}

void BuildUpShow::end()
{
    m_clock.stop();
    m_next = -1;
}

// Whether a report is of the show's own play. Plays are numbered in turn: an
// earlier one's last reports may still come in, and any report of a later
// one means another sound cut in, which ends the show, as the pictures have
// nothing left to follow.
bool BuildUpShow::isOwnPlay(quint64 play)
{
    if (!running() || play < m_play)
        return false;
    if (play > m_play) {
        end();
        return false;
    }
    return true;
}

void BuildUpShow::follow(quint64 play, qint64 heardSamples)
{
    if (!isOwnPlay(play))
        return;
    while (running() && heardSamples >= fourier::buildUpStepStart(m_next))
        showNext();
}

void BuildUpShow::goOnAlone(quint64 play)
{
    if (!isOwnPlay(play))
        return;
    if (m_next == 0)
        stepAlone();
    else
        m_clock.start();
}

// A sound server that holds more than a step may tell of the last steps'
// starts only once all is heard.
void BuildUpShow::finish(quint64 play)
{
    if (!isOwnPlay(play))
        return;
    while (running())
        showNext();
}

void BuildUpShow::stepAlone()
{
    showNext();
    if (running())
        m_clock.start();
}

void BuildUpShow::showNext()
{
    const int terms = fourier::kTermCounts[std::size_t(m_next)];
    m_next = m_next + 1 < int(fourier::kTermCounts.size()) ? m_next + 1 : -1;
    m_step(terms);
    emit stepShown(terms);
}
