#pragma once

#include "shown.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The plot areas as they are taken away: each picture under its heading, and
// one line naming the choice below them all.
struct Sheet {
    enum class Area { Picture1, Picture2 };
    struct Panel {
        Area area;
        QString heading;
        QImage pixels; // the area's kept image, in device pixels
    };
    std::vector<Panel> panels; // top to bottom
    QString choiceLine;
    QFont font; // of the headings and the choice line
    fourier::Shown shown; // what the areas show, for the vector drawings
};

// Where everything goes, in logical pixels. The pictures sit on whole device
// pixels, so that the kept images can be copied in one to one.
struct SheetLayout {
    QSizeF size;
    std::vector<QRectF> headings; // one per panel
    std::vector<QRectF> pictures; // one per panel
    QRectF choiceLine;
};

SheetLayout layOut(const Sheet& sheet);

// The sheet with the kept images, pixel for pixel as on the screen.
QImage sheetImage(const Sheet& sheet);

// The sheet as a vector drawing, made anew by a replay of what the areas
// show, fitted into `target` (in the painter's coordinates) and kept in
// proportion.
void paintSheet(QPainter& painter, const Sheet& sheet, const QRectF& target);
