#include "sound_player.h"

#include "audio_output.h"
#include "program_module.h"
#include "tone.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {

// How much is handed to the server at a time: a stop or a new play is
// noticed within this.
constexpr int kChunkSamples = fourier::toneSamples(10);

// Where the module cannot be loaded, `why` says so.
std::unique_ptr<fourier::AudioOutput> loadOutput(const QString& path, QByteArray& why)
{
    QString reason;
    const auto create = reinterpret_cast<decltype(&fourier_create_audio_output_2)>(
        resolveInModule(path, kCreateAudioOutputSymbol, reason));
    if (create == nullptr) {
        why = reason.toLocal8Bit();
        return nullptr;
    }
    return std::unique_ptr<fourier::AudioOutput>(create());
}

} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : SoundPlayer(programModulePath(QStringLiteral(FOURIER_SOUND_MODULE)), parent)
{
}

SoundPlayer::SoundPlayer(QString modulePath, QObject* parent)
    : QObject(parent)
    , m_modulePath(std::move(modulePath))
{
}

SoundPlayer::~SoundPlayer()
{
    if (!m_worker.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

quint64 SoundPlayer::play(std::vector<std::int16_t> samples)
{
    if (!m_worker.joinable())
        m_worker = std::thread(&SoundPlayer::run, this);
    m_playing = true;
    return request(std::move(samples));
}

void SoundPlayer::stop()
{
    m_playing = false;
    if (m_worker.joinable())
        request({});
}

quint64 SoundPlayer::request(std::vector<std::int16_t> samples)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(samples);
        m_clientName = QCoreApplication::applicationName().toUtf8();
        m_latest = ++m_requests;
    }
    m_wake.notify_one();
    return m_latest;
}

// On the window's thread, in the order the worker reports; the warning too,
// as message handlers (the tests' among them) expect.
void SoundPlayer::ended(quint64 play, Outcome outcome, const QByteArray& why)
{
    if (play == m_latest)
        m_playing = false;
    if (outcome == Outcome::Played) {
        emit finished(play);
        return;
    }
    qWarning("No sound output: %s", why.constData());
    emit noOutput(play);
}

bool SoundPlayer::superseded(std::uint64_t request)
{
    const std::lock_guard lock(m_mutex);
    return m_quit || m_requests != request;
}

void SoundPlayer::run()
{
    std::unique_ptr<fourier::AudioOutput> output;
    std::uint64_t handled = 0;
    for (;;) {
        std::vector<std::int16_t> samples;
        QByteArray clientName;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_quit || m_requests != handled; });
            if (m_quit)
                return;
            handled = m_requests;
            samples = std::exchange(m_pending, {});
            clientName = m_clientName;
        }
        if (samples.empty())
            continue;
        QByteArray why;
        if (!output)
            output = loadOutput(m_modulePath, why);
        Outcome outcome = Outcome::Lost;
        if (output && output->open(clientName.constData(), fourier::kToneRate)) {
            outcome = playOut(*output, samples, handled);
            output->close();
        }
        if (outcome == Outcome::Lost && output)
            why = output->error();
        if (outcome != Outcome::CutOff) {
            QMetaObject::invokeMethod(
                this, [this, handled, outcome, why] { ended(handled, outcome, why); }, Qt::QueuedConnection);
        }
    }
}

SoundPlayer::Outcome SoundPlayer::playOut(
    fourier::AudioOutput& output, const std::vector<std::int16_t>& samples, std::uint64_t request)
{
    // The server's estimate of what it still holds wobbles; what has been
    // heard never goes back.
    qint64 heardSamples = std::numeric_limits<qint64>::min();
    for (std::size_t at = 0; at < samples.size(); at += kChunkSamples) {
        if (superseded(request)) {
            output.flush();
            return Outcome::CutOff;
        }
        const std::size_t chunk = std::min<std::size_t>(kChunkSamples, samples.size() - at);
        if (!output.write(samples.data() + at, chunk))
            return Outcome::Lost;
        heardSamples = std::max(heardSamples, qint64(at + chunk) - qint64(output.unheardSamples()));
        QMetaObject::invokeMethod(
            this, [this, request, heardSamples] { emit heard(request, heardSamples); }, Qt::QueuedConnection);
    }
    return output.drain() ? Outcome::Played : Outcome::Lost;
}
