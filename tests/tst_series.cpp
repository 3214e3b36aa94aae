#include "choices.h"
#include "samples.h"
#include "series.h"
#include "test_support.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

using namespace fourier;

namespace {

// Doubles compared to the last bit, printed in full when they differ.
#define COMPARE_BITS(actual, expected)                                                                                 \
    do {                                                                                                               \
        const double a_ = (actual), e_ = (expected);                                                                   \
        QVERIFY2(std::bit_cast<std::uint64_t>(a_) == std::bit_cast<std::uint64_t>(e_),                                 \
            qPrintable(QString::asprintf("%.17g != %.17g", a_, e_)));                                                  \
    } while (false)

// The series written out independently, in long double with the exact
// harmonic number and sign: catches a wrong frequency, amplitude or sign,
// not the last bit.
long double reference(int firstTerm, int lastTerm, double i)
{
    long double s = 0;
    for (int k = firstTerm; k <= lastTerm; ++k) {
        const long double m = 2 * k - 1;
        const long double sign = (k % 2 == 1) ? 1 : -1;
        s += sign * 30 / (m * m) * std::sin(m * 2 * 3.141592654L * 0.02L * i);
    }
    return s;
}

} // namespace

class TestSeries : public QObject {
    Q_OBJECT

private slots:
    void samplePositions()
    {
        const std::vector<double> s = fourier::samplePositions();
        QCOMPARE(s.size(), std::size_t(kSampleCount));
        QCOMPARE(s.size(), std::size_t(1000));
        COMPARE_BITS(s.front(), -50.0);
        // Accumulated steps, not -50 + 0.1 * j.
        COMPARE_BITS(s[500], 4.4161896362027164e-13);
        COMPARE_BITS(s.back(), 49.90000000000088);
        for (std::size_t j = 1; j < s.size(); ++j)
            QVERIFY(s[j] > s[j - 1]);
        QVERIFY(s.back() < 50.0);
    }

