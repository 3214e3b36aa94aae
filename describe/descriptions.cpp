#include "descriptions.h"

#include "figures.h"
#include "numerals.h"
#include "series.h"

#include <algorithm>
#include <map>
#include <vector>

namespace fourier {
namespace {

// A run draws the sum of at least the first term.
int sumTerms(const OptionStates& run)
{
    return std::max(termCount(run), 1);
}

std::string sumPhrase(int n)
{
    return n == 1 ? "nur der erste Term" : "Summe der ersten " + std::to_string(n) + " Terme";
}

// "minus ein Neuntel " before the sine of component c; nothing for the first.
std::string coefficient(int c)
{
    const ComponentTerm term = componentTerm(c);
    if (term.harmonic == 1)
        return term.sign < 0 ? "minus " : "";
    return (term.sign < 0 ? "minus ein " : "ein ") + fractionName(term.harmonic * term.harmonic) + " ";
}

// Component c as written: "minus ein Neuntel sin(3x)".
std::string writtenTerm(int c)
{
    const int h = componentTerm(c).harmonic;
    return coefficient(c) + "sin(" + (h == 1 ? "" : std::to_string(h)) + "x)";
}

// Component c as said: "minus ein Neuntel mal Sinus von 3 x".
std::string spokenTerm(int c)
{
    const int h = componentTerm(c).harmonic;
    const std::string sine = "Sinus von " + (h == 1 ? std::string() : std::to_string(h) + " ") + "x";
    return h == 1 ? coefficient(c) + sine : coefficient(c) + "mal " + sine;
}

// "a, b und c"; formulas go without "und", which would read as a plus.
std::string listed(const std::vector<std::string>& items, const char* last = " und ")
{
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0)
            text += k + 1 == items.size() ? last : ", ";
        text += items[k];
    }
    return text;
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

std::string atPositions(const Extreme& e)
{
    std::vector<std::string> positions;
    for (double x : e.positions)
        positions.push_back(spokenNumber(x));
    return spokenNumber(e.value) + " bei x = " + listed(positions);
}

} // namespace

std::string choiceLine(const std::optional<OptionStates>& run)
{
    return run ? sumPhrase(sumTerms(*run)) : "noch nicht dargestellt";
}

std::string componentsDescription(const std::optional<OptionStates>& run)
{
    const int count = run ? componentsShown(termCount(*run)) : 0;
    if (count == 0)
        return "leer";
    std::vector<std::string> terms;
    for (int c = 1; c <= count; ++c)
        terms.push_back(writtenTerm(c));
    return (count == 1 ? std::string("eine Teilschwingung") : std::to_string(count) + " Teilschwingungen") + ": "
        + listed(terms, ", ");
}

std::string sumDescription(const Shown& shown)
{
    if (!shown.run)
        return shown.axis ? "nur die Achse" : "leer";
    const int n = sumTerms(*shown.run);
    const SumFigures& figures = figuresOf(n);
    std::string text = sumPhrase(n) + (n == 1 ? ", eine reine Sinusschwingung" : ", nähert eine Dreieckschwingung an")
        + "; höchster Wert " + atPositions(figures.highest) + ", tiefster " + atPositions(figures.lowest);
    if (shown.axis)
        text += "; Achse sichtbar";
    return text;
}

std::string optionDescription(int option, bool captionNamesFormula)
{
    const int n = kTermCounts[std::size_t(option)];
    if (n == 1)
        return sumPhrase(n) + ", " + spokenTerm(n);
    if (n > kComponentCount)
        return sumPhrase(n);
    return ordinal(n) + " Term, " + (captionNamesFormula ? spokenTerm(n) : "Formel nicht angegeben");
}

std::string pictureFileStem(const std::optional<OptionStates>& run)
{
    if (!run)
        return "fourier-leer";
    const int n = sumTerms(*run);
    return "fourier-" + std::to_string(n) + (n == 1 ? "-term" : "-terme");
}

} // namespace fourier
