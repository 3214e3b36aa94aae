// Checks a recording of the sum of n terms, as parec writes it (raw 16-bit
// little-endian mono samples at the tones' rate): its harmonics and its peak,
// each within 10%. Prints what it found; exit status 0 if it is the sum.
//
//   tone_check RECORDING N
#include "sound_support.h"

#include <QFile>

#include <cmath>
#include <cstdio>
#include <string>

using namespace testsupport;

namespace {

constexpr double kTolerance = 0.10;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tone_check RECORDING N\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tone_check: cannot read %s\n", argv[1]);
        return 2;
    }
    const int n = std::stoi(argv[2]);
    const QByteArray raw = file.readAll();
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / sizeof(std::int16_t));
    qFromLittleEndian<std::int16_t>(raw.constData(), qsizetype(samples.size()), samples.data());

    const Tone heard = soundedPart(samples);
    std::printf("heard %zu samples (%.0f ms)\n", heard.size(), 1000.0 * double(heard.size()) / fourier::kToneRate);
    if (heard.size() < 2 * std::size_t(kWholePeriods)) {
        std::printf("FAIL: nothing to be heard\n");
        return 1;
    }
    // Past the fade in, whole periods of the fundamental.
    const Tone steady = wholePeriods(heard.subspan(heard.size() / 4), heard.size() / 2);
    const std::vector<double> a = harmonics(steady, 2 * n + 1);
    for (int m = 1; m <= 2 * n + 1; ++m)
        std::printf("%5d Hz: %+.4f (the series: %+.4f)\n", m * kPitchHz, a[std::size_t(m)], seriesHarmonic(n, m));
    const int expectedPeak = kPeakLevel;
    const int peak = peakOf(heard);
    std::printf("peak %d (%.2f dBFS)\n", peak, 20 * std::log10(double(peak) / fourier::kToneFullScale));

    const QStringList mismatches = harmonicMismatches(steady, n, kTolerance);
    for (const QString& mismatch : mismatches)
        std::printf("FAIL: %s\n", qPrintable(mismatch));
    const bool peakRight = std::abs(peak - expectedPeak) <= kTolerance * expectedPeak;
    if (!peakRight)
        std::printf("FAIL: peak %d, expected %d\n", peak, expectedPeak);
    return mismatches.isEmpty() && peakRight ? 0 : 1;
}
