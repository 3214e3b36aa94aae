#pragma once

#include <QColor>

// The colours the program paints with, but for the curves', which the
// drawing run hands over with each line (fourier::kCurveColour).

// A plot area's own: Cls fills with the background, PSet sets the foreground.
inline const QColor kPlotBackground{Qt::white};
inline const QColor kPlotForeground{Qt::black};

// The sheet taken away: its paper, its headings and lines, and the frame
// around each picture.
inline const QColor kSheetPaper{Qt::white};
inline const QColor kSheetText{Qt::black};
inline const QColor kSheetFrame{128, 128, 128};
