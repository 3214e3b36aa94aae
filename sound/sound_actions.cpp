#include "sound_actions.h"

#include "save_file.h"
#include "sound_player.h"
#include "tone.h"
#include "wav.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <array>
#include <span>

namespace {

constexpr std::array<FileType, 1> kToneFileTypes{{{"wav", QT_TRANSLATE_NOOP("FileTypes", "WAV-Ton (*.wav)")}}};

void saveToneAs(QWidget* window, SaveSession& session, std::span<const std::int16_t> samples, const QString& fileStem)
{
    const auto choice = chooseSaveFile(
        window, session, QCoreApplication::translate("SoundActions", "Ton speichern unter"), fileStem, kToneFileTypes);
    if (!choice)
        return;
    const std::vector<std::uint8_t> wav = fourier::wavFile(samples);
    saveFile(window, choice->path, QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size())));
}

} // namespace

SoundActions::SoundActions(QWidget* window, SaveSession& session)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_player(new SoundPlayer(this))
{
    connect(m_player, &SoundPlayer::noOutput, this, &SoundActions::reportNoOutput);
}

void SoundActions::playSum(int n)
{
    m_player->play(fourier::sumTone(n));
}

void SoundActions::playBuildUp()
{
    m_player->play(fourier::buildUpTone());
}

quint64 SoundActions::playBuildUpForShow()
{
    m_showPlay = m_player->play(fourier::buildUpTone());
    return m_showPlay;
}

void SoundActions::stop()
{
    m_player->stop();
}

bool SoundActions::playing() const
{
    return m_player->playing();
}

void SoundActions::saveSumAs(int n, const QString& fileStem)
{
    saveToneAs(m_window, m_session, fourier::sumTone(n), fileStem);
}

void SoundActions::saveBuildUpAs()
{
    //: A file name, ASCII only: the sound of the build-up from one term to thirty.
    saveToneAs(
        m_window, m_session, fourier::buildUpTone(), QCoreApplication::translate("SoundActions", "fourier-aufbau"));
}

// One message at a time: pressing again while it shows adds no second one.
void SoundActions::reportNoOutput(quint64 play)
{
    if (play == m_showPlay)
        return;
    if (m_noOutput) {
        m_noOutput->raise();
        return;
    }
    m_noOutput = new QMessageBox(QMessageBox::Information,
        QCoreApplication::translate("SoundActions", "Anhören nicht möglich"),
        QCoreApplication::translate("SoundActions", "Keine Tonausgabe gefunden."), QMessageBox::Ok, m_window);
    m_noOutput->setAttribute(Qt::WA_DeleteOnClose);
    m_noOutput->open();
}
