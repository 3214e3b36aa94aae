// What the player says is heard, and the pictures of "Aufbau zeigen" that
// follow it, against a playback module of the test's own
// (fake_audio_output.cpp): it sounds nothing and tells as heard only what
// the test says the speaker has played, sample for sample, so that nothing
// here depends on a clock. The window's own search for its module finds it,
// as the test is built in a tree of its own beside it.
#include "build_up_show.h"
#include "form_support.h"
#include "sound_player.h"
#include "tone.h"

#include <QLibrary>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace fourier;
using namespace testsupport;

namespace {

// The module's handles for the test.
struct FakeAudio {
    void (*let)(std::int64_t allowed, std::int64_t played) = nullptr;
    void (*letAll)() = nullptr;
    void (*refuseOpen)(bool refuse) = nullptr;
    bool (*settled)() = nullptr;
};

// The build-up's length in samples: seven steps of a second and six pauses
// of a quarter.
constexpr std::int64_t kBuildUpSamples = 7 * 48000 + 6 * 12000;

// Where step k (from 0) of the build-up begins: a second and a quarter apart.
constexpr std::int64_t stepStart(int k)
{
    return std::int64_t(k) * (48000 + 12000);
}

// The last report of how far a play has been heard.
struct LastHeard {
    quint64 play = 0;
    qint64 samples = std::numeric_limits<qint64>::min();
};

} // namespace

class TestSoundSync : public QObject {
    Q_OBJECT

    FakeAudio fake;
    std::unique_ptr<Form1> form;
    std::vector<ShownStep> steps;
    LastHeard lastHeard;

    SoundPlayer& playerOf(Form1& window) { return *window.findChild<SoundPlayer*>(); }

    void noteHeard(SoundPlayer& player)
    {
        connect(&player, &SoundPlayer::heard, this, [this](quint64 play, qint64 samples) {
            lastHeard = {play, samples};
        });
    }

    // Lets the stream on until the speaker has sounded `played` samples,
    // with a tenth of a second more in the server, and waits until the
    // player has said so.
    [[nodiscard]] bool playUpTo(std::int64_t played)
    {
        fake.let(played + 4800, played);
        return QTest::qWaitFor([&] { return fake.settled() && lastHeard.samples == played; }, 5000);
    }

    // The show from the window's menu, with its play's reports noted.
    void startShow()
    {
        noteHeard(playerOf(*form));
        recordShownSteps(*form, steps, this);
        QAction* entry = menuEntry(picture1(*form), "Aufbau zeigen");
        QVERIFY(entry);
        entry->trigger();
    }

private slots:
    void initTestCase()
    {
        QLibrary module(QStringLiteral(FAKE_AUDIO_MODULE));
        fake.let = reinterpret_cast<decltype(fake.let)>(module.resolve("fake_audio_let"));
        fake.letAll = reinterpret_cast<decltype(fake.letAll)>(module.resolve("fake_audio_let_all"));
        fake.refuseOpen = reinterpret_cast<decltype(fake.refuseOpen)>(module.resolve("fake_audio_refuse_open"));
        fake.settled = reinterpret_cast<decltype(fake.settled)>(module.resolve("fake_audio_settled"));
        QVERIFY2(fake.let && fake.letAll && fake.refuseOpen && fake.settled, qPrintable(module.errorString()));
        QCOMPARE(buildUpTone().size(), std::size_t(kBuildUpSamples));
    }

    void init()
    {
        steps.clear();
        lastHeard = {};
        // Nothing passes until the test lets it.
        fake.let(0, -1);
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
    }

    // The player waits for nothing the module might still wait for.
    void cleanup()
    {
        fake.refuseOpen(false);
        fake.letAll();
        form.reset();
        forgetWhenShown();
    }

    // What the server still holds is not heard yet, and what has been
    // heard stays heard, however the server's estimate of it wobbles.
    void heardIsWhatTheSpeakerPlayed_data()
    {
        // One after the other: samples handed to the server in all, and of
        // them those the speaker has sounded.
        QTest::addColumn<QList<qint64>>("taken");
        QTest::addColumn<QList<qint64>>("played");
        QTest::addColumn<qint64>("heard"); // reported at the end
        QTest::newRow("a tenth of a second in the server")
            << QList<qint64>{28800} << QList<qint64>{24000} << qint64(24000);
        QTest::newRow("not yet its start") << QList<qint64>{4800} << QList<qint64>{-1} << qint64(-1);
        QTest::newRow("an estimate that wobbles back")
            << QList<qint64>{28800, 33600} << QList<qint64>{24000, 23900} << qint64(24000);
    }

