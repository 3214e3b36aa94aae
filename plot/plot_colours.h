#pragma once

#include <QColor>

// A plot area's own colours: Cls fills with the background, PSet sets the
// foreground. The curves bring their colour with them.
inline const QColor kPlotBackground{Qt::white};
inline const QColor kPlotForeground{Qt::black};
