#include "figures.h"

#include "samples.h"
#include "series.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace fourier {
namespace {

// Values are spoken to one decimal.
constexpr int kTenths = 10;

double spokenValue(double v)
{
    return std::round(v * kTenths) / kTenths;
}

// The peaks of the sampled curve (in the sense of `beyond`) that a listener
// cannot tell from the extreme: in each period the same peak comes out a few
// units in the last place apart, as the sample positions are summed up.
Extreme extreme(const std::vector<double>& positions, const std::vector<double>& values,
    const std::function<bool(double, double)>& beyond)
{
    const double value
        = *std::max_element(values.begin(), values.end(), [&](double a, double b) { return beyond(b, a); });
    Extreme e{value, {}};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const bool peak = (k == 0 || !beyond(values[k - 1], values[k]))
            && (k + 1 == values.size() || !beyond(values[k + 1], values[k]));
        if (peak && spokenValue(values[k]) == spokenValue(value))
            e.positions.push_back(positions[k]);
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
    return {extreme(positions, values, std::greater<>()), extreme(positions, values, std::less<>())};
}

std::string spokenNumber(double v)
{
    const long long tenths = std::llround(std::abs(v) * kTenths);
    std::string text = tenths == 0 || v > 0 ? "" : "\u2212";
    text += std::to_string(tenths / kTenths);
    if (tenths % kTenths != 0) {
        text += ',';
        text += std::to_string(tenths % kTenths);
    }
    return text;
}

} // namespace fourier
