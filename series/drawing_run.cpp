#include "drawing_run.h"

#include "samples.h"
#include "series.h"

namespace fourier {
namespace {

// Puts the pen back to the left end of the axis, leaving a dot there.
void penReset(PlotArea& area)
{
    area.PSet(plotCoordinate(kSampleStart), 0.0f);
}

} // namespace

void drawingRun(int n, PlotArea& picture1, PlotArea& picture2)
{
    picture1.Cls();
    picture2.Cls();
    penReset(picture1);
    penReset(picture2);

    double value = 0.0;
    // One component per term, but the upper area shows seven at the most.
    for (int c = 1; c <= componentsShown(n); ++c) {
        forEachSample([&](double i) {
            value = component(c, i);
            picture2.Line(plotCoordinate(i), plotCoordinate(value), kCurveColour);
        });
        // Each component starts afresh at the left, not joined to the last one.
        penReset(picture2);
    }

    forEachSample([&](double i) {
        value = partialSum(n, i);
        picture1.Line(plotCoordinate(i), plotCoordinate(value), kCurveColour);
    });

    penReset(picture1);
    penReset(picture2);
}

} // namespace fourier
