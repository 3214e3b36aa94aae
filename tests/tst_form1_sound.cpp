// The window's sound as a teacher uses it, against a sound server of the
// test's own (tests/with_private_pulse.sh) whose null sink's monitor is
// recorded: what is heard, how it stops, what is said without a server, and
// the WAV file saved.
#include "form_support.h"
#include "sound_player.h"
#include "sound_support.h"
#include "wav.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <optional>

using namespace fourier;
using namespace testsupport;

namespace {

// How far from the expected length what is heard may be: the server's
// buffering, the first sound's loading of the module, a busy machine.
constexpr int kSlackMilliseconds = 300;

int heardMilliseconds(Tone heard)
{
    return int(heard.size() * 1000 / kToneRate);
}

// The sounded stretches of a recording, split where it is silent for longer
// than half a pause.
std::vector<Tone> soundedSteps(Tone recorded)
{
    std::vector<Tone> steps;
    Tone rest = soundedPart(recorded);
    const std::size_t gap = kPauseSamples / 2;
    while (!rest.empty()) {
        std::size_t end = 0;
        std::size_t quiet = 0;
        while (end < rest.size() && quiet < gap) {
            quiet = soundedPart(rest.subspan(end, std::min<std::size_t>(1, rest.size() - end))).empty() ? quiet + 1 : 0;
            ++end;
        }
        steps.push_back(soundedPart(rest.first(end)));
        rest = soundedPart(rest.subspan(end));
    }
    return steps;
}

// What the class hears in the middle of a sound: whole periods, away from the fades.
QStringList mismatchesOfSum(Tone heard, int n)
{
    const Tone middle = heard.subspan(heard.size() / 4, heard.size() / 2);
    return harmonicMismatches(wholePeriods(middle, middle.size()), n, 0.1);
}

// Where the sound's first sample would be in the recording, which holds the
// sound's own samples (the test's server passes them on unchanged) from
// where it begins, at most a cycle of the tone into the sound: a server
// that starts a stream late drops its first samples.
std::optional<std::ptrdiff_t> startInRecording(Tone recorded, Tone sound)
{
    constexpr std::size_t kCycle = 2400; // 11 periods of 220 Hz
    constexpr std::size_t kCompared = 2 * kCycle;
    const auto first = std::find_if(recorded.begin(), recorded.end(), [](std::int16_t x) { return x != 0; });
    const auto at = std::size_t(first - recorded.begin());
    if (recorded.size() - at < kCompared || sound.size() < kCycle + kCompared)
        return std::nullopt;
    for (std::size_t skipped = 0; skipped <= kCycle; ++skipped) {
        if (std::equal(first, first + kCompared, sound.begin() + std::ptrdiff_t(skipped)))
            return std::ptrdiff_t(at) - std::ptrdiff_t(skipped);
    }
    return std::nullopt;
}

int largestStep(Tone tone)
{
    int largest = 0;
    for (std::size_t j = 1; j < tone.size(); ++j)
        largest = std::max(largest, std::abs(tone[j] - tone[j - 1]));
    return largest;
}

// After the last sample heard, how much silence the recording holds.
std::size_t silenceAtEnd(Tone recorded)
{
    const auto last = std::find_if(recorded.rbegin(), recorded.rend(), [](std::int16_t x) { return x != 0; });
    return std::size_t(last - recorded.rbegin());
}

} // namespace

class TestForm1Sound : public QObject {
    Q_OBJECT

    MonitorRecording m_recording;
    std::unique_ptr<Form1> form;

    std::pair<QImage, QImage> pictures() const
    {
        return {picture1(*form)->area().image(), picture2(*form)->area().image()};
    }

    std::vector<std::int16_t> recordFor(int milliseconds)
    {
        QTest::qWait(milliseconds + kSlackMilliseconds);
        return m_recording.take();
    }

