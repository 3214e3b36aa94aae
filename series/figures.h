#pragma once

#include <vector>

namespace fourier {

// An extreme of the sum over the sample positions, as the formula has it:
// its value in the formula's units and, in ascending order, the x where the
// sum reaches it, in multiples of pi.
struct Extreme {
    double value;
    std::vector<double> xInPi;
};

// The figures a description of the sum of n terms names.
struct SumFigures {
    Extreme highest;
    Extreme lowest;
};

SumFigures sumFigures(int n);

} // namespace fourier
