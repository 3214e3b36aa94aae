#pragma once

#include "plot_area.h"
#include "plot_colours.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

// A plot area that keeps what is drawn on it in an image of the screen's
// device pixels, so that a repaint shows the picture again instead of
// wiping it. Lines are one device pixel wide, aliased, and set both end
// pixels; a point lands in the pixel that contains its mapped position.
class PlotImage final : public fourier::PlotArea {
public:
    explicit PlotImage(QColor background = kPlotBackground, QColor foreground = kPlotForeground);

    // Gives the area its size in logical pixels and the device pixel ratio of
    // its screen. What was drawn is kept, scaled to the new pixels.
    void setSurface(QSize logicalSize, qreal devicePixelRatio);

    const QImage& image() const { return m_image; }
    QPointF pen() const { return m_pen; }
    // The exact position of (x, y) in device pixels, pixel edges at whole numbers.
    QPointF mapToDevice(float x, float y) const;
    // The device pixel that (x, y) falls into.
    QPoint pixelAt(float x, float y) const;

    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void PSet(float x, float y) override;
    void Line(float x, float y, fourier::Rgb colour) override;
    void Line(float x1, float y1, float x2, float y2, fourier::Rgb colour) override;

private:
    void updateMapping();
    void movePen(float x, float y);
    void drawSegment(QPoint from, QPoint to, QRgb colour);

    QImage m_image;
    QRgb m_background;
    QRgb m_foreground;
    bool m_blank = true; // nothing drawn since the last Cls
    // Until Scale is called, the whole area is one unit square.
    QPointF m_origin{0.0, 0.0};
    QSizeF m_extent{1.0, 1.0};
    QPointF m_pixelsPerUnit{1.0, 1.0};
    QPointF m_pen{0.0, 0.0};
    QPoint m_penPixel{0, 0};
};
