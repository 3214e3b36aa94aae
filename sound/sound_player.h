#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace fourier {
class AudioOutput;
}

// Plays tones (16-bit mono samples at kToneRate) through the desktop's sound
// server. The sound runs in a thread of its own, so no handler waits for it;
// the playback module, and with it the sound library, is loaded on the first
// play, so that start-up does not pay for it.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    // With the playback module where the program's installation, or build
    // tree, keeps it: a fixed path relative to the program's directory.
    explicit SoundPlayer(QObject* parent = nullptr);
    // With the playback module from the given file.
    explicit SoundPlayer(QString modulePath, QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays the samples from the start, cutting off whatever plays. Returns
    // the play's number, which the signals about it carry.
    quint64 play(std::vector<std::int16_t> samples);
    // Silences whatever plays.
    void stop();
    // From a play until it is heard to its end, cut off or found not to be heard.
    bool playing() const { return m_playing; }

signals:
    // A play cannot be heard: the module or the sound library cannot be
    // loaded, no sound server or device answers, or the server went away.
    void noOutput(quint64 play);
    // A play has been heard to its end (not emitted when it is cut off).
    void finished(quint64 play);
    // How far a play has been heard, in samples from its start (negative
    // before its start is heard), as it goes on: what was handed to the
    // server less what the server has still to sound, never less than before.
    // A play cut off tells last where the speaker was at the cut: from there
    // on it fades out, within 10 ms.
    void heard(quint64 play, qint64 samples);

private:
    enum class Outcome { Played, CutOff, Lost };

    quint64 request(std::vector<std::int16_t> samples);
    void ended(quint64 play, Outcome outcome, const QByteArray& why);
    void run();
    Outcome playOut(fourier::AudioOutput& output, std::vector<std::int16_t>& samples, std::uint64_t request);
    static void fadeOut(
        fourier::AudioOutput& output, std::vector<std::int16_t>& samples, std::size_t written, std::size_t from);
    void reportHeard(std::uint64_t request, qint64 samples);
    bool superseded(std::uint64_t request);
    // Until another play or stop comes, or the time has passed.
    void awaitRequest(std::uint64_t request, std::chrono::milliseconds time);

    const QString m_modulePath;
    // On the window's thread: the latest play or stop, and whether it sounds.
    quint64 m_latest = 0;
    bool m_playing = false;

    // Shared with the worker, under m_mutex: the latest play or stop (an empty
    // one) and how many there have been, which wakes the worker.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::int16_t> m_pending;
    QByteArray m_clientName;
    std::uint64_t m_requests = 0;
    bool m_quit = false;

    std::thread m_worker;
};
