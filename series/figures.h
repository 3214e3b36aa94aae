#pragma once

#include <string>
#include <vector>

namespace fourier {

// An extreme value of a curve over the sample positions, and the positions
// where the curve reaches it.
struct Extreme {
    double value;
    std::vector<double> positions;
};

// The figures a description of the sum of n terms names.
struct SumFigures {
    Extreme highest;
    Extreme lowest;
};

SumFigures sumFigures(int n);

// v rounded to tenths, as a listener hears it: German decimal comma, a real
// minus sign, no ",0" ("36,5", "−37,5", "30").
std::string spokenNumber(double v);

} // namespace fourier
