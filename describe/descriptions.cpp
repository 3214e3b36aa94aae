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

// The upper area's components as written, one to seven.
constexpr std::array<const char*, kComponentCount> kWrittenComponents{
    QT_TRANSLATE_NOOP("Descriptions", "sin(x)"),
    QT_TRANSLATE_NOOP("Descriptions", "minus ein Neuntel sin(3x)"),
    QT_TRANSLATE_NOOP("Descriptions", "ein Fünfundzwanzigstel sin(5x)"),
    QT_TRANSLATE_NOOP("Descriptions", "minus ein Neunundvierzigstel sin(7x)"),
    QT_TRANSLATE_NOOP("Descriptions", "ein Einundachtzigstel sin(9x)"),
    QT_TRANSLATE_NOOP("Descriptions", "minus ein Hunderteinundzwanzigstel sin(11x)"),
    QT_TRANSLATE_NOOP("Descriptions", "ein Hundertneunundsechzigstel sin(13x)"),
};

// The plot spans x from -2 pi to 2 pi; these are its multiples of pi/2 as a
// person says them, from -2 pi up.
constexpr int kHalvesOfPiBelowZero = 4;
constexpr std::array<const char*, 2 * kHalvesOfPiBelowZero + 1> kHalvesOfPi{
    QT_TRANSLATE_NOOP("Descriptions", "minus zwei Pi"),
    QT_TRANSLATE_NOOP("Descriptions", "minus drei halbe Pi"),
    QT_TRANSLATE_NOOP("Descriptions", "minus Pi"),
    QT_TRANSLATE_NOOP("Descriptions", "minus ein halbes Pi"),
    QT_TRANSLATE_NOOP("Descriptions", "null"),
    QT_TRANSLATE_NOOP("Descriptions", "ein halbes Pi"),
    QT_TRANSLATE_NOOP("Descriptions", "Pi"),
    QT_TRANSLATE_NOOP("Descriptions", "drei halbe Pi"),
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
                  : QCoreApplication::translate("Descriptions", "Summe der ersten %1 Terme").arg(number(n));
}

QString componentsLine(std::optional<int> run)
{
    if (!run)
        return QCoreApplication::translate("Descriptions", "noch nicht dargestellt");
    const int count = componentsShown(sumTerms(*run));
    return count == 1
        ? QCoreApplication::translate("Descriptions", "nur die erste Teilschwingung")
        : QCoreApplication::translate("Descriptions", "die ersten %1 Teilschwingungen").arg(number(count));
}

QString componentsDescription(std::optional<int> run)
{
    const int count = run ? componentsShown(*run) : 0;
    if (count == 0)
        return QCoreApplication::translate("Descriptions", "leer");
    QStringList terms;
    for (int c = 0; c < count; ++c)
        terms << translated(kWrittenComponents[std::size_t(c)]);
    return count == 1 ? QCoreApplication::translate("Descriptions", "eine Teilschwingung: %1").arg(terms.front())
                      : QCoreApplication::translate("Descriptions", "%1 Teilschwingungen: %2")
                            .arg(number(count), listed(terms, false));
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
        : QCoreApplication::translate("Descriptions",
            "Summe der ersten %1 Terme, nähert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel liegt, "
            "etwa %2; höchster Wert %3 bei x = %4, tiefster %5 bei x = %6")
              .arg(number(n), spokenValue(kTrianglePeak), highest, positions(figures.highest), lowest,
                  positions(figures.lowest));
    return shown.axis ? QCoreApplication::translate("Descriptions", "%1; Achse sichtbar").arg(text) : text;
}

QString choiceDescription(const Choice& choice)
{
    return choice.spoken != nullptr ? translated(choice.spoken) : sumLine(choice.terms);
}

QString choiceName(const Choice& choice)
{
    return choice.spokenName != nullptr ? translated(choice.spokenName) : QString();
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
        : QCoreApplication::translate(
            "Descriptions", "Dargestellt: Summe der ersten %1 Terme, nähert eine Dreieckschwingung an.")
              .arg(number(n));
}

QString pictureFileStem(std::optional<int> run, PictureContent content)
{
    // File names keep to ASCII letters, digits and hyphens, and plain digits
    // whatever the locale.
    QString stem;
    if (!run) {
        //: A file name, ASCII only: the pictures before anything is drawn.
        stem = QCoreApplication::translate("Descriptions", "fourier-leer");
    } else if (const int n = sumTerms(*run); n == 1) {
        //: A file name, ASCII only: the pictures of one term.
        stem = QCoreApplication::translate("Descriptions", "fourier-%1-term").arg(n);
    } else {
        //: A file name, ASCII only: the pictures of %1 terms.
        stem = QCoreApplication::translate("Descriptions", "fourier-%1-terme").arg(n);
    }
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
    const long halves = std::lround(2 * xInPi) + kHalvesOfPiBelowZero;
    return translated(kHalvesOfPi[std::size_t(std::clamp<long>(halves, 0, long(kHalvesOfPi.size()) - 1))]);
}

} // namespace fourier
