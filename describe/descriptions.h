#pragma once

#include "shown.h"
#include "term_count.h"

#include <optional>
#include <string>

namespace fourier {

// German texts for what the window shows, built from the series and its
// figures, for screen readers and for the pictures taken away.

// The line naming the choice of the run shown: "Summe der ersten 15 Terme".
std::string choiceLine(const std::optional<OptionStates>& run);

// What the upper area shows: its components, or "leer".
std::string componentsDescription(const std::optional<OptionStates>& run);

// What the lower area shows: the sum with its highest and lowest values, and
// the axis line.
std::string sumDescription(const Shown& shown);

// What option button `option` (0 ... 6) stands for, the formula said in
// words; where its caption keeps the formula to itself, so does this.
std::string optionDescription(int option, bool captionNamesFormula);

// A file name without suffix for the pictures of the run shown: "fourier-15-terme".
std::string pictureFileStem(const std::optional<OptionStates>& run);

} // namespace fourier
