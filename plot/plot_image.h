#pragma once

#include "plot_area.h"
#include "plot_colours.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// A plot area that keeps what is drawn on it in an image of the screen's
// device pixels, so that a repaint shows the picture again instead of
// wiping it. Lines and points are one logical pixel wide (a square of
// device pixels, the pixel ratio rounded), aliased, with square ends and
// both end points set; at ratio 1 a point lands in the pixel that contains
// its mapped position, above that the square is centred on it.
class PlotImage final : public fourier::PlotArea {
public:
    explicit PlotImage(QColor background = kPlotBackground, QColor foreground = kPlotForeground);

    // Gives the area its size in logical pixels and the device pixel ratio of
    // its screen, and the width of lines in logical pixels (more than one
    // where the window's content is shown enlarged). What was drawn is kept,
    // scaled to the new pixels.
    void setSurface(QSize logicalSize, qreal devicePixelRatio, qreal lineLogicalPixels = 1.0);

    const QImage& image() const { return m_image; }
    // Width of lines and points in device pixels.
    int lineWidth() const { return m_lineWidth; }
    // The device pixels changed since the last call, and forgets them: what
    // the screen has to show anew.
    QRect takeChangedRect();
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
    // The top left device pixel of the square that stands for (x, y).
    QPoint dotAt(float x, float y) const;
    void drawSegment(QPoint from, QPoint to, QRgb colour);

    QImage m_image;
    QRgb m_background;
    QRgb m_foreground;
    bool m_blank = true; // nothing drawn since the last Cls
    int m_lineWidth = 1;
    QRect m_changed;
    // Until Scale is called, the whole area is one unit square.
    QPointF m_origin{0.0, 0.0};
    QSizeF m_extent{1.0, 1.0};
    QPointF m_pixelsPerUnit{1.0, 1.0};
    QPointF m_pen{0.0, 0.0};
    QPoint m_penDot{0, 0};
};
