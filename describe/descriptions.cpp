#include "descriptions.h"

#include "figures.h"
#include "series.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace fourier {
namespace {

// A text from one of the tables below, translated.
QString translated(const char* text)
{
    return QCoreApplication::translate("Descriptions", text);
}

// A counted text, in the form the language gives the count n.
QString counted(const char* text, int n)
{
    return QCoreApplication::translate("Descriptions", text, nullptr, n);
}

// The coefficients of the terms after the first, (1/3)^2 = 1/9 up to
// (1/13)^2, as said; the sign comes from "minus %1".
constexpr std::array<const char*, kComponentCount - 1> kCoefficients{
    //: The coefficient (1/3)² of the second term, in words.
    QT_TRANSLATE_NOOP("Descriptions", "ein Neuntel"),
    //: The coefficient (1/5)² of the third term, in words.
    QT_TRANSLATE_NOOP("Descriptions", "ein Fünfundzwanzigstel"),
    //: The coefficient (1/7)² of the fourth term, in words.
    QT_TRANSLATE_NOOP("Descriptions", "ein Neunundvierzigstel"),
    //: The coefficient (1/9)² of the fifth term, in words.
    QT_TRANSLATE_NOOP("Descriptions", "ein Einundachtzigstel"),
    //: The coefficient (1/11)² of the sixth term, in words.
    QT_TRANSLATE_NOOP("Descriptions", "ein Hunderteinundzwanzigstel"),
    //: The coefficient (1/13)² of the seventh term, in words.
    QT_TRANSLATE_NOOP("Descriptions", "ein Hundertneunundsechzigstel"),
};

// The terms' places, first to seventh, as they stand before "Term" in
// "%1 Term, %2", and after "mit dem" in "mit dem %1 Term".
constexpr std::array<const char*, kComponentCount> kPlaces{
    //: As in "%1 Term, %2": the first term.
    QT_TRANSLATE_NOOP("Descriptions", "erster"),
    //: As in "%1 Term, %2": the second term.
    QT_TRANSLATE_NOOP("Descriptions", "zweiter"),
    //: As in "%1 Term, %2": the third term.
    QT_TRANSLATE_NOOP("Descriptions", "dritter"),
    //: As in "%1 Term, %2": the fourth term.
    QT_TRANSLATE_NOOP("Descriptions", "vierter"),
    //: As in "%1 Term, %2": the fifth term.
    QT_TRANSLATE_NOOP("Descriptions", "fünfter"),
    //: As in "%1 Term, %2": the sixth term.
    QT_TRANSLATE_NOOP("Descriptions", "sechster"),
    //: As in "%1 Term, %2": the seventh term.
    QT_TRANSLATE_NOOP("Descriptions", "siebter"),
};
constexpr std::array<const char*, kComponentCount> kPlacesAfterArticle{
    //: As in "mit dem %1 Term": the first term.
    QT_TRANSLATE_NOOP("Descriptions", "ersten"),
    //: As in "mit dem %1 Term": the second term.
    QT_TRANSLATE_NOOP("Descriptions", "zweiten"),
    //: As in "mit dem %1 Term": the third term.
    QT_TRANSLATE_NOOP("Descriptions", "dritten"),
    //: As in "mit dem %1 Term": the fourth term.
    QT_TRANSLATE_NOOP("Descriptions", "vierten"),
    //: As in "mit dem %1 Term": the fifth term.
    QT_TRANSLATE_NOOP("Descriptions", "fünften"),
    //: As in "mit dem %1 Term": the sixth term.
    QT_TRANSLATE_NOOP("Descriptions", "sechsten"),
    //: As in "mit dem %1 Term": the seventh term.
    QT_TRANSLATE_NOOP("Descriptions", "siebten"),
};

// The words for a term stop at the upper area's last component.
static_assert(std::all_of(kChoices.begin(), kChoices.end(),
    [](const Choice& c) { return c.shows == Shows::Count || (c.terms >= 1 && c.terms <= kComponentCount); }));

// The plot spans x from -2 pi to 2 pi; its multiples of pi/2 from zero up
// as a person says them, those below zero with "minus %1".
constexpr int kHalvesOfPiBelowZero = 4;
constexpr std::array<const char*, kHalvesOfPiBelowZero + 1> kHalvesOfPi{
    //: x = 0.
    QT_TRANSLATE_NOOP("Descriptions", "null"),
    //: x = π/2.
    QT_TRANSLATE_NOOP("Descriptions", "ein halbes Pi"),
    //: x = π.
    QT_TRANSLATE_NOOP("Descriptions", "Pi"),
    //: x = 3π/2.
    QT_TRANSLATE_NOOP("Descriptions", "drei halbe Pi"),
    //: x = 2π.
    QT_TRANSLATE_NOOP("Descriptions", "zwei Pi"),
};

// Values are spoken to hundredths.
constexpr double kHundredths = 100;

// The peak of the triangle wave the sums approach: pi^2 / 8.
constexpr double kTrianglePeak = std::numbers::pi * std::numbers::pi / 8;

// A run draws the sum of at least the first term.
int sumTerms(int run)
{
    return std::max(run, 1);
}

QString number(int n)
{
    return QLocale().toString(n);
}

QString negative(const QString& said)
{
    //: A negative coefficient or multiple of pi, said in words: "minus one ninth", "minus pi".
    return QCoreApplication::translate("Descriptions", "minus %1").arg(said);
}

// Term k (1 for the first): the sine of the harmonic 2k - 1 with the
// coefficient (-1)^(k-1) / (2k-1)^2.
int harmonic(int k)
{
    return 2 * k - 1;
}

QString coefficient(int k)
{
    const QString size = translated(kCoefficients[std::size_t(k - 2)]);
    return k % 2 == 0 ? negative(size) : size;
}

// Term k as the upper area's description writes it: "minus ein Neuntel sin(3x)".
QString writtenTerm(int k)
{
    //: The first term, as written in a formula.
    if (k == 1)
        return QCoreApplication::translate("Descriptions", "sin(x)");
    // The formula keeps its plain digits, as the option's caption writes it.
    //: A term as written in a formula: %1 its coefficient in words, %2 the number before x.
    return QCoreApplication::translate("Descriptions", "%1 sin(%2x)").arg(coefficient(k), QString::number(harmonic(k)));
}

// Term k as said aloud: "minus ein Neuntel mal Sinus von 3 x".
QString spokenTerm(int k)
{
    //: The first term, sin(x), said aloud.
    if (k == 1)
        return QCoreApplication::translate("Descriptions", "Sinus von x");
    //: A term said aloud: %1 its coefficient in words, %2 the number before x.
    return QCoreApplication::translate("Descriptions", "%1 mal Sinus von %2 x")
        .arg(coefficient(k), number(harmonic(k)));
}

QString place(int k)
{
    return translated(kPlaces[std::size_t(k - 1)]);
}

// A sum's figures take a thousand partial sums; the lower area is described
// again after each run and once more when the axis comes back, so each sum's
// are worked out once.
const SumFigures& figuresOf(int n)
{
    static std::map<int, SumFigures> known;
    auto found = known.find(n);
    if (found == known.end())
        found = known.emplace(n, sumFigures(n)).first;
    return found->second;
}

QString positions(const Extreme& e)
{
    QStringList spoken;
    for (double x : e.xInPi)
        spoken << spokenMultipleOfPi(x);
    return listed(spoken, true);
}

} // namespace

