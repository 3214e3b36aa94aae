#include "descriptions.h"
#include "figures.h"
#include "language_expectations.h"
#include "program_language.h"
#include "series.h"
#include "test_support.h"

#include <QJsonArray>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>

using namespace fourier;
using testsupport::expectedIn;

class TestDescribe : public QObject {
    Q_OBJECT

    // German's own forms of the counted texts, as the program installs them.
    std::unique_ptr<QTranslator> m_german = ProgramLanguage::catalog(QStringLiteral("de"));

private slots:
    // The program speaks German, numbers too.
    void initTestCase()
    {
        QVERIFY(m_german && QCoreApplication::installTranslator(m_german.get()));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void spokenValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("hundredths") << 1.1511111 << "1,15";
        QTest::newRow("rounded up") << 1.2253679 << "1,23";
        QTest::newRow("negative, a hair off") << -1.174999999999 << "\u22121,17";
        QTest::newRow("whole") << 1.0 << "1";
        QTest::newRow("tenths") << 1.2 << "1,2";
        QTest::newRow("rounds to whole") << -0.996 << "\u22121";
        QTest::newRow("tiny negative is zero") << -0.004 << "0";
    }

    void spokenValues()
    {
        QFETCH(double, value);
        QFETCH(QString, spoken);
        QCOMPARE(spokenValue(value), spoken);
    }

    void multiplesOfPi_data()
    {
        QTest::addColumn<double>("xInPi");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("-2") << -2.0 << "minus zwei Pi";
        QTest::newRow("-3/2, a hair off") << -1.4999999999999929 << "minus drei halbe Pi";
        QTest::newRow("-1") << -1.0 << "minus Pi";
        QTest::newRow("-1/2") << -0.5 << "minus ein halbes Pi";
        QTest::newRow("0") << 1.8e-14 << "null";
        QTest::newRow("1/2, a hair off") << 0.50000000000001654 << "ein halbes Pi";
        QTest::newRow("1") << 1.0 << "Pi";
        QTest::newRow("3/2") << 1.5 << "drei halbe Pi";
        QTest::newRow("2") << 2.0 << "zwei Pi";
    }

    void multiplesOfPi()
    {
        QFETCH(double, xInPi);
        QFETCH(QString, spoken);
        QCOMPARE(spokenMultipleOfPi(xInPi), spoken);
    }

