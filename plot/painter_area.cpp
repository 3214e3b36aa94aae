#include "painter_area.h"

#include <QPainter>

PainterArea::PainterArea(QPainter& painter, const QRectF& target)
    : m_painter(painter)
    , m_target(target)
    , m_unitsPerUser(target.width(), target.height())
{
}

PainterArea::~PainterArea()
{
    finish();
}

QPointF PainterArea::map(float x, float y) const
{
    return {m_target.left() + (double(x) - m_origin.x()) * m_unitsPerUser.x(),
        m_target.top() + (double(y) - m_origin.y()) * m_unitsPerUser.y()};
}

void PainterArea::finish()
{
    if (m_curve.size() < 2) {
        m_curve.clear();
        return;
    }
    QPen pen(QColor(m_curveColour.r, m_curveColour.g, m_curveColour.b), 1.0);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(m_curve);
    m_curve.clear();
}

void PainterArea::Scale(float x1, float y1, float x2, float y2)
{
    m_origin = QPointF(x1, y1);
    m_unitsPerUser = QPointF(m_target.width() / (double(x2) - x1), m_target.height() / (double(y2) - y1));
}

void PainterArea::Cls()
{
    finish();
    m_painter.fillRect(m_target, kPlotBackground);
    m_pen = QPointF(0.0, 0.0);
}

void PainterArea::PSet(float x, float y)
{
    finish();
    m_pen = QPointF(x, y);
    // The size of a screen pixel, centred on the point.
    m_painter.fillRect(QRectF(map(x, y) - QPointF(0.5, 0.5), QSizeF(1.0, 1.0)), kPlotForeground);
}

void PainterArea::Line(float x, float y, fourier::Rgb colour)
{
    if (!m_curve.isEmpty() && colour != m_curveColour)
        finish();
    if (m_curve.isEmpty()) {
        m_curve << map(float(m_pen.x()), float(m_pen.y()));
        m_curveColour = colour;
    }
    m_curve << map(x, y);
    m_pen = QPointF(x, y);
}

void PainterArea::Line(float x1, float y1, float x2, float y2, fourier::Rgb colour)
{
    finish();
    m_pen = QPointF(x1, y1);
    Line(x2, y2, colour);
}
