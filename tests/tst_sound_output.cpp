// What the sound server receives from SoundPlayer. Run through
// tests/with_private_pulse.sh, which gives the test a PulseAudio server of its
// own with a null sink whose monitor is recorded.
#include "sound_player.h"
#include "sound_support.h"
#include "test_support.h"
#include "tone.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace fourier;
using namespace testsupport;

namespace {

// What follows the first play in a row of the table.
enum class Then { Nothing, Play, Stop };

// How far from the expected length what is heard may be: the server's
// buffering, the first play's loading of the module, a busy machine.
constexpr int kSlackMilliseconds = 300;

// The recording is examined over at most this much of the end of what is
// heard, short of the fade out.
constexpr std::size_t kExamined = std::size_t(kToneRate) / 4;

} // namespace

Q_DECLARE_METATYPE(Then)

class TestSoundOutput : public QObject {
    Q_OBJECT

    MonitorRecording m_recording;

private slots:
    void initTestCase() { QVERIFY2(m_recording.start(), qPrintable(m_recording.errors())); }

    // Start-up does not pay for sound: the sound library comes in with the
    // first play, not with the player. First, while nothing has played yet.
    void soundLibraryLoadedOnFirstPlay()
    {
        const auto soundLibraryLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse");
        };
        QVERIFY(!soundLibraryLoaded());
        SoundPlayer player;
        QVERIFY(!soundLibraryLoaded());
        player.play(sumTone(1));
        QTRY_VERIFY_WITH_TIMEOUT(soundLibraryLoaded(), 5000);
    }

    // The sum of three terms, as the class hears it: 220 Hz, 660 Hz at 1/9
    // and 1100 Hz at 1/25 of it (with the series' signs), nothing at 1540 Hz,
    // peak at -6 dBFS, each within 10%.
    void heard_data()
    {
        QTest::addColumn<int>("firstN");
        QTest::addColumn<Then>("then");
        QTest::addColumn<int>("afterMilliseconds");
        QTest::addColumn<int>("heardMilliseconds");
        QTest::newRow("plays") << 3 << Then::Nothing << 0 << kSumMilliseconds;
        QTest::newRow("a new play restarts") << 1 << Then::Play << 400 << 400 + kSumMilliseconds;
        QTest::newRow("stop silences") << 3 << Then::Stop << 400 << 400;
    }

    void heard()
    {
        QFETCH(int, firstN);
        QFETCH(Then, then);
        QFETCH(int, afterMilliseconds);
        QFETCH(int, heardMilliseconds);
        constexpr int n = 3;

        m_recording.take();
        SoundPlayer player;
        QSignalSpy finished(&player, &SoundPlayer::finished);
        QSignalSpy noOutput(&player, &SoundPlayer::noOutput);
        player.play(sumTone(firstN));
        if (then != Then::Nothing) {
            QTest::qWait(afterMilliseconds);
            if (then == Then::Play)
                player.play(sumTone(n));
            else
                player.stop();
        }
        if (then == Then::Stop)
            QTest::qWait(kSlackMilliseconds);
        else
            QVERIFY(finished.wait(kSumMilliseconds + 5000));
        // Until the end has certainly reached the monitor.
        QTest::qWait(kSlackMilliseconds);
        const std::vector<std::int16_t> recorded = m_recording.take();
        QCOMPARE(noOutput.count(), 0);
        QCOMPARE(finished.count(), then == Then::Stop ? 0 : 1);

        const Tone heard = soundedPart(recorded);
        const int heardFor = int(heard.size() * 1000 / kToneRate);
        QVERIFY2(std::abs(heardFor - heardMilliseconds) <= kSlackMilliseconds,
            qPrintable(QStringLiteral("heard for %1 ms, expected %2 ms").arg(heardFor).arg(heardMilliseconds)));

        const Tone end = heard.first(heard.size() - 2 * std::size_t(kFadeSamples));
        const Tone examined = wholePeriods(end.last(std::min(end.size(), kExamined)), kExamined);
        const std::vector<double> a = harmonics(examined, 5);
        qInfo("heard for %d ms: 660 Hz at %.4f/9 and 1100 Hz at %.4f/25 of 220 Hz, peak at %.2f dBFS", heardFor,
            9 * a[3], 25 * a[5], 20 * std::log10(peakOf(examined) / double(kToneFullScale)));
        const QStringList mismatches = harmonicMismatches(examined, n, 0.1);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
        QVERIFY(std::abs(double(peakOf(examined)) / kPeakLevel - 1) <= 0.1);
    }

    // How far a play has been heard, as it goes on: never back, and all of
    // it before it is over.
    void heardReported()
    {
        SoundPlayer player;
        std::vector<qint64> heard;
        std::vector<quint64> reportedPlays;
        const quint64 play = player.play(sumTone(3));
        connect(&player, &SoundPlayer::heard, this, [&](quint64 reported, qint64 samples) {
            reportedPlays.push_back(reported);
            heard.push_back(samples);
        });
        QSignalSpy finished(&player, &SoundPlayer::finished);
        QVERIFY(finished.wait(kSumMilliseconds + 5000));
        QCOMPARE(finished.at(0).at(0).toULongLong(), play);
        QVERIFY(heard.size() > 100);
        QVERIFY(std::all_of(reportedPlays.begin(), reportedPlays.end(), [play](quint64 p) { return p == play; }));
        QVERIFY(std::is_sorted(heard.begin(), heard.end()));
        QCOMPARE(heard.back(), qint64(kSumSamples));
        QVERIFY(!player.playing());
    }

    // Without a way to sound, a play says so once and nothing hangs.
    void noOutput_data()
    {
        QTest::addColumn<bool>("moduleThere");
        QTest::addColumn<bool>("serverThere");
        QTest::newRow("no module") << false << true;
        QTest::newRow("no sound server") << true << false;
    }

    void noOutput()
    {
        QFETCH(bool, moduleThere);
        QFETCH(bool, serverThere);
        QTemporaryDir nowhere;
        std::optional<EnvironmentOverride> noServer;
        if (!serverThere)
            noServer.emplace("PULSE_SERVER", "unix:" + nowhere.filePath(QStringLiteral("native")).toLocal8Bit());
        {
            auto player = moduleThere ? std::make_unique<SoundPlayer>()
                                      : std::make_unique<SoundPlayer>(nowhere.filePath(QStringLiteral("sound.so")));
            QSignalSpy finished(player.get(), &SoundPlayer::finished);
            QSignalSpy noOutput(player.get(), &SoundPlayer::noOutput);
            player->play(sumTone(1));
            QVERIFY(noOutput.wait(5000));
            QTest::qWait(100);
            QCOMPARE(noOutput.count(), 1);
            QCOMPARE(finished.count(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_sound_output.moc"
