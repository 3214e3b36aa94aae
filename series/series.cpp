#include "series.h"

#include <array>
#include <cmath>

// The literals and the order of every product below are part of the result:
// the curves are to come out the same to the last bit. 3.141592654 is the
// program's circle constant on purpose, not a stand-in for M_PI.

namespace fourier {
namespace {

constexpr double kPi = 3.141592654;
constexpr double kFrequencyScale = 0.02;
constexpr double kAmplitude = 30.0;

struct Component {
    int frequency; // twice the harmonic number
    double amplitude;
};

// The amplitudes are 30 divided by the squared harmonic number, while the
// partial sum below scales (+-1 / m^2) by 30: the two orders differ in the
// last bit for some terms, and each curve keeps its own. 13 squared is exact
// in double, so 30 / 169 is 30 divided by 13 raised to the power 2.
constexpr std::array<Component, kComponentCount> kComponents{{
    {2, 30.0},
    {6, -30.0 / 9.0},
    {10, 30.0 / 25.0},
    {14, -30.0 / 49.0},
    {18, 30.0 / 81.0},
    {22, -30.0 / 121.0},
    {26, 30.0 / (13.0 * 13.0)},
}};

} // namespace

double component(int c, double i)
{
    const Component& k = kComponents[c - 1];
    const double omega = (static_cast<double>(k.frequency) * kPi) * kFrequencyScale;
    return k.amplitude * std::sin(omega * i);
}

double partialSum(int n, double i)
{
    double s = kAmplitude * std::sin(((2 * kPi) * kFrequencyScale) * i);
    for (int k = 2; k <= n; ++k) {
        const int m = 2 * k - 1;
        // (-1)^(k-1) / m^2 without pow: both powers are exact, so the value is the same.
        const double q = ((k % 2 == 1 ? 1.0 : -1.0) / static_cast<double>(m * m)) * kAmplitude;
        const double a = ((static_cast<double>(m * 2) * kPi) * kFrequencyScale) * i;
        s = s + q * std::sin(a);
    }
    return s;
}

double formulaValue(double plotValue)
{
    return plotValue / kAmplitude;
}

double xInPi(double i)
{
    return 2 * kFrequencyScale * i;
}

} // namespace fourier
