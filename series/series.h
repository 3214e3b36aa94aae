#pragma once

namespace fourier {

// The upper plot area shows at most this many harmonic components.
inline constexpr int kComponentCount = 7;

// How many components the upper area shows for n terms.
constexpr int componentsShown(int n)
{
    return n < kComponentCount ? n : kComponentCount;
}

// Harmonic component c (1 ... 7) at sample position i: the c-th term of the
// triangle-wave series on its own.
double component(int c, double i);

// The sum of the first n terms (n >= 1) of the triangle-wave series
// 30 * sum (-1)^(k-1) sin((2k-1) x) / (2k-1)^2 at x = 2 * 3.141592654 * 0.02 * i.
double partialSum(int n, double i);

// The series as the formula writes it, without the plot's scale: a value of
// the sum divided by the amplitude 30, and the x of sample position i,
// 2 * pi * 0.02 * i, in multiples of pi.
double formulaValue(double plotValue);
double xInPi(double i);

// Plot areas take single-precision coordinates; all arithmetic before is double.
constexpr float plotCoordinate(double v)
{
    return static_cast<float>(v);
}

} // namespace fourier
