#pragma once

#include "plot_area.h"

namespace fourier {

// Everything "Darstellen" does for n terms: clears both areas, draws the
// harmonic components on picture2 and the partial sum of n terms on
// picture1, one line segment per sample position. A sum of no terms draws
// the first term alone, without components.
void drawingRun(int n, PlotArea& picture1, PlotArea& picture2);

} // namespace fourier
