#pragma once

// A plot area as a screen reader meets it: a picture inside the window,
// named and described as its widget is, which takes the focus. (Qt presents
// a frame as a window of its own, which screen readers pass over.) Installed
// once, by the first plot area made.
void presentPlotBoxesAsPictures();
