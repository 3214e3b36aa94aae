#include "sound_support.h"
#include "tone.h"
#include "wav.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace fourier;
using namespace testsupport;

namespace {

using Samples = std::vector<std::int16_t>;

// Reads the file as a WAV reader would: little-endian fields at their offsets.
struct Reader {
    const std::vector<std::uint8_t>& bytes;

    std::uint32_t number(std::size_t at, int size) const
    {
        std::uint32_t v = 0;
        for (int b = size - 1; b >= 0; --b)
            v = (v << 8) | bytes.at(at + std::size_t(b));
        return v;
    }
    QByteArray tag(std::size_t at) const { return QByteArray(reinterpret_cast<const char*>(&bytes.at(at)), 4); }
};

constexpr std::size_t kHeader = 44;

QString soxInfo(const QString& file, const QString& option)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("--i"), option, file});
    if (!sox.waitForFinished() || sox.exitCode() != 0)
        return QStringLiteral("sox failed: ") + QString::fromLocal8Bit(sox.readAllStandardError());
    return QString::fromLocal8Bit(sox.readAllStandardOutput()).trimmed();
}

} // namespace

Q_DECLARE_METATYPE(Samples)

class TestWav : public QObject {
    Q_OBJECT

private slots:
    void file_data()
    {
        QTest::addColumn<Samples>("samples");
        QTest::newRow("Summe, 3 terms") << sumTone(3);
        QTest::newRow("extremes") << Samples{-32768, 32767, -1, 1, 0, 0x1234, -0x1234};
        QTest::newRow("empty") << Samples{};
    }

    // The header a reader needs, and the samples back as they went in.
    void file()
    {
        QFETCH(Samples, samples);
        const std::vector<std::uint8_t> bytes = wavFile(samples);
        const Reader r{bytes};
        const std::size_t dataSize = samples.size() * sizeof(std::int16_t);
        QCOMPARE(bytes.size(), kHeader + dataSize);
        QCOMPARE(r.tag(0), "RIFF");
        QCOMPARE(r.number(4, 4), bytes.size() - 8);
        QCOMPARE(r.tag(8), "WAVE");
        QCOMPARE(r.tag(12), "fmt ");
        QCOMPARE(r.number(16, 4), 16u); // the PCM format chunk's size
        QCOMPARE(r.number(20, 2), 1u); // PCM
        QCOMPARE(r.number(22, 2), 1u); // mono
        QCOMPARE(r.number(24, 4), std::uint32_t(kToneRate));
        QCOMPARE(r.number(28, 4), std::uint32_t(kToneRate * 2)); // bytes per second
        QCOMPARE(r.number(32, 2), 2u); // bytes per sample frame
        QCOMPARE(r.number(34, 2), 16u); // bits per sample
        QCOMPARE(r.tag(36), "data");
        QCOMPARE(r.number(40, 4), dataSize);
        for (std::size_t j = 0; j < samples.size(); ++j)
            QCOMPARE(std::int16_t(r.number(kHeader + 2 * j, 2)), samples[j]);
    }

    // sox reads the written file as what it is, and the same samples.
    void readBySox()
    {
        const Samples samples = sumTone(3);
        const std::vector<std::uint8_t> bytes = wavFile(samples);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("summe.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
        file.close();

        QCOMPARE(soxInfo(path, QStringLiteral("-t")), QStringLiteral("wav"));
        QCOMPARE(soxInfo(path, QStringLiteral("-r")), QString::number(kToneRate));
        QCOMPARE(soxInfo(path, QStringLiteral("-c")), QStringLiteral("1"));
        QCOMPARE(soxInfo(path, QStringLiteral("-b")), QStringLiteral("16"));
        QCOMPARE(soxInfo(path, QStringLiteral("-e")), QStringLiteral("Signed Integer PCM"));
        QCOMPARE(soxInfo(path, QStringLiteral("-s")), QString::number(samples.size()));

        QProcess sox;
        sox.start(QStringLiteral("sox"), {path, QStringLiteral("-t"), QStringLiteral("s16"), QStringLiteral("-")});
        QVERIFY(sox.waitForFinished());
        const QByteArray raw = sox.readAllStandardOutput();
        QCOMPARE(std::size_t(raw.size()), samples.size() * sizeof(std::int16_t));
        Samples decoded(samples.size());
        qFromLittleEndian<std::int16_t>(raw.constData(), qsizetype(decoded.size()), decoded.data());
        QVERIFY(decoded == samples);
    }
};

QTEST_GUILESS_MAIN(TestWav)
#include "tst_wav.moc"
