#include "descriptions.h"
#include "figures.h"
#include "numerals.h"
#include "series.h"
#include "test_support.h"

#include <QTest>

#include <cmath>

using namespace fourier;
using testsupport::only;

class TestDescribe : public QObject {
    Q_OBJECT

private slots:
    void numerals_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("cardinalWord");
        QTest::addColumn<QString>("ordinalWord");
        QTest::addColumn<QString>("fractionWord");
        QTest::newRow("1") << 1 << "eins"
                           << "erster"
                           << "Erstel";
        QTest::newRow("3") << 3 << "drei"
                           << "dritter"
                           << "Drittel";
        QTest::newRow("5") << 5 << "fünf"
                           << "fünfter"
                           << "Fünftel";
        QTest::newRow("7") << 7 << "sieben"
                           << "siebter"
                           << "Siebtel";
        QTest::newRow("8") << 8 << "acht"
                           << "achter"
                           << "Achtel";
        QTest::newRow("9") << 9 << "neun"
                           << "neunter"
                           << "Neuntel";
        QTest::newRow("16") << 16 << "sechzehn"
                            << "sechzehnter"
                            << "Sechzehntel";
        QTest::newRow("17") << 17 << "siebzehn"
                            << "siebzehnter"
                            << "Siebzehntel";
        QTest::newRow("25") << 25 << "fünfundzwanzig"
                            << "fünfundzwanzigster"
                            << "Fünfundzwanzigstel";
        QTest::newRow("30") << 30 << "dreißig"
                            << "dreißigster"
                            << "Dreißigstel";
        QTest::newRow("49") << 49 << "neunundvierzig"
                            << "neunundvierzigster"
                            << "Neunundvierzigstel";
        QTest::newRow("81") << 81 << "einundachtzig"
                            << "einundachtzigster"
                            << "Einundachtzigstel";
        QTest::newRow("100") << 100 << "hundert"
                             << "hundertster"
                             << "Hundertstel";
        QTest::newRow("101") << 101 << "hunderteins"
                             << "hunderterster"
                             << "Hunderterstel";
        QTest::newRow("121") << 121 << "hunderteinundzwanzig"
                             << "hunderteinundzwanzigster"
                             << "Hunderteinundzwanzigstel";
        QTest::newRow("169") << 169 << "hundertneunundsechzig"
                             << "hundertneunundsechzigster"
                             << "Hundertneunundsechzigstel";
        QTest::newRow("713") << 713 << "siebenhundertdreizehn"
                             << "siebenhundertdreizehnter"
                             << "Siebenhundertdreizehntel";
    }

    void numerals()
    {
        QFETCH(int, n);
        QFETCH(QString, cardinalWord);
        QFETCH(QString, ordinalWord);
        QFETCH(QString, fractionWord);
        QCOMPARE(QString::fromStdString(cardinal(n)), cardinalWord);
        QCOMPARE(QString::fromStdString(ordinal(n)), ordinalWord);
        QCOMPARE(QString::fromStdString(fractionName(n)), fractionWord);
    }

    void spokenNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("tenths") << 36.54 << "36,5";
        QTest::newRow("rounded up") << 36.76 << "36,8";
        QTest::newRow("negative, a hair off") << -37.499999999999 << "\u221237,5";
        QTest::newRow("whole") << 30.0 << "30";
        QTest::newRow("rounds to whole") << -29.96 << "\u221230";
        QTest::newRow("tiny negative is zero") << -0.04 << "0";
    }

    void spokenNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, spoken);
        QCOMPARE(QString::fromStdString(spokenNumber(value)), spoken);
    }

    void sumFigures_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {1, 2, 5, 15, 30})
            QTest::addRow("%d terms", n) << n;
    }

    // Every term peaks together where x = 2 pi * 0.02 * i is pi/2 (and dips
    // at -pi/2), once per period: the highest value there is 30 times the
    // sum of 1/m^2.
    void sumFigures()
    {
        QFETCH(int, n);
        double peak = 0;
        for (int k = 1; k <= n; ++k)
            peak += 30.0 / double((2 * k - 1) * (2 * k - 1));
        const SumFigures figures = fourier::sumFigures(n);
        QVERIFY(std::abs(figures.highest.value - peak) < 1e-9);
        QVERIFY(std::abs(figures.lowest.value + peak) < 1e-9);
        const auto near = [](const std::vector<double>& at, std::vector<double> expected) {
            if (at.size() != expected.size())
                return false;
            for (std::size_t k = 0; k < at.size(); ++k) {
                if (std::abs(at[k] - expected[k]) > 1e-9)
                    return false;
            }
            return true;
        };
        QVERIFY(near(figures.highest.positions, {-37.5, 12.5}));
        QVERIFY(near(figures.lowest.positions, {-12.5, 37.5}));
    }

    void plotAreas_data()
    {
        QTest::addColumn<std::optional<OptionStates>>("run");
        QTest::addColumn<bool>("axis");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("fileStem");
        const std::optional<OptionStates> none;
        QTest::newRow("before any run") << none << false << "leer"
                                        << "leer"
                                        << "noch nicht dargestellt"
                                        << "fourier-leer";
        QTest::newRow("axis only") << none << true << "leer"
                                   << "nur die Achse"
                                   << "noch nicht dargestellt"
                                   << "fourier-leer";
        QTest::newRow("one term")
            << std::optional(only(0)) << false << "eine Teilschwingung: sin(x)"
            << "nur der erste Term, eine reine Sinusschwingung; h\u00F6chster Wert 30 bei x = \u221237,5 und 12,5, "
               "tiefster \u221230 bei x = \u221212,5 und 37,5"
            << "nur der erste Term"
            << "fourier-1-term";
        QTest::newRow("two terms, axis back")
            << std::optional(only(1)) << true << "2 Teilschwingungen: sin(x), minus ein Neuntel sin(3x)"
            << "Summe der ersten 2 Terme, n\u00E4hert eine Dreieckschwingung an; h\u00F6chster Wert 33,3 bei x = "
               "\u221237,5 und 12,5, tiefster \u221233,3 bei x = \u221212,5 und 37,5; Achse sichtbar"
            << "Summe der ersten 2 Terme"
            << "fourier-2-terme";
        QTest::newRow("15 terms, axis back")
            << std::optional(only(5)) << true
            << "7 Teilschwingungen: sin(x), minus ein Neuntel sin(3x), ein F\u00FCnfundzwanzigstel sin(5x), minus ein "
               "Neunundvierzigstel sin(7x), ein Einundachtzigstel sin(9x), minus ein Hunderteinundzwanzigstel "
               "sin(11x), ein Hundertneunundsechzigstel sin(13x)"
            << "Summe der ersten 15 Terme, n\u00E4hert eine Dreieckschwingung an; h\u00F6chster Wert 36,5 bei x = "
               "\u221237,5 und 12,5, tiefster \u221236,5 bei x = \u221212,5 und 37,5; Achse sichtbar"
            << "Summe der ersten 15 Terme"
            << "fourier-15-terme";
    }

    void plotAreas()
    {
        QFETCH(std::optional<OptionStates>, run);
        QFETCH(bool, axis);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, choice);
        QFETCH(QString, fileStem);
        QCOMPARE(QString::fromStdString(componentsDescription(run)), upper);
        QCOMPARE(QString::fromStdString(sumDescription({run, axis})), lower);
        QCOMPARE(QString::fromStdString(choiceLine(run)), choice);
        QCOMPARE(QString::fromStdString(pictureFileStem(run)), fileStem);
    }

    void options_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("captionNamesFormula");
        QTest::addColumn<QString>("description");
        QTest::newRow("Option1") << 0 << true << "nur der erste Term, Sinus von x";
        QTest::newRow("Option2") << 1 << true << "zweiter Term, minus ein Neuntel mal Sinus von 3 x";
        QTest::newRow("Option3") << 2 << true << "dritter Term, ein F\u00FCnfundzwanzigstel mal Sinus von 5 x";
        QTest::newRow("Option4") << 3 << true << "vierter Term, minus ein Neunundvierzigstel mal Sinus von 7 x";
        QTest::newRow("Option5, the puzzle") << 4 << false << "f\u00FCnfter Term, Formel nicht angegeben";
        QTest::newRow("Option5, named") << 4 << true << "f\u00FCnfter Term, ein Einundachtzigstel mal Sinus von 9 x";
        QTest::newRow("Option6") << 5 << true << "Summe der ersten 15 Terme";
        QTest::newRow("Option7") << 6 << true << "Summe der ersten 30 Terme";
    }

    void options()
    {
        QFETCH(int, option);
        QFETCH(bool, captionNamesFormula);
        QFETCH(QString, description);
        QCOMPARE(QString::fromStdString(optionDescription(option, captionNamesFormula)), description);
    }
};

QTEST_APPLESS_MAIN(TestDescribe)
#include "tst_describe.moc"
