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
