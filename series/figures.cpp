#include "figures.h"

#include "samples.h"
#include "series.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fourier {
namespace {

// The same peak comes out a few units in the last place apart from one
// period to the next, as the sample positions are summed up; the samples
// beside a peak lie many orders of magnitude further off.
constexpr double kSamePeakEpsilons = 4;

Extreme extreme(const std::vector<double>& positions, const std::vector<double>& values, double value)
{
    const double tolerance = kSamePeakEpsilons * std::numeric_limits<double>::epsilon() * std::abs(value);
    Extreme e{formulaValue(value), {}};
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (std::abs(values[k] - value) <= tolerance)
            e.xInPi.push_back(xInPi(positions[k]));
    }
    return e;
}

} // namespace

SumFigures sumFigures(int n)
{
    const std::vector<double> positions = samplePositions();
    std::vector<double> values;
    values.reserve(positions.size());
    for (double i : positions)
        values.push_back(partialSum(n, i));
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return {extreme(positions, values, *highest), extreme(positions, values, *lowest)};
}

} // namespace fourier
