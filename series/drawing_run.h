#pragma once

#include "plot_area.h"
#include "term_count.h"

namespace fourier {

// Everything "Darstellen" does: clears both areas, draws the harmonic
// components of the chosen term count on picture2 and their partial sum on
// picture1, one line segment per sample position.
void drawingRun(const OptionStates& options, PlotArea& picture1, PlotArea& picture2);

} // namespace fourier