    // Each sum's highest and lowest value in the formula's units, and where,
    // as tests/golden_values.py works them out from its own transcription
    // (its lines as it prints them).
    void sumFigures_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QStringList>("figures"); // highest, where, lowest, where
        // clang-format off
        const std::map<int, QStringList> written{
            {1, {"1", "minus drei halbe Pi und ein halbes Pi", "\u22121", "minus ein halbes Pi und drei halbe Pi"}},
            {2, {"1,11", "minus drei halbe Pi und ein halbes Pi", "\u22121,11", "minus ein halbes Pi und drei halbe Pi"}},
            {3, {"1,15", "minus drei halbe Pi und ein halbes Pi", "\u22121,15", "minus ein halbes Pi und drei halbe Pi"}},
            {4, {"1,17", "minus drei halbe Pi und ein halbes Pi", "\u22121,17", "minus ein halbes Pi und drei halbe Pi"}},
            {5, {"1,18", "minus drei halbe Pi und ein halbes Pi", "\u22121,18", "minus ein halbes Pi und drei halbe Pi"}},
            {15, {"1,22", "minus drei halbe Pi und ein halbes Pi", "\u22121,22", "minus ein halbes Pi und drei halbe Pi"}},
            {30, {"1,23", "minus drei halbe Pi und ein halbes Pi", "\u22121,23", "minus ein halbes Pi und drei halbe Pi"}},
        };
        // clang-format on
        for (const int n : kTermCounts)
            QTest::addRow("%d terms", n) << n << (written.contains(n) ? written.at(n) : QStringList());
    }

    void sumFigures()
    {
        QFETCH(int, terms);
        QFETCH(QStringList, figures);
        QVERIFY2(figures.size() == 4, "no figures written out for this option");
        const QString description = sumDescription({terms, false});
        const QString said = QString("h\u00F6chster Wert %1 bei x = %2, tiefster %3 bei x = %4")
                                 .arg(figures[0], figures[1], figures[2], figures[3]);
        QVERIFY2(description.endsWith(said), qPrintable(description));
    }

    // Every term peaks together where x is pi/2 (and dips at -pi/2), once
    // per period: the highest value there is the sum of 1/m^2.
    void sumFigureValues_data()
    {
        QTest::addColumn<int>("n");
        for (const int n : kTermCounts)
            QTest::addRow("%d terms", n) << n;
    }

    void sumFigureValues()
    {
        QFETCH(int, n);
        double peak = 0;
        for (int k = 1; k <= n; ++k)
            peak += 1.0 / double((2 * k - 1) * (2 * k - 1));
        const SumFigures figures = fourier::sumFigures(n);
        QVERIFY(std::abs(figures.highest.value - peak) < 1e-12);
        QVERIFY(std::abs(figures.lowest.value + peak) < 1e-12);
        const auto near = [](const std::vector<double>& at, std::vector<double> expected) {
            if (at.size() != expected.size())
                return false;
            for (std::size_t k = 0; k < at.size(); ++k) {
                if (std::abs(at[k] - expected[k]) > 1e-12)
                    return false;
            }
            return true;
        };
        QVERIFY(near(figures.highest.xInPi, {-1.5, 0.5}));
        QVERIFY(near(figures.lowest.xInPi, {-0.5, 1.5}));
    }

    void plotAreas_data()
    {
        QTest::addColumn<std::optional<int>>("run");
        QTest::addColumn<bool>("axis");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upperLine");
        QTest::addColumn<QString>("lowerLine");
        QTest::addColumn<QStringList>("fileStems"); // both pictures, the upper, the lower
        const std::optional<int> none;
        const QStringList empty{"fourier-leer", "fourier-leer-schwingungen", "fourier-leer-ueberlagerung"};
        QTest::newRow("before any run") << none << false << "leer"
                                        << "leer"
                                        << "noch nicht dargestellt"
                                        << "noch nicht dargestellt" << empty;
        QTest::newRow("axis only") << none << true << "leer"
                                   << "nur die Achse"
                                   << "noch nicht dargestellt"
                                   << "noch nicht dargestellt" << empty;
        QTest::newRow("one term")
            << std::optional(1) << false << "eine Teilschwingung: sin(x)"
            << "nur der erste Term, eine reine Sinusschwingung; h\u00F6chster Wert 1 bei x = minus drei halbe Pi und "
               "ein halbes Pi, tiefster \u22121 bei x = minus ein halbes Pi und drei halbe Pi"
            << "nur die erste Teilschwingung"
            << "nur der erste Term"
            << QStringList{"fourier-1-term", "fourier-1-term-schwingungen", "fourier-1-term-ueberlagerung"};
        QTest::newRow("two terms, axis back")
            << std::optional(2) << true << "2 Teilschwingungen: sin(x), minus ein Neuntel sin(3x)"
            << "Summe der ersten 2 Terme, n\u00E4hert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel "
               "liegt, etwa 1,23; h\u00F6chster Wert 1,11 bei x = minus drei halbe Pi und ein halbes Pi, tiefster "
               "\u22121,11 bei x = minus ein halbes Pi und drei halbe Pi; Achse sichtbar"
            << "die ersten 2 Teilschwingungen"
            << "Summe der ersten 2 Terme"
            << QStringList{"fourier-2-terme", "fourier-2-terme-schwingungen", "fourier-2-terme-ueberlagerung"};
        QTest::newRow("15 terms, axis back")
            << std::optional(15) << true
            << "7 Teilschwingungen: sin(x), minus ein Neuntel sin(3x), ein F\u00FCnfundzwanzigstel sin(5x), minus ein "
               "Neunundvierzigstel sin(7x), ein Einundachtzigstel sin(9x), minus ein Hunderteinundzwanzigstel "
               "sin(11x), ein Hundertneunundsechzigstel sin(13x)"
            << "Summe der ersten 15 Terme, n\u00E4hert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel "
               "liegt, etwa 1,23; h\u00F6chster Wert 1,22 bei x = minus drei halbe Pi und ein halbes Pi, tiefster "
               "\u22121,22 bei x = minus ein halbes Pi und drei halbe Pi; Achse sichtbar"
            << "die ersten 7 Teilschwingungen"
            << "Summe der ersten 15 Terme"
            << QStringList{"fourier-15-terme", "fourier-15-terme-schwingungen", "fourier-15-terme-ueberlagerung"};
    }

    void plotAreas()
    {
        QFETCH(std::optional<int>, run);
        QFETCH(bool, axis);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, upperLine);
        QFETCH(QString, lowerLine);
        QFETCH(QStringList, fileStems);
        QCOMPARE(componentsDescription(run), upper);
        QCOMPARE(sumDescription({run, axis}), lower);
        QCOMPARE(componentsLine(run), upperLine);
        QCOMPARE(sumLine(run), lowerLine);
        QCOMPARE((QStringList{pictureFileStem(run, PictureContent::Both),
                     pictureFileStem(run, PictureContent::Components), pictureFileStem(run, PictureContent::Sum)}),
            fileStems);
    }

    // What each choice stands for, in words: the term it adds, its formula
    // kept back where its caption keeps it back, or the sum it draws.
    void choices_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name"); // where it goes by another than its caption
        // clang-format off
        const std::map<int, std::pair<QString, QString>> said{
            {1, {"nur der erste Term, Sinus von x", ""}},
            {2, {"zweiter Term, minus ein Neuntel mal Sinus von 3 x", ""}},
            {3, {"dritter Term, ein F\u00FCnfundzwanzigstel mal Sinus von 5 x", ""}},
            {4, {"vierter Term, minus ein Neunundvierzigstel mal Sinus von 7 x", ""}},
            {5, {"f\u00FCnfter Term, Formel nicht angegeben", "mit dem f\u00FCnften Term"}},
            {15, {"Summe der ersten 15 Terme", ""}},
            {30, {"Summe der ersten 30 Terme", ""}},
        };
        // clang-format on
        for (const int n : kTermCounts) {
            const auto [description, name] = said.contains(n) ? said.at(n) : std::pair<QString, QString>();
            QTest::addRow("%d terms", n) << n << description << name;
        }
    }

    void choices()
    {
        QFETCH(int, terms);
        QFETCH(QString, description);
        QFETCH(QString, name);
        QVERIFY2(!description.isEmpty(), "no description written out for this choice");
        const Choice& choice = kChoices[*choiceOf(terms)];
        QCOMPARE(choiceDescription(choice), description);
        QCOMPARE(choiceName(choice), name);
    }

    void drawnAnnouncements_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("no option: the first term")
            << 0 << "Dargestellt: nur der erste Term, eine reine Sinusschwingung.";
        QTest::newRow("1") << 1 << "Dargestellt: nur der erste Term, eine reine Sinusschwingung.";
        QTest::newRow("5") << 5 << "Dargestellt: Summe der ersten 5 Terme, n\u00E4hert eine Dreieckschwingung an.";
        QTest::newRow("30") << 30 << "Dargestellt: Summe der ersten 30 Terme, n\u00E4hert eine Dreieckschwingung an.";
    }

    // Each language puts the same phrases together by its own grammar: a
    // term's place and coefficient, a multiple of pi, the counted texts.
    void phrasesPerLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("said"); // the second and fifth choice, pi's multiple, two terms' upper area
        for (const QString& language : ProgramLanguage::spoken()) {
            QStringList said;
            for (const QJsonValue phrase : expectedIn(language)["phrases"].toArray())
                said << phrase.toString();
            QTest::addRow("%s", qPrintable(language)) << language << said;
        }
    }

    void phrasesPerLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, said);
        QVERIFY2(!said.isEmpty(), "no phrases written out for this language");
        const QLocale numbers;
        const auto restore = qScopeGuard([numbers] { QLocale::setDefault(numbers); });
        const ProgramLanguage speaking(language);
        speaking.install(*QCoreApplication::instance());
        QCOMPARE((QStringList{choiceDescription(kChoices[*choiceOf(2)]), choiceDescription(kChoices[*choiceOf(5)]),
                     choiceName(kChoices[*choiceOf(5)]), spokenMultipleOfPi(-1.5), componentsDescription(2)}),
            said);
    }

    // The one sentence a screen reader announces after a drawing run.
    void drawnAnnouncements()
    {
        QFETCH(int, terms);
        QFETCH(QString, sentence);
        QCOMPARE(drawnAnnouncement(terms), sentence);
    }
};

QTEST_GUILESS_MAIN(TestDescribe)
#include "tst_describe.moc"
