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

// Component c as a formula: sign * (1/harmonic)^2 * sin(harmonic * x).
struct ComponentTerm {
    int harmonic;
    int sign;
};
ComponentTerm componentTerm(int c);

// The sum of the first n terms (n >= 1) of the triangle-wave series
// 30 * sum (-1)^(k-1) sin((2k-1) x) / (2k-1)^2 at x = 2 * 3.141592654 * 0.02 * i.
double partialSum(int n, double i);

// Plot areas take single-precision coordinates; all arithmetic before is double.
constexpr float plotCoordinate(double v)
{
    return static_cast<float>(v);
}

} // namespace fourier
