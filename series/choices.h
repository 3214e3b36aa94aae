#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

// Marks a text for Qt's translation tools, which know it by this name; the
// text is translated where it is shown, in the context given. A counted
// text names its count "%n" (written in the language's digits: "%Ln"), and
// takes the form the language gives that count.
#define FOURIER_TRANSLATABLE(context, text) text
#define FOURIER_TRANSLATABLE_COUNTED(context, text) text

namespace fourier {

// What a choice's caption shows of it, and so what a screen reader is told.
enum class Shows {
    Term, // the term the choice adds, by its formula
    TermKeptBack, // the term's place alone: its formula is kept back from the class
    Count, // how many terms the choice sums: a counted caption
};

// One choice of the option column: how many terms of the series it sums,
// its caption (translated in the context "Form1"), and what the caption
// shows, from which the window's descriptions say it in words.
struct Choice {
    int terms;
    const char* caption;
    Shows shows;
};

// The choices, in the column's order: the first chosen at start, and the
// build-up shown and heard in this order. There is no choice between 5 and
// 15 terms. The fifth keeps its term's formula back from the class, on
// screen and in words.
inline constexpr auto kChoices = std::to_array<Choice>({
    {1, FOURIER_TRANSLATABLE("Form1", "nur  sin(x)"), Shows::Term},
    {2, FOURIER_TRANSLATABLE("Form1", "mit   - (1/3)² sin(3x)"), Shows::Term},
    {3, FOURIER_TRANSLATABLE("Form1", "mit     (1/5)² sin(5x)"), Shows::Term},
    {4, FOURIER_TRANSLATABLE("Form1", "mit   - (1/7)² sin(7x)"), Shows::Term},
    {5, FOURIER_TRANSLATABLE("Form1", "mit     ????"), Shows::TermKeptBack},
    {15, FOURIER_TRANSLATABLE_COUNTED("Form1", "%Ln Terme"), Shows::Count},
    {30, FOURIER_TRANSLATABLE_COUNTED("Form1", "%Ln Terme"), Shows::Count},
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
