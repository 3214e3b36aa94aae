#pragma once

#include "drawing_run.h"
#include "form1.h"
#include "plot_image.h"

#include <QRadioButton>

#include <algorithm>
#include <utility>

// What one drawing run with the given option leaves on two fresh plot areas
// of the window's size: picture1 and picture2.
inline std::pair<QImage, QImage> referencePictures(int option)
{
    PlotImage picture1;
    PlotImage picture2;
    for (PlotImage* area : {&picture1, &picture2}) {
        area->setSurface(QSize(445, 173), 1.0);
        area->Scale(-50, 50, 50, -50);
    }
    fourier::OptionStates states{};
    states[option] = true;
    fourier::drawingRun(states, picture1, picture2);
    return {picture1.image(), picture2.image()};
}

inline int checkedCount(const Form1& form)
{
    return int(std::count_if(form.Options.begin(), form.Options.end(), [](auto* o) { return o->isChecked(); }));
}
