#pragma once

#include "plot_area.h"
#include "plot_colours.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

// A plot area that paints with a QPainter into a rectangle given in the
// painter's coordinates, for vector output (SVG, PDF, a printer). The
// consecutive lines of a curve go out as one polyline through the very
// segment ends the drawing run hands over, mapped in double precision; lines
// are one unit of the painter wide, as one pixel on the screen. Call
// finish() (or let the area go) before the painter ends.
class PainterArea final : public fourier::PlotArea {
public:
    PainterArea(QPainter& painter, const QRectF& target);
    ~PainterArea() override;
    PainterArea(const PainterArea&) = delete;
    PainterArea& operator=(const PainterArea&) = delete;

    // Paints the curve still being drawn.
    void finish();

    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void PSet(float x, float y) override;
    void Line(float x, float y, fourier::Rgb colour) override;
    void Line(float x1, float y1, float x2, float y2, fourier::Rgb colour) override;

private:
    QPointF map(float x, float y) const;

    QPainter& m_painter;
    QRectF m_target;
    // Until Scale is called, the whole area is one unit square.
    QPointF m_origin{0.0, 0.0};
    QPointF m_unitsPerUser;
    QPointF m_pen{0.0, 0.0};
    QPolygonF m_curve;
    fourier::Rgb m_curveColour{};
};
