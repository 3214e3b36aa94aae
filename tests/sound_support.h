#pragma once

// Helpers shared by the tests of the tones: their spectrum, and recording
// what a sound server plays.

#include "tone.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace testsupport {

// Tones, as computed or as recorded from a sound server.
using Tone = std::span<const std::int16_t>;

// What the class hears, written out: every sum's fundamental at 220 Hz, and
// every sound's peak at 16384, half of full scale (-6 dBFS).
inline constexpr int kPitchHz = 220;
inline constexpr int kPeakLevel = 16384;

// The shortest stretch of samples that holds whole periods of the tone's
// fundamental (11 periods of 220 Hz at 48 kHz): over a multiple of it each
// harmonic has a bin of its own, with nothing leaking from the others.
inline constexpr int kWholePeriods = fourier::kToneRate / std::gcd(fourier::kToneRate, kPitchHz);

// The longest stretch of whole periods from the start of the tone, at most
// maxSamples long.
inline Tone wholePeriods(Tone tone, std::size_t maxSamples)
{
    const std::size_t length = std::min(tone.size(), maxSamples);
    return tone.first(length - length % kWholePeriods);
}

// The complex amplitude of the tone at the frequency by Goertzel's
// recurrence: A e^(i phi) for samples A cos(w j + phi), j = 0, 1, ...
inline std::complex<double> goertzel(Tone tone, double frequency)
{
    const double w = 2 * std::numbers::pi * frequency / fourier::kToneRate;
    const double c = 2 * std::cos(w);
    double s1 = 0;
    double s2 = 0;
    for (const std::int16_t x : tone) {
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const auto n = static_cast<double>(tone.size());
    // s1 - e^(-iw) s2 is the sum of x_j e^(-iwj), turned on by w (n - 1).
    const std::complex<double> y = s1 - std::polar(1.0, -w) * s2;
    return y * std::polar(2.0 / n, -w * (n - 1));
}

// The sine amplitudes of harmonics 1 ... maxM of the tone (index m, index 0
// unused), relative to the fundamental's and with their signs. The phase of
// the fundamental tells how far the tone is delayed, so that a recording,
// which starts anywhere, reads the same as the samples themselves.
inline std::vector<double> harmonics(Tone tone, int maxM)
{
    const std::complex<double> first = goertzel(tone, kPitchHz);
    // A sine delayed by d: first = |first| (-i) e^(-i w d).
    const std::complex<double> delay = first / std::abs(first) * std::complex<double>(0, 1);
    std::vector<double> a(std::size_t(maxM) + 1);
    for (int m = 1; m <= maxM; ++m) {
        const std::complex<double> sine = std::pow(delay, m) * std::complex<double>(0, -1);
        const std::complex<double> x = goertzel(tone, double(m) * kPitchHz);
        a[std::size_t(m)] = (x * std::conj(sine)).real() / std::abs(first);
    }
    return a;
}

// What the series says harmonic m of the partial sum of n terms is, relative
// to the fundamental: (-1)^((m-1)/2) / m^2 for odd m up to 2n - 1, else 0.
inline double seriesHarmonic(int n, int m)
{
    if (m % 2 == 0 || m > 2 * n - 1)
        return 0.0;
    return (m % 4 == 1 ? 1.0 : -1.0) / (double(m) * m);
}

// How the tone departs from the partial sum of n terms: every odd harmonic
// up to 2n - 1 within the relative tolerance of its value, and the even ones
// up to 2n and harmonic 2n + 1 below the tolerance times the smallest of them.
// Empty when the tone is the sum.
inline QStringList harmonicMismatches(Tone tone, int n, double tolerance)
{
    const int maxM = 2 * n + 1;
    const std::vector<double> a = harmonics(tone, maxM);
    const double floor = tolerance * std::abs(seriesHarmonic(n, 2 * n - 1));
    QStringList mismatches;
    for (int m = 1; m <= maxM; ++m) {
        const double expected = seriesHarmonic(n, m);
        const double allowed = expected != 0.0 ? tolerance * std::abs(expected) : floor;
        if (std::abs(a[std::size_t(m)] - expected) > allowed)
            mismatches << QStringLiteral("harmonic %1 (%2 Hz): %3, expected %4")
                              .arg(m)
                              .arg(m * kPitchHz)
                              .arg(a[std::size_t(m)], 0, 'g', 6)
                              .arg(expected, 0, 'g', 6);
    }
    return mismatches;
}

inline int peakOf(Tone tone)
{
    int peak = 0;
    for (const std::int16_t x : tone)
        peak = std::max(peak, std::abs(int(x)));
    return peak;
}

// Where the tone is to be heard: from the first to the last sample above a
// hundredth of the level the tones are made at. Empty for silence.
inline Tone soundedPart(Tone tone)
{
    const int threshold = kPeakLevel / 100;
    const auto loud = [threshold](std::int16_t x) { return std::abs(int(x)) > threshold; };
    const auto first = std::find_if(tone.begin(), tone.end(), loud);
    if (first == tone.end())
        return {};
    const auto last = std::find_if(tone.rbegin(), tone.rend(), loud).base();
    return {first, last};
}

// The samples of a WAV file as a player reads them: 16-bit mono PCM at
// 48 kHz after a 44-byte header; none where the file is not that.
inline std::optional<std::vector<std::int16_t>> wavSamples(const QByteArray& file)
{
    constexpr qsizetype kHeader = 44;
    if (file.size() < kHeader)
        return std::nullopt;
    const auto field16 = [&file](qsizetype at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto field32 = [&file](qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    if (!file.startsWith("RIFF") || file.mid(8, 8) != "WAVEfmt " || field16(20) != 1 || field16(22) != 1
        || field32(24) != 48000 || field16(34) != 16 || file.mid(36, 4) != "data"
        || qsizetype(field32(40)) != file.size() - kHeader)
        return std::nullopt;
    std::vector<std::int16_t> samples(std::size_t(file.size() - kHeader) / 2);
    qFromLittleEndian<std::int16_t>(file.constData() + kHeader, qsizetype(samples.size()), samples.data());
    return samples;
}

// Records what the default sink of the sound server plays (its monitor), as
// tones at kToneRate, with parec. The server is the one PULSE_SERVER names,
// as tests/with_private_pulse.sh sets it.
class MonitorRecording {
public:
    ~MonitorRecording()
    {
        m_parec.kill();
        m_parec.waitForFinished();
    }

    // Starts recording; true once the first samples have come in, so that
    // nothing played from then on is missed. An idle null sink takes up to
    // two seconds for that: start once, and take() as often as needed.
    bool start()
    {
        m_parec.start(QStringLiteral("parec"),
            {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                QStringLiteral("--rate=%1").arg(fourier::kToneRate), QStringLiteral("--latency-msec=20"),
                QStringLiteral("--device=@DEFAULT_MONITOR@")});
        if (!m_parec.waitForStarted())
            return false;
        while (m_parec.bytesAvailable() == 0) {
            if (!m_parec.waitForReadyRead(5000))
                return false;
        }
        return true;
    }

    // What has been recorded since the last take(), as far as it has come in
    // (within some 20 ms) while the event loop ran.
    std::vector<std::int16_t> take()
    {
        m_raw += m_parec.readAllStandardOutput();
        const qsizetype count = m_raw.size() / qsizetype(sizeof(std::int16_t));
        std::vector<std::int16_t> samples(std::size_t(count), 0);
        if (count == 0)
            return samples;
        qFromLittleEndian<std::int16_t>(m_raw.constData(), count, samples.data());
        m_raw.remove(0, count * qsizetype(sizeof(std::int16_t)));
        return samples;
    }

    QString errors() { return QString::fromLocal8Bit(m_parec.readAllStandardError()); }

private:
    QProcess m_parec;
    QByteArray m_raw;
};

} // namespace testsupport
