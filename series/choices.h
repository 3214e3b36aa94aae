#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

// Marks a text for Qt's translation tools, which know it by this name; the
// text is translated where it is shown, in the context given.
#define FOURIER_TRANSLATABLE(context, text) text

namespace fourier {

// One choice of the option column: how many terms of the series it sums,
// its caption (translated in the context "Form1"), and for a screen reader
// (in the context "Descriptions") what it adds said in words, and the name
// it goes by where its caption is not to be read out as it shows. The
// choices that count their terms in the caption say nothing of their own,
// as the sum's own line says it; most go by their caption.
struct Choice {
    int terms;
    const char* caption;
    const char* spoken;
    const char* spokenName = nullptr;
};

// The choices, in the column's order: the first chosen at start, and the
// build-up shown and heard in this order. There is no choice between 5 and
// 15 terms. The fifth keeps its term's formula back from the class, on
// screen and in words.
inline constexpr auto kChoices = std::to_array<Choice>({
    {1, FOURIER_TRANSLATABLE("Form1", "nur  sin(x)"),
        FOURIER_TRANSLATABLE("Descriptions", "nur der erste Term, Sinus von x")},
    {2, FOURIER_TRANSLATABLE("Form1", "mit   - (1/3)² sin(3x)"),
        FOURIER_TRANSLATABLE("Descriptions", "zweiter Term, minus ein Neuntel mal Sinus von 3 x")},
    {3, FOURIER_TRANSLATABLE("Form1", "mit     (1/5)² sin(5x)"),
        FOURIER_TRANSLATABLE("Descriptions", "dritter Term, ein Fünfundzwanzigstel mal Sinus von 5 x")},
    {4, FOURIER_TRANSLATABLE("Form1", "mit   - (1/7)² sin(7x)"),
        FOURIER_TRANSLATABLE("Descriptions", "vierter Term, minus ein Neunundvierzigstel mal Sinus von 7 x")},
    {5, FOURIER_TRANSLATABLE("Form1", "mit     ????"),
        FOURIER_TRANSLATABLE("Descriptions", "fünfter Term, Formel nicht angegeben"),
        FOURIER_TRANSLATABLE("Descriptions", "mit dem fünften Term")},
    {15, FOURIER_TRANSLATABLE("Form1", "15 Terme"), nullptr},
    {30, FOURIER_TRANSLATABLE("Form1", "30 Terme"), nullptr},
});

// The term counts of the choices, in their order.
inline constexpr auto kTermCounts = [] {
    std::array<int, kChoices.size()> counts{};
    std::transform(kChoices.begin(), kChoices.end(), counts.begin(), [](const Choice& c) { return c.terms; });
    return counts;
}();

// The choice (0 for the first) that sums `terms` terms; none if no choice does.
constexpr std::optional<std::size_t> choiceOf(int terms)
{
    const auto* at = std::find(kTermCounts.begin(), kTermCounts.end(), terms);
    if (at == kTermCounts.end())
        return std::nullopt;
    return std::size_t(at - kTermCounts.begin());
}

} // namespace fourier
