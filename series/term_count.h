#pragma once

#include <array>

namespace fourier {

inline constexpr int kOptionCount = 7;

// The states of the option buttons Option1 ... Option7, in that order.
using OptionStates = std::array<bool, kOptionCount>;

// The number of terms each option button stands for. There is no choice
// between 5 and 15 terms.
inline constexpr std::array<int, kOptionCount> kTermCounts{1, 2, 3, 4, 5, 15, 30};

// The term count of the selected option; when several are set, the last one wins.
// With none set the count is 0, which draws the first term alone and no component.
int termCount(const OptionStates& options);

} // namespace fourier
