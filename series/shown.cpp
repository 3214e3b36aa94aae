#include "shown.h"

#include "drawing_run.h"
#include "samples.h"

namespace fourier {

void setPlotScale(PlotArea& area)
{
    area.Scale(float(kSampleStart), 50.0f, float(kSampleEnd), -50.0f);
}

void drawAxis(PlotArea& picture1)
{
    picture1.Line(float(kSampleStart), 0.0f, float(kSampleEnd), 0.0f, kCurveColour);
}

void replay(const Shown& shown, PlotArea& picture1, PlotArea& picture2)
{
    setPlotScale(picture1);
    setPlotScale(picture2);
    if (shown.run)
        drawingRun(*shown.run, picture1, picture2);
    if (shown.axis)
        drawAxis(picture1);
}

} // namespace fourier
