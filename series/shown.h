#pragma once

#include "plot_area.h"

#include <optional>

namespace fourier {

// What the plot areas show at a moment: the term count of the last drawing
// run (none before the first), and whether the axis line has been drawn on
// picture1 since that run wiped it.
struct Shown {
    std::optional<int> run;
    bool axis = false;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// The coordinate system of both areas: two periods across, the sum's range
// with room to spare up and down.
void setPlotScale(PlotArea& area);

// The axis line across picture1, as a repaint of the window draws it.
void drawAxis(PlotArea& picture1);

// Draws on two fresh areas what the window's areas show: the coordinate
// system, the last drawing run, and the axis line where it is shown.
void replay(const Shown& shown, PlotArea& picture1, PlotArea& picture2);

// An area that draws nothing, for the picture left out of a replay.
class NoArea final : public PlotArea {
public:
    void Scale(float, float, float, float) override { }
    void Cls() override { }
    void PSet(float, float) override { }
    void Line(float, float, Rgb) override { }
    void Line(float, float, float, float, Rgb) override { }
};

} // namespace fourier