QString listed(const QStringList& items, bool andBeforeLast)
{
    QString text = items.value(0);
    for (qsizetype k = 1; k < items.size(); ++k) {
        text = (andBeforeLast && k + 1 == items.size() ? QCoreApplication::translate("Descriptions", "%1 und %2")
                                                       : QCoreApplication::translate("Descriptions", "%1, %2"))
                   .arg(text, items[k]);
    }
    return text;
}

QString sumLine(std::optional<int> run)
{
    if (!run)
        return QCoreApplication::translate("Descriptions", "noch nicht dargestellt");
    const int n = sumTerms(*run);
    return n == 1 ? QCoreApplication::translate("Descriptions", "nur der erste Term")
                  : counted(QT_TRANSLATE_N_NOOP("Descriptions", "Summe der ersten %Ln Terme"), n);
}

QString componentsLine(std::optional<int> run)
{
    if (!run)
        return QCoreApplication::translate("Descriptions", "noch nicht dargestellt");
    const int count = componentsShown(sumTerms(*run));
    return count == 1 ? QCoreApplication::translate("Descriptions", "nur die erste Teilschwingung")
                      : counted(QT_TRANSLATE_N_NOOP("Descriptions", "die ersten %Ln Teilschwingungen"), count);
}

QString componentsDescription(std::optional<int> run)
{
    const int count = run ? componentsShown(*run) : 0;
    if (count == 0)
        return QCoreApplication::translate("Descriptions", "leer");
    QStringList terms;
    for (int k = 1; k <= count; ++k)
        terms << writtenTerm(k);
    //: %1 lists the terms as written.
    return counted(QT_TRANSLATE_N_NOOP("Descriptions", "%Ln Teilschwingungen: %1"), count).arg(listed(terms, false));
}