    // The option column's choices, from the fewest terms to the most: the
    // terms each sums, and its caption as the sources write it (a count as
    // "%Ln", which the window fills in).
    void choices_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QString>("caption");
        const std::map<int, QString> captions{
            {1, "nur  sin(x)"},
            {2, "mit   - (1/3)\u00B2 sin(3x)"},
            {3, "mit     (1/5)\u00B2 sin(5x)"},
            {4, "mit   - (1/7)\u00B2 sin(7x)"},
            {5, "mit     ????"},
            {15, "%Ln Terme"},
            {30, "%Ln Terme"},
        };
        for (const Choice& choice : kChoices)
            QTest::addRow("%d terms", choice.terms)
                << choice.terms << (captions.contains(choice.terms) ? captions.at(choice.terms) : QString());
        QVERIFY(std::is_sorted(kTermCounts.begin(), kTermCounts.end(), std::less_equal<>()));
    }

    void choices()
    {
        QFETCH(int, terms);
        QFETCH(QString, caption);
        QVERIFY2(!caption.isEmpty(), "no caption written out for this choice");
        QCOMPARE(QString::fromUtf8(kChoices[*choiceOf(terms)].caption), caption);
    }

    // The largest value of each partial sum, at the samples nearest -37.5 and
    // 12.5; the smallest is its exact negative, nearest -12.5 and 37.5.
    void extremes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("largest"); // 0: none written out
        const std::map<int, double> written{
            {1, 30.0},
            {2, 33.333333333333336},
            {3, 34.53333333333334},
            {4, 35.145578231292525},
            {5, 35.5159486016629},
            {15, 36.51120140221053},
            {30, 36.761039643239094},
        };
        for (const int n : kTermCounts)
            QTest::addRow("%d", n) << n << (written.contains(n) ? written.at(n) : 0.0);
    }

    void extremes()
    {
        QFETCH(int, n);
        QFETCH(double, largest);
        QVERIFY2(largest != 0.0, "no largest value written out for this term count");
        const std::vector<double> s = fourier::samplePositions();
        std::vector<double> v;
        v.reserve(s.size());
        for (double i : s)
            v.push_back(partialSum(n, i));
        const double top = *std::max_element(v.begin(), v.end());
        const double bottom = *std::min_element(v.begin(), v.end());
        COMPARE_BITS(top, largest);
        COMPARE_BITS(bottom, -largest);
        QList<int> tops, bottoms;
        for (int j = 0; j < int(v.size()); ++j) {
            if (v[j] == top)
                tops << j;
            if (v[j] == bottom)
                bottoms << j;
        }
        QCOMPARE(tops, (QList<int>{125, 625}));
        QCOMPARE(bottoms, (QList<int>{375, 875}));
    }

    // Every value of every curve to the last bit, against figures worked out
    // with an independent transcription of the series: an FNV-1a hash of the
    // 1000 values' bit patterns, and one value written out. The figures are
    // what tests/golden_values.py prints for the program's term counts.
    void goldenValues_data()
    {
        QTest::addColumn<bool>("sum");
        QTest::addColumn<int>("index"); // component c or term count n
        QTest::addColumn<quint64>("hash"); // 0: none written out
        QTest::addColumn<double>("at100"); // the value at the 101st sample, -39.99999999999986
        struct Golden {
            quint64 hash;
            double at100;
        };
        // clang-format off
        const std::map<int, Golden> components{
            {1, {0x8acd92a8c1dd977bULL, 28.53169548277025}},
            {2, {0xad74362008d9e291ULL, 1.9592841689985623}},
            {3, {0xfd54a0daa519f58bULL, -3.937879246083994e-09}},
            {4, {0x12e873b3e48918fcULL, -0.35986852408729664}},
            {5, {0xbef45bd5cfe8eeadULL, -0.3522431548594299}},
            {6, {0x18ebf4ccedee241eULL, -0.2357991357184022}},
            {7, {0x5616636c7cedee03ULL, -0.1043405761047135}},
        };
        const std::map<int, Golden> sums{
            {1, {0x8acd92a8c1dd977bULL, 28.53169548277025}},
            {2, {0xf69cf86cc1563ad1ULL, 30.49097965176881}},
            {3, {0x2f51f11fbe2fd5ccULL, 30.490979647830933}},
            {4, {0xeac6cb9931f1e8b8ULL, 30.131111123743636}},
            {5, {0x07d9371e4fcbaad8ULL, 29.778867968884207}},
            {15, {0xa93a595125476db5ULL, 29.618696064502473}},
            {30, {0x4d114df2a80e4631ULL, 29.607473929155145}},
        };
        // clang-format on
        const auto add = [](const char* name, bool sum, int index, const std::map<int, Golden>& written) {
            const Golden golden = written.contains(index) ? written.at(index) : Golden{0, 0};
            QTest::addRow("%s %d", name, index) << sum << index << golden.hash << golden.at100;
        };
        for (int c = 1; c <= kComponentCount; ++c)
            add("component", false, c, components);
        for (const int n : kTermCounts)
            add("sum", true, n, sums);
    }

    void goldenValues()
    {
        QFETCH(bool, sum);
        QFETCH(int, index);
        QFETCH(quint64, hash);
        QFETCH(double, at100);
        QVERIFY2(hash != 0, "no golden figures written out for this curve; tests/golden_values.py prints them");
        std::vector<double> values;
        forEachSample([&](double i) { values.push_back(sum ? partialSum(index, i) : component(index, i)); });
        COMPARE_BITS(values[100], at100);
        std::uint64_t h = testsupport::kFnvStart;
        for (double v : values) {
            const auto bits = std::bit_cast<std::uint64_t>(v);
            for (int byte = 0; byte < 8; ++byte)
                h = testsupport::fnv1a(h, std::uint8_t(bits >> (8 * byte)));
        }
        QCOMPARE(h, hash);
    }

    void firstTermIsFirstComponent()
    {
        // A loop of the test's own, so that the first miss ends the test.
        for (const double i : fourier::samplePositions())
            COMPARE_BITS(partialSum(1, i), component(1, i));
    }

    void componentsFollowTheSeries()
    {
        for (const double i : fourier::samplePositions()) {
            for (int c = 1; c <= kComponentCount; ++c)
                QVERIFY(std::abs(component(c, i) - reference(c, c, i)) < 1e-12L);
        }
    }

    void partialSumsFollowTheSeries_data()
    {
        QTest::addColumn<int>("n");
        for (const int n : fourier::kTermCounts)
            QTest::addRow("%d", n) << n;
    }

    void partialSumsFollowTheSeries()
    {
        QFETCH(int, n);
        for (const double i : fourier::samplePositions())
            QVERIFY(std::abs(partialSum(n, i) - reference(1, n, i)) < 1e-12L);
    }

    // 3.141592654 is not pi, so the curves miss zero at the left edge by a hair.
    void leftEdgeIsAlmostZero()
    {
        QVERIFY(std::abs(partialSum(1, -50.0) - -2.46e-08) < 0.01e-08);
        for (int c = 1; c <= kComponentCount; ++c) {
            QVERIFY(component(c, -50.0) != 0.0);
            QVERIFY(std::abs(component(c, -50.0)) < 1e-6);
        }
        for (const int n : kTermCounts) {
            QVERIFY(partialSum(n, -50.0) != 0.0);
            QVERIFY(std::abs(partialSum(n, -50.0)) < 1e-6);
        }
    }
};

QTEST_APPLESS_MAIN(TestSeries)
#include "tst_series.moc"
