#include "sound_player.h"

#include "audio_output.h"
#include "tone.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMetaObject>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// How much is handed to the server at a time: a stop or a new play is
// noticed within this.
constexpr int kChunkSamples = fourier::toneSamples(10);

std::unique_ptr<fourier::AudioOutput> loadOutput(const QString& path)
{
    // Never unloaded: the output's code lives there.
    QLibrary module(path);
    const auto create
        = reinterpret_cast<decltype(&fourier_create_audio_output_1)>(module.resolve(kCreateAudioOutputSymbol));
    if (create == nullptr) {
        qWarning("No sound output: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<fourier::AudioOutput>(create());
}

} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : SoundPlayer(QCoreApplication::applicationDirPath() + QStringLiteral("/" FOURIER_SOUND_MODULE), parent)
{
}

SoundPlayer::SoundPlayer(QString modulePath, QObject* parent)
    : QObject(parent)
    , modulePath_(std::move(modulePath))
{
}

SoundPlayer::~SoundPlayer()
{
    if (!worker_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void SoundPlayer::play(std::vector<std::int16_t> samples)
{
    if (!worker_.joinable())
        worker_ = std::thread(&SoundPlayer::run, this);
    request(std::move(samples));
}

void SoundPlayer::stop()
{
    if (worker_.joinable())
        request({});
}

void SoundPlayer::request(std::vector<std::int16_t> samples)
{
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(samples);
        clientName_ = QCoreApplication::applicationName().toUtf8();
        ++requests_;
    }
    wake_.notify_one();
}

bool SoundPlayer::superseded(std::uint64_t request)
{
    const std::lock_guard lock(mutex_);
    return quit_ || requests_ != request;
}

void SoundPlayer::run()
{
    std::unique_ptr<fourier::AudioOutput> output;
    std::uint64_t handled = 0;
    for (;;) {
        std::vector<std::int16_t> samples;
        QByteArray clientName;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return quit_ || requests_ != handled; });
            if (quit_)
                return;
            handled = requests_;
            samples = std::exchange(pending_, {});
            clientName = clientName_;
        }
        if (samples.empty())
            continue;
        if (!output)
            output = loadOutput(modulePath_);
        Outcome outcome = Outcome::Lost;
        if (output && output->open(clientName.constData(), fourier::kToneRate)) {
            outcome = playOut(*output, samples, handled);
            output->close();
        }
        if (outcome == Outcome::Lost) {
            if (output)
                qWarning("No sound output: %s", output->error());
            QMetaObject::invokeMethod(
                this, [this] { emit noOutput(); }, Qt::QueuedConnection);
        } else if (outcome == Outcome::Played) {
            QMetaObject::invokeMethod(
                this, [this] { emit finished(); }, Qt::QueuedConnection);
        }
    }
}

SoundPlayer::Outcome SoundPlayer::playOut(
    fourier::AudioOutput& output, const std::vector<std::int16_t>& samples, std::uint64_t request)
{
    for (std::size_t at = 0; at < samples.size(); at += kChunkSamples) {
        if (superseded(request)) {
            output.flush();
            return Outcome::CutOff;
        }
        if (!output.write(samples.data() + at, std::min<std::size_t>(kChunkSamples, samples.size() - at)))
            return Outcome::Lost;
    }
    return output.drain() ? Outcome::Played : Outcome::Lost;
}
