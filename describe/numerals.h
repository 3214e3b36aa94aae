#pragma once

#include <string>

namespace fourier {

// German number words, 1 ... 999, lower case as in running text.
std::string cardinal(int n); // "einundachtzig"
std::string ordinal(int n); // "dritter", as in "dritter Term"
std::string fractionName(int n); // "Neuntel", "Einundachtzigstel": capitalised, a noun

} // namespace fourier
