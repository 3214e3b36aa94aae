#pragma once

// Helpers for the tests of the pictures taken away.

#include "sheet.h"
#include "test_support.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

#include <functional>

namespace testsupport {

// A sheet of both plot areas, upper first, after "Darstellen" with the
// option that sums `terms` terms (none: before any run), with or without the
// axis line: the areas' images are drawn the way the window draws them, at
// the given pixel density.
inline Sheet sheetAfter(std::optional<int> terms, bool axis, qreal dpr = 1.0)
{
    PreparedPictures pictures(dpr);
    Sheet sheet;
    if (terms)
        sheet.shown.run = only(*terms);
    sheet.shown.axis = axis;
    fourier::replay(sheet.shown, pictures.picture1, pictures.picture2);
    sheet.panels = {{Sheet::Area::Picture2, QStringLiteral("Die Schwingungen"), pictures.picture2.image(),
                        QStringLiteral("Teilschwingungen")},
        {Sheet::Area::Picture1, QStringLiteral("DIE \u00DCBERLAGERUNG:"), pictures.picture1.image(),
            QStringLiteral("Summe")}};
    return sheet;
}

// Whether a pixel of a rendered drawing carries ink: darker than the paper.
inline bool inked(QRgb pixel)
{
    return qGray(pixel) < 200;
}

// The drawing rendered back to pixels, at one pixel per logical pixel.
inline QImage renderedSvg(const QByteArray& svg, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    return image;
}

inline QImage rendered(const QString& file, const QByteArray& format, QSize size)
{
    if (format == "png")
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    if (format == "svg") {
        QFile svg(file);
        return svg.open(QIODevice::ReadOnly) ? renderedSvg(svg.readAll(), size) : QImage();
    }
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "96", "-png", "-singlefile", file, file});
    pdftoppm.waitForFinished(10000);
    return QImage(file + ".png").convertToFormat(QImage::Format_RGB32);
}

// Every pixel a picture shows in blue has ink in the rendering within a
// pixel, and every inked pixel of the rendering is within a pixel of one.
inline bool sameDrawing(const QImage& kept, const QImage& rendering, QPoint at)
{
    const auto near = [](const QImage& image, QPoint p, const std::function<bool(QRgb)>& wanted) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.rect().contains(q) && wanted(image.pixel(q)))
                    return true;
            }
        }
        return false;
    };
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            const QPoint p(x, y);
            if (kept.pixel(p) == kBlue && !near(rendering, p + at, inked))
                return false;
            if (inked(rendering.pixel(p + at)) && !near(kept, p, [](QRgb c) { return c != kWhite; }))
                return false;
        }
    }
    return true;
}

} // namespace testsupport