    void heardIsWhatTheSpeakerPlayed()
    {
        QFETCH(QList<qint64>, taken);
        QFETCH(QList<qint64>, played);
        QFETCH(qint64, heard);
        SoundPlayer player(QStringLiteral(FAKE_AUDIO_MODULE));
        // Before the player goes, even where a check fails: it waits for its sound.
        const auto release = qScopeGuard([this] { fake.letAll(); });
        noteHeard(player);
        QSignalSpy finished(&player, &SoundPlayer::finished);
        const quint64 play = player.play(sumTone(3));
        for (qsizetype i = 0; i < taken.size(); ++i) {
            fake.let(taken[i], played[i]);
            QVERIFY(QTest::qWaitFor([&] { return fake.settled(); }, 5000));
            QCoreApplication::processEvents();
        }
        QCOMPARE(lastHeard.play, play);
        QCOMPARE(lastHeard.samples, heard);
        // Heard to its end, all of it.
        fake.letAll();
        QVERIFY(finished.wait(5000));
        QCOMPARE(lastHeard.samples, qint64(kSumSamples));
    }

    // Each picture comes when the start of its step is heard: not a
    // sample before, and at once when it is.
    void stepsWhenTheirStartIsHeard()
    {
        startShow();
        for (int k = 0; k < int(kTermCounts.size()); ++k) {
            const std::int64_t start = stepStart(k);
            QVERIFY2(playUpTo(start - 1), qPrintable(QString("step %1: heard %2").arg(k).arg(lastHeard.samples)));
            QCOMPARE(int(steps.size()), k);
            QVERIFY2(playUpTo(start), qPrintable(QString("step %1: heard %2").arg(k).arg(lastHeard.samples)));
            QCOMPARE(int(steps.size()), k + 1);
            QCOMPARE(steps.back().terms, kTermCounts[std::size_t(k)]);
            QCOMPARE(steps.back().chosen, kTermCounts[std::size_t(k)]);
            QVERIFY(steps.back().picturesOfTheStep);
        }
        QVERIFY(!form->shownRun().buildUpShow().running());
    }

    // A server that holds more than a step tells of the last steps' starts
    // only when all is heard: the show ends on "30 Terme" all the same,
    // and then Escape leaves full screen.
    void lateServerEndsTheShow()
    {
        form->showFullScreen();
        QTRY_VERIFY(form->isFullScreen());
        startShow();
        const std::int64_t played = stepStart(4) + 1000;
        fake.let(kBuildUpSamples, played);
        QVERIFY(QTest::qWaitFor([&] { return fake.settled() && lastHeard.samples == played; }, 5000));
        QCOMPARE(int(steps.size()), 5);
        QVERIFY(form->shownRun().buildUpShow().running());

        QSignalSpy finished(&playerOf(*form), &SoundPlayer::finished);
        fake.letAll();
        QVERIFY(finished.wait(5000));
        QCOMPARE(int(steps.size()), int(kTermCounts.size()));
        for (int k = 0; k < int(kTermCounts.size()); ++k)
            QCOMPARE(steps[std::size_t(k)].terms, kTermCounts[std::size_t(k)]);
        QVERIFY(steps.back().picturesOfTheStep);
        QCOMPARE(chosenTerms(*form), kTermCounts.back());
        QVERIFY(!form->shownRun().buildUpShow().running());
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!form->isFullScreen());
    }

    // Another sound started during the show ends it where it is, whether
    // it is heard or cannot be; then Escape leaves full screen.
    void otherSoundEndsTheShow_data()
    {
        QTest::addColumn<bool>("heard");
        QTest::newRow("a sound heard") << true;
        QTest::newRow("a sound that cannot be heard") << false;
    }

    void otherSoundEndsTheShow()
    {
        QFETCH(bool, heard);
        form->showFullScreen();
        QTRY_VERIFY(form->isFullScreen());
        startShow();
        QVERIFY(playUpTo(stepStart(2)));
        QCOMPARE(int(steps.size()), 3);

        fake.refuseOpen(!heard);
        QString message;
        if (!heard) {
            whenShown([&message](QWidget* shown) {
                if (auto* box = qobject_cast<QMessageBox*>(shown))
                    message = box->text();
            });
        }
        QSignalSpy ended(&playerOf(*form), heard ? &SoundPlayer::finished : &SoundPlayer::noOutput);
        QTest::keyClick(form->windowHandle(), Qt::Key_H, Qt::ControlModifier);
        // The speaker sounds the build-up's fade, and whatever follows.
        fake.letAll();
        QVERIFY(ended.wait(5000));
        QVERIFY(!form->shownRun().buildUpShow().running());
        QCOMPARE(int(steps.size()), 3);
        QCOMPARE(chosenTerms(*form), kTermCounts[2]);
        if (!heard)
            QTRY_COMPARE(message, "Keine Tonausgabe gefunden.");
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(showActive(*form)); // as the window system gives it back after the message
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!form->isFullScreen());
    }
};

QTEST_MAIN(TestSoundSync)
#include "tst_sound_sync.moc"
