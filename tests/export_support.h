#pragma once

// Helpers for the tests of the pictures taken away.

#include "sheet.h"
#include "test_support.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace testsupport {

// A sheet of both plot areas, upper first, after a drawing run with `option`
// (none: before any run), with or without the axis line: the areas' images
// are drawn the way the window draws them, at the given pixel density.
inline Sheet sheetAfter(std::optional<int> option, bool axis, qreal dpr = 1.0)
{
    PlotImage picture1;
    PlotImage picture2;
    prepare(picture1, dpr);
    prepare(picture2, dpr);
    Sheet sheet;
    if (option)
        sheet.shown.run = only(*option);
    sheet.shown.axis = axis;
    fourier::replay(sheet.shown, picture1, picture2);
    sheet.panels = {{Sheet::Area::Picture2, QStringLiteral("Die Schwingungen"), picture2.image()},
        {Sheet::Area::Picture1, QStringLiteral("DIE \u00DCBERLAGERUNG:"), picture1.image()}};
    sheet.choiceLine = QStringLiteral("Summe");
    return sheet;
}

// Whether a pixel of a rendered drawing carries ink: darker than the paper.
inline bool inked(QRgb pixel)
{
    return qGray(pixel) < 200;
}

} // namespace testsupport