QString sumDescription(const Shown& shown)
{
    if (!shown.run) {
        return shown.axis ? QCoreApplication::translate("Descriptions", "nur die Achse")
                          : QCoreApplication::translate("Descriptions", "leer");
    }
    const int n = sumTerms(*shown.run);
    const SumFigures& figures = figuresOf(n);
    const QString highest = spokenValue(figures.highest.value);
    const QString lowest = spokenValue(figures.lowest.value);
    const QString text = n == 1
        ? QCoreApplication::translate("Descriptions",
            "nur der erste Term, eine reine Sinusschwingung; höchster Wert %1 bei x = %2, tiefster %3 bei x = %4")
              .arg(highest, positions(figures.highest), lowest, positions(figures.lowest))
        : counted(QT_TRANSLATE_N_NOOP("Descriptions",
                      "Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat "
                      "Achtel liegt, etwa %1; höchster Wert %2 bei x = %3, tiefster %4 bei x = %5"),
            n)
              .arg(spokenValue(kTrianglePeak), highest, positions(figures.highest), lowest, positions(figures.lowest));
    return shown.axis ? QCoreApplication::translate("Descriptions", "%1; Achse sichtbar").arg(text) : text;
}

QString choiceCaption(const Choice& choice)
{
    return choice.shows == Shows::Count ? QCoreApplication::translate("Form1", choice.caption, nullptr, choice.terms)
                                        : QCoreApplication::translate("Form1", choice.caption);
}

QString choiceDescription(const Choice& choice)
{
    const int k = choice.terms;
    switch (choice.shows) {
    case Shows::Term:
        //: The choice of the first term alone: %1 is the term said aloud.
        return k == 1 ? QCoreApplication::translate("Descriptions", "nur der erste Term, %1").arg(spokenTerm(k))
                      //: The choice that adds a term: %1 its place ("zweiter"), %2 the term said aloud.
                      : QCoreApplication::translate("Descriptions", "%1 Term, %2").arg(place(k), spokenTerm(k));
    case Shows::TermKeptBack:
        //: %1 the term's place ("fünfter").
        return QCoreApplication::translate("Descriptions", "%1 Term, Formel nicht angegeben").arg(place(k));
    case Shows::Count:
        break;
    }
    return sumLine(k);
}

QString choiceName(const Choice& choice)
{
    if (choice.shows != Shows::TermKeptBack)
        return {};
    //: The name of the option whose caption keeps its formula back: %1 the term's place ("fünften").
    return QCoreApplication::translate("Descriptions", "mit dem %1 Term")
        .arg(translated(kPlacesAfterArticle[std::size_t(choice.terms - 1)]));
}

QString optionGroupName()
{
    return QCoreApplication::translate("Descriptions", "Anzahl der Terme");
}

QString drawnAnnouncement(int terms)
{
    const int n = std::max(terms, 1);
    return n == 1
        ? QCoreApplication::translate("Descriptions", "Dargestellt: nur der erste Term, eine reine Sinusschwingung.")
        : counted(QT_TRANSLATE_N_NOOP(
                      "Descriptions", "Dargestellt: Summe der ersten %Ln Terme, nähert eine Dreieckschwingung an."),
            n);
}

QString pictureFileStem(std::optional<int> run, PictureContent content)
{
    // File names keep to ASCII letters, digits and hyphens, and plain digits
    // whatever the locale.
    QString stem = run
        //: A file name, ASCII only: the pictures of %n terms.
        ? counted(QT_TRANSLATE_N_NOOP("Descriptions", "fourier-%n-terme"), sumTerms(*run))
        //: A file name, ASCII only: the pictures before anything is drawn.
        : QCoreApplication::translate("Descriptions", "fourier-leer");
    switch (content) {
    case PictureContent::Both:
        return stem;
    case PictureContent::Components:
        //: A file name, ASCII only: the upper picture alone.
        return QCoreApplication::translate("Descriptions", "%1-schwingungen").arg(stem);
    case PictureContent::Sum:
        //: A file name, ASCII only: the lower picture, or the sum's sound, alone.
        return QCoreApplication::translate("Descriptions", "%1-ueberlagerung").arg(stem);
    }
    return stem;
}

QString spokenValue(double v)
{
    const double hundredths = std::round(std::abs(v) * kHundredths) / kHundredths;
    const QString digits = QLocale().toString(hundredths, 'f', QLocale::FloatingPointShortest);
    return v < 0 && hundredths != 0 ? QStringLiteral("\u2212") + digits : digits;
}

// The sum's extremes lie where every term peaks together, on odd multiples
// of pi/2; the sample positions come within 1e-13 of them.
QString spokenMultipleOfPi(double xInPi)
{
    const long halves = std::clamp<long>(std::lround(2 * xInPi), -kHalvesOfPiBelowZero, kHalvesOfPiBelowZero);
    const QString size = translated(kHalvesOfPi[std::size_t(std::abs(halves))]);
    return halves < 0 ? negative(size) : size;
}

} // namespace fourier
