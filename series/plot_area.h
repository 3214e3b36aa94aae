#pragma once

#include <cstdint>

namespace fourier {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Every curve and the axis line are drawn in this colour, dark blue.
inline constexpr Rgb kCurveColour{0, 0, 128};

// A picture box as the drawing run sees it: a user coordinate system, a pen
// that stays where the last operation left it, and four operations.
// Coordinates are user units in single precision.
class PlotArea {
public:
    virtual ~PlotArea() = default;

    // The left edge becomes x1, the top edge y1, the right edge x2, the bottom edge y2.
    virtual void Scale(float x1, float y1, float x2, float y2) = 0;
    // Fills the area with its background colour.
    virtual void Cls() = 0;
    // Sets one point in the foreground colour and moves the pen there.
    virtual void PSet(float x, float y) = 0;
    // A line from the pen to (x, y); the pen moves to (x, y).
    virtual void Line(float x, float y, Rgb colour) = 0;
    // A line from (x1, y1) to (x2, y2); the pen ends at (x2, y2).
    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;

protected:
    PlotArea() = default;
    PlotArea(const PlotArea&) = default;
    PlotArea& operator=(const PlotArea&) = default;
};

} // namespace fourier
