#pragma once

#include "shown.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The plot areas as they are taken away: each picture under its heading,
// with the line saying what it shows right below it.
struct Sheet {
    enum class Area { Picture1, Picture2 };
    struct Panel {
        Area area;
        QString heading;
        QImage pixels; // the area's kept image, in device pixels
        QString caption; // what the picture shows, in a line of its own
    };
    std::vector<Panel> panels; // top to bottom
    QFont font; // of the headings and the captions
    fourier::Shown shown; // what the areas show, for the vector drawings
    QString fileStem; // the file name it is offered under, without suffix
};

// The title of the files and print jobs made of the sheet: its captions in
// one, a caption that two panels share (before any run) once.
QString sheetTitle(const Sheet& sheet);

// Where everything goes, in logical pixels. The pictures sit on whole device
// pixels, so that the kept images can be copied in one to one.
struct SheetLayout {
    QSizeF size;
    std::vector<QRectF> headings; // one per panel
    std::vector<QRectF> pictures; // one per panel
    std::vector<QRectF> captions; // one per panel
};

SheetLayout layOut(const Sheet& sheet);

// The sheet with the kept images, pixel for pixel as on the screen.
QImage sheetImage(const Sheet& sheet);

// The sheet as a vector drawing, made anew by a replay of what the areas
// show, fitted into `target` (in the painter's coordinates) and kept in
// proportion.
void paintSheet(QPainter& painter, const Sheet& sheet, const QRectF& target);
