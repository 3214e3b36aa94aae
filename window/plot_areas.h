#pragma once

class PlotBox;

// The window's two plot areas, as its helpers take them.
struct PlotAreas {
    PlotBox* components; // Picture2, the upper
    PlotBox* sum; // Picture1, the lower
};
