#include "choices.h"
#include "sound_support.h"
#include "tone.h"

#include <QTest>

using namespace fourier;
using namespace testsupport;

namespace {

// Where step k of "Aufbau anhören" begins.
std::size_t stepStart(std::size_t k)
{
    return k * std::size_t(kStepSamples + kPauseSamples);
}

} // namespace

class TestTone : public QObject {
    Q_OBJECT

    std::vector<std::int16_t> m_buildUp;

private slots:
    void initTestCase() { m_buildUp = buildUpTone(); }

    // Each sound heard: "Summe anhören" for every term count, and each step
    // of "Aufbau anhören".
    void sound_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("step");
        for (const int n : kTermCounts)
            QTest::addRow("Summe, %d terms", n) << n << -1;
        for (std::size_t k = 0; k < kTermCounts.size(); ++k)
            QTest::addRow("Aufbau, step %zu", k + 1) << kTermCounts[k] << int(k);
    }

    void sound()
    {
        QFETCH(int, n);
        QFETCH(int, step);
        std::vector<std::int16_t> sum;
        Tone tone;
        if (step < 0) {
            sum = sumTone(n);
            tone = sum;
            QCOMPARE(tone.size(), std::size_t(kSumSamples));
        } else {
            tone = Tone(m_buildUp).subspan(stepStart(std::size_t(step)), kStepSamples);
        }

        // The partial sum, as the series says, away from the fades.
        const Tone steady = wholePeriods(tone.subspan(kFadeSamples), tone.size() - 2 * std::size_t(kFadeSamples));
        const QStringList mismatches = harmonicMismatches(steady, n, 0.01);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));

        // Its computed peak at -6 dBFS, whatever n.
        QVERIFY2(std::abs(peakOf(tone) - kPeakLevel) <= 1, qPrintable(QString("peak %1").arg(peakOf(tone))));

        // Faded in and out: silent at both ends, at most half the level over
        // the first and last half of the fade.
        QCOMPARE(tone.front(), 0);
        QCOMPARE(tone.back(), 0);
        const int halfLevel = kPeakLevel / 2 + 1;
        QVERIFY(peakOf(tone.first(kFadeSamples / 2)) <= halfLevel);
        QVERIFY(peakOf(tone.last(kFadeSamples / 2)) <= halfLevel);
    }

    // A sound stopped before its end: as it was up to the stop, then faded
    // out, at most half its level over the last half of the fade, and
    // silent 6 ms (288 samples) after the stop, wherever in the tone's
    // cycle (11 periods, 2400 samples) it comes. A single sine fades
    // without a step between two samples larger than its own largest; the
    // sums, nearer a triangle, step at most a few per cent more where the
    // fade meets their steep fall towards zero.
    void stopFade_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("stepGrowth"); // over the tone's own largest step
        for (const int n : kTermCounts)
            QTest::addRow("%d %s", n, n == 1 ? "term" : "terms") << n << (n == 1 ? 0.0 : 0.07);
    }

    void stopFade()
    {
        QFETCH(int, n);
        QFETCH(double, stepGrowth);
        constexpr std::size_t kCycle = 2400;
        constexpr std::size_t kFade = 288;
        const std::vector<std::int16_t> tone = sumTone(n);
        const auto largestStep = [](Tone samples) {
            int largest = 0;
            for (std::size_t j = 1; j < samples.size(); ++j)
                largest = std::max(largest, std::abs(samples[j] - samples[j - 1]));
            return largest;
        };
        const int ownStep = largestStep(Tone(tone).subspan(kCycle, kCycle));
        int cutStep = 0;
        for (std::size_t stop = kCycle; stop < 2 * kCycle; ++stop) {
            std::vector<std::int16_t> stopped(tone.begin(), tone.begin() + std::ptrdiff_t(stop + 2 * kFade));
            fadeOutFrom(stopped, stop);
            const Tone before = Tone(stopped).first(stop);
            const Tone fade = Tone(stopped).subspan(stop, kFade);
            QVERIFY(std::equal(before.begin(), before.end(), tone.begin()));
            QVERIFY(peakOf(Tone(stopped).subspan(stop + kFade - 1)) == 0);
            QVERIFY(peakOf(fade.last(kFade / 2)) <= kPeakLevel / 2 + 1);
            QVERIFY(std::abs(fade.front()) >= std::abs(tone[stop]) - 1);
            for (std::size_t j = 0; j < kFade; ++j)
                QVERIFY(std::abs(fade[j]) <= std::abs(tone[stop + j]));
            cutStep = std::max(cutStep, largestStep(Tone(stopped).subspan(stop - 1, kFade + 1)));
        }
        qInfo("largest step at a stop %d, the tone's own %d", cutStep, ownStep);
        QVERIFY(cutStep <= ownStep * (1 + stepGrowth));
    }

    // "Aufbau anhören": one step per term count, silence between them.
    void buildUpSteps()
    {
        const std::size_t steps = kTermCounts.size();
        QCOMPARE(m_buildUp.size(), steps * kStepSamples + (steps - 1) * kPauseSamples);
        for (std::size_t k = 1; k < steps; ++k) {
            const Tone pause = Tone(m_buildUp).subspan(stepStart(k) - kPauseSamples, kPauseSamples);
            QCOMPARE(peakOf(pause), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestTone)
#include "tst_tone.moc"
