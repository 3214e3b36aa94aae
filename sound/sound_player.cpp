#include "sound_player.h"

#include "audio_output.h"
#include "program_module.h"
#include "tone.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <thread>
#include <utility>

namespace {

// How often the worker asks the server how far the sound has come and hands
// it what it takes; a stop or a new play wakes it at once.
constexpr std::chrono::milliseconds kPollInterval{10};
// How long a stop waits at most for the speaker to sound the fade: a server
// that has stopped playing holds nothing up.
constexpr std::chrono::milliseconds kFadeWait{500};

// Where the module cannot be loaded, `why` says so.
std::unique_ptr<fourier::AudioOutput> loadOutput(const QString& path, QByteArray& why)
{
    QString reason;
    const auto create = reinterpret_cast<decltype(&fourier_create_audio_output_3)>(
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
    fourier::AudioOutput& output, std::vector<std::int16_t>& samples, std::uint64_t request)
{
    // The server's estimate of what it still holds wobbles; what has been
    // heard never goes back.
    qint64 heardSamples = std::numeric_limits<qint64>::min();
    std::size_t written = 0;
    for (;;) {
        fourier::AudioOutput::Status now;
        if (!output.status(now))
            return superseded(request) ? Outcome::CutOff : Outcome::Lost;
        const auto reported = std::chrono::steady_clock::now();
        const qint64 heardNow = std::max(heardSamples, qint64(written) - qint64(now.unheard));
        if (heardNow != heardSamples)
            reportHeard(request, heardNow);
        heardSamples = heardNow;
        if (written == samples.size() && now.unheard == 0)
            return Outcome::Played;
        if (superseded(request)) {
            // Where the speaker is by now, however long this thread waited
            // since the server said where it was: the speaker went on.
            const qint64 stop = heardSamples
                + qint64((std::chrono::steady_clock::now() - reported) * fourier::kToneRate / std::chrono::seconds(1));
            fadeOut(output, samples, written, std::size_t(std::max<qint64>(stop, 0)) + now.committed);
            reportHeard(request, stop);
            return Outcome::CutOff;
        }
        const std::size_t count = std::min(now.writable, samples.size() - written);
        if (count == 0) {
            awaitRequest(request, kPollInterval);
            continue;
        }
        if (!output.write(samples.data() + written, count))
            return Outcome::Lost;
        written += count;
        if (written == samples.size() && !output.drain())
            return Outcome::Lost;
    }
}

// Fades the sound out from sample `from` on, over what the server holds and
// further where it holds less, and waits until the speaker has sounded the
// fade: closing the stream then cuts off nothing but silence.
void SoundPlayer::fadeOut(
    fourier::AudioOutput& output, std::vector<std::int16_t>& samples, std::size_t written, std::size_t from)
{
    if (written == 0)
        return;
    from = std::min(from, samples.size());
    const std::size_t fadeEnd = std::min(from + std::size_t(fourier::kStopFadeSamples), samples.size());
    const std::size_t start = std::min(from, written);
    const std::size_t end = std::max(written, fadeEnd);
    fourier::fadeOutFrom(std::span(samples).first(end), from);
    if ((end > start && !output.rewrite(start, samples.data() + start, end - start)) || !output.drain())
        return;
    const auto deadline = std::chrono::steady_clock::now() + kFadeWait;
    fourier::AudioOutput::Status now;
    while (output.status(now) && now.unheard > 0 && std::chrono::steady_clock::now() < deadline) {
        const qint64 toSound = qint64(fadeEnd) - (qint64(end) - qint64(now.unheard));
        if (toSound <= 0)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(toSound * 1'000'000 / fourier::kToneRate));
    }
}

void SoundPlayer::reportHeard(std::uint64_t request, qint64 samples)
{
    QMetaObject::invokeMethod(
        this, [this, request, samples] { emit heard(request, samples); }, Qt::QueuedConnection);
}

void SoundPlayer::awaitRequest(std::uint64_t request, std::chrono::milliseconds time)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, time, [&] { return m_quit || m_requests != request; });
}