    // For as long as the build-up's steps and pauses last.
    std::vector<std::int16_t> recordBuildUp()
    {
        const int steps = int(kTermCounts.size());
        return recordFor(steps * kStepMilliseconds + (steps - 1) * kPauseMilliseconds);
    }

private slots:
    void initTestCase() { QVERIFY2(m_recording.start(), qPrintable(m_recording.errors())); }

    void init()
    {
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
        m_recording.take();
    }

    void cleanup() { form.reset(); }

    // Ctrl+H: the sum drawn, while nothing on screen changes; an option
    // chosen since is not heard before it is drawn.
    void sumHeard()
    {
        constexpr int kDrawn = 15;
        optionFor(*form, kDrawn)->setChecked(true);
        command1(*form)->click();
        optionFor(*form, 3)->setChecked(true);
        const auto before = pictures();

        QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::ControlModifier);
        const std::vector<std::int16_t> recorded = recordFor(kSumMilliseconds);

        const Tone heard = soundedPart(recorded);
        QVERIFY2(std::abs(heardMilliseconds(heard) - kSumMilliseconds) <= kSlackMilliseconds,
            qPrintable(QString("heard for %1 ms").arg(heardMilliseconds(heard))));
        const QStringList mismatches = mismatchesOfSum(heard, kDrawn);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join("; ")));
        QVERIFY(pictures() == before);
    }

    // Before anything is drawn there is no sum to hear or to save: the user
    // is told so, and nothing sounds.
    void nothingDrawnNothingHeard_data()
    {
        QTest::addColumn<QString>("entry"); // of the lower picture's menu; none: Ctrl+H
        QTest::newRow("Ctrl+H") << QString();
        QTest::newRow("Summe anh\u00F6ren") << QString::fromUtf8("Summe anhören");
        QTest::newRow("Ton speichern unter \u2026") << QString::fromUtf8("Ton speichern unter …");
    }

    void nothingDrawnNothingHeard()
    {
        QFETCH(QString, entry);
        QString said = QStringLiteral("nothing came");
        whenShown([&said](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            said = box ? box->text() : QStringLiteral("a %1 came").arg(shown->metaObject()->className());
        });
        if (entry.isEmpty()) {
            QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::ControlModifier);
        } else {
            QAction* action = menuEntry(picture1(*form), entry);
            QVERIFY(action);
            action->trigger();
        }
        QTRY_COMPARE(said, "Noch nicht dargestellt: Es gibt noch keine Summe zum Anh\u00F6ren.");
        QVERIFY(soundedPart(recordFor(kSumMilliseconds)).empty());
    }

    // "Aufbau anhören": one step for each term count, in the options' order.
    void buildUpHeard()
    {
        QAction* entry = menuEntry(picture2(*form), QString::fromUtf8("Aufbau anhören"));
        QVERIFY(entry);
        const auto before = pictures();
        entry->trigger();
        const int steps = int(kTermCounts.size());
        const std::vector<std::int16_t> recorded = recordBuildUp();

        const std::vector<Tone> heard = soundedSteps(recorded);
        QCOMPARE(int(heard.size()), steps);
        for (int k = 0; k < steps; ++k) {
            QVERIFY2(std::abs(heardMilliseconds(heard[std::size_t(k)]) - kStepMilliseconds) <= kSlackMilliseconds,
                qPrintable(
                    QString("step %1 heard for %2 ms").arg(k + 1).arg(heardMilliseconds(heard[std::size_t(k)]))));
            const QStringList mismatches = mismatchesOfSum(heard[std::size_t(k)], kTermCounts[std::size_t(k)]);
            QVERIFY2(mismatches.isEmpty(), qPrintable(QString("step %1: %2").arg(k + 1).arg(mismatches.join("; "))));
        }
        QVERIFY(pictures() == before);
    }

    // "Aufbau zeigen": each picture comes while its step of the build-up is
    // heard, the seven in order, as "Darstellen" draws them.
    void buildUpShownAsHeard()
    {
        QAction* entry = menuEntry(picture1(*form), QString::fromUtf8("Aufbau zeigen"));
        QVERIFY(entry);
        std::vector<ShownStep> shown;
        m_recording.take();
        recordShownSteps(*form, shown, this);
        entry->trigger();
        const int steps = int(kTermCounts.size());
        const std::vector<std::int16_t> recorded = recordBuildUp();

        // The recording runs on from the moment the show began.
        const std::vector<Tone> heard = soundedSteps(recorded);
        QCOMPARE(int(heard.size()), steps);
        QCOMPARE(int(shown.size()), steps);
        for (int k = 0; k < steps; ++k) {
            const Tone step = heard[std::size_t(k)];
            const qint64 start = (step.data() - recorded.data()) * 1000 / kToneRate;
            const qint64 end = start + heardMilliseconds(step);
            const qint64 at = shown[std::size_t(k)].atMilliseconds;
            QCOMPARE(shown[std::size_t(k)].terms, kTermCounts[std::size_t(k)]);
            QVERIFY(shown[std::size_t(k)].picturesOfTheStep);
            QVERIFY2(at >= start - 100 && at <= end,
                qPrintable(
                    QString("picture %1 at %2 ms, its sound from %3 to %4 ms").arg(k + 1).arg(at).arg(start).arg(end)));
        }
        QCOMPARE(chosenTerms(*form), kTermCounts.back());
    }

    // Escape silences the sound at once, and the window goes on as before.
    void escapeStops()
    {
        constexpr int kPlayedFor = 400;
        command1(*form)->click();
        QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::ControlModifier);
        QTest::qWait(kPlayedFor);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        const Tone heard = soundedPart(recordFor(kSumMilliseconds));
        QVERIFY2(std::abs(heardMilliseconds(heard) - kPlayedFor) <= kSlackMilliseconds,
            qPrintable(QString("heard for %1 ms").arg(heardMilliseconds(heard))));
    }

    // Escape during a sound: from where the speaker is as the server reports
    // the stop, the sound fades out, heard for at most 10 ms more (480
    // samples), with no step between two samples larger than the tone's
    // own: no click. Ctrl+H and "Aufbau zeigen" both begin with one term,
    // a pure sine.
    void stopFadesOut_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("Ctrl+H") << false;
        QTest::newRow("Aufbau zeigen") << true;
    }

    void stopFadesOut()
    {
        QFETCH(bool, show);
        constexpr qint64 kStopAfter = 14400; // 0.3 s heard
        constexpr qint64 kMostAfterStop = 480;
        constexpr std::size_t kSilence = 4800;
        QSignalSpy reports(form->findChild<SoundPlayer*>(), &SoundPlayer::heard);
        const auto heard = [&reports] {
            return reports.isEmpty() ? std::numeric_limits<qint64>::min() : reports.last().at(1).toLongLong();
        };
        if (show) {
            menuEntry(picture1(*form), QString::fromUtf8("Aufbau zeigen"))->trigger();
        } else {
            command1(*form)->click();
            QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::ControlModifier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(heard() >= kStopAfter, 5000);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        std::vector<std::int16_t> recorded;
        const bool silenceFollows = QTest::qWaitFor(
            [&] {
                const std::vector<std::int16_t> more = m_recording.take();
                recorded.insert(recorded.end(), more.begin(), more.end());
                return silenceAtEnd(recorded) >= kSilence && silenceAtEnd(recorded) < recorded.size();
            },
            5000);
        QVERIFY2(silenceFollows, "no sound, or no silence after it");

        // The stop, the end of the sound heard, in samples of the sound.
        const std::vector<std::int16_t> sound = show ? buildUpTone() : sumTone(1);
        const std::optional<std::ptrdiff_t> start = startInRecording(recorded, sound);
        QVERIFY2(start, "the recording does not hold the sound");
        const qint64 stop = heard();
        const qint64 end = qint64(recorded.size() - silenceAtEnd(recorded)) - *start;
        QVERIFY2(end > stop, "silent before the stop");
        const Tone beforeStop = soundedPart(Tone(recorded).first(std::size_t(*start + stop)));
        const Tone cut = Tone(recorded).subspan(std::size_t(*start + stop - 1), std::size_t(end - stop + 2));
        qInfo("stopped at %lld ms, heard for %.1f ms more; the largest step at the cut %d, before it %d",
            stop * 1000 / kToneRate, double(end - stop) * 1000 / kToneRate, largestStep(cut), largestStep(beforeStop));
        QVERIFY2(std::equal(beforeStop.begin(), beforeStop.end(),
                     sound.begin() + (beforeStop.data() - recorded.data() - *start)),
            "what was heard before the stop is not the sound");
        QVERIFY2(
            end - stop <= kMostAfterStop, qPrintable(QString("heard for %1 samples after the stop").arg(end - stop)));
        QVERIFY(largestStep(cut) <= largestStep(beforeStop));
    }

    // Without a sound server: one message, and the window goes on.
    void noOutput()
    {
        QTemporaryDir nowhere;
        {
            const EnvironmentOverride noServer("PULSE_SERVER", "unix:" + nowhere.filePath("native").toLocal8Bit());
            command1(*form)->click();
            QString message;
            whenShown([&message](QWidget* shown) {
                if (auto* box = qobject_cast<QMessageBox*>(shown))
                    message = box->text();
            });
            QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::ControlModifier);
            QTRY_COMPARE(message, "Keine Tonausgabe gefunden.");
        }

        optionFor(*form, 3)->setChecked(true);
        QTest::mouseClick(command1(*form), Qt::LeftButton);
        QCOMPARE(picture1(*form)->area().image(), referencePictures(3).first);
    }

    // "Ton speichern unter …" saves what that area's menu plays: the sum
    // drawn below (15 terms; 3 chosen since, not drawn), the build-up above.
    void saved_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("Picture1") << 1 << "fourier-15-terme-ueberlagerung.wav";
        QTest::newRow("Picture2") << 2 << "fourier-aufbau.wav";
    }

    void saved()
    {
        QFETCH(int, picture);
        QFETCH(QString, proposed);
        optionFor(*form, 15)->setChecked(true);
        command1(*form)->click();
        optionFor(*form, 3)->setChecked(true);
        QTemporaryDir folder;
        const QString file = folder.filePath("ton.wav");
        QString offered;
        // What went wrong in the dialog, which runs in a loop of its own.
        QString problem = QStringLiteral("no dialog came");
        whenShown([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            if (dialog == nullptr) {
                problem = QStringLiteral("a %1 came, not a file dialog").arg(shown->metaObject()->className());
                return;
            }
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            if (!typeFileName(dialog, file)) {
                problem = QStringLiteral("the file dialog has no field for the name");
                return;
            }
            problem.clear();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QAction* entry
            = menuEntry(picture == 1 ? picture1(*form) : picture2(*form), QString::fromUtf8("Ton speichern unter …"));
        QVERIFY(entry);
        entry->trigger();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QCOMPARE(offered, proposed);
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const std::vector<std::uint8_t> expected = wavFile(picture == 1 ? sumTone(15) : buildUpTone());
        QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size())));
        // As a player reads it: the sum of 15 terms, or each step of the
        // build-up, at its pitch and its level.
        const std::optional<std::vector<std::int16_t>> samples = wavSamples(bytes);
        if (!samples)
            QFAIL("not 16-bit mono PCM at 48 kHz");
        const std::vector<Tone> sounds
            = picture == 1 ? std::vector<Tone>{soundedPart(*samples)} : soundedSteps(*samples);
        QCOMPARE(int(sounds.size()), picture == 1 ? 1 : int(kTermCounts.size()));
        for (std::size_t k = 0; k < sounds.size(); ++k) {
            const QStringList mismatches = mismatchesOfSum(sounds[k], picture == 1 ? 15 : kTermCounts[k]);
            QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join("; ")));
            QVERIFY2(std::abs(peakOf(sounds[k]) - kPeakLevel) <= 1, qPrintable(QString::number(peakOf(sounds[k]))));
        }
    }
};

QTEST_MAIN(TestForm1Sound)
#include "tst_form1_sound.moc"
