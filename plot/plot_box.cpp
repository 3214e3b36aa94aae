#include "plot_box.h"

#include "accessible_plot_box.h"

#include <QPainter>

#include <utility>

PlotBox::PlotBox(QWidget* parent)
    : QFrame(parent)
{
    // The classic two-pixel sunken border of a picture box.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    presentPlotBoxesAsPictures();
}

// The image follows the area's size and its screen's pixel density, so the
// next drawing has one-device-pixel lines on any screen; what was drawn before
// a change of density is shown scaled until then.
void PlotBox::matchSurface()
{
    m_area.setSurface(m_keptSize.isValid() ? m_keptSize : contentsRect().size(), devicePixelRatioF());
}

void PlotBox::setKeptSize(QSize size)
{
    m_keptSize = size;
    matchSurface();
}

void PlotBox::showChanges()
{
    const QRect changed = m_area.takeChangedRect();
    // The enlarged picture is drawn anew as a whole.
    if (changed.isEmpty() || m_scaled)
        return;
    // Device pixels to the logical pixels that hold them, rounding outward.
    const qreal ratio = m_area.image().devicePixelRatio();
    const QRectF logical(changed.x() / ratio, changed.y() / ratio, changed.width() / ratio, changed.height() / ratio);
    update(logical.toAlignedRect().translated(contentsRect().topLeft()));
}

void PlotBox::setScaledDrawing(std::function<void(fourier::PlotArea&)> draw)
{
    m_drawScaled = std::move(draw);
}

void PlotBox::setScale(qreal scale)
{
    m_scale = scale;
    if (m_scale == 1.0 && m_scaled) {
        m_scaled.reset();
        update();
    }
}

void PlotBox::redrawScaled()
{
    if (m_scale == 1.0 || !m_drawScaled)
        return;
    PlotImage fresh;
    fresh.setSurface(contentsRect().size(), devicePixelRatioF(), m_scale);
    m_drawScaled(fresh);
    m_scaled = std::move(fresh);
    update();
}

void PlotBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    matchSurface();
}

void PlotBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // Moving to a screen of another density shows up here first.
    matchSurface();
    if (m_scaled && m_scaled->image().devicePixelRatio() != devicePixelRatioF())
        redrawScaled();

    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), shownArea().image());
    // A plot area takes the keyboard focus; a thin line in the highlight
    // colour along its inner edge shows it (styles often draw no focus
    // frame for plain widgets).
    if (hasFocus())
        paintFocusLine(painter);
}

// As wide as the curves' lines.
void PlotBox::paintFocusLine(QPainter& painter) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    if (!m_scaled) {
        painter.setPen(QPen(highlight, 0));
        painter.drawRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    const qreal width = m_scaled->lineWidth() / devicePixelRatioF();
    const QRectF inside(contentsRect());
    painter.fillRect(QRectF(inside.topLeft(), QSizeF(inside.width(), width)), highlight);
    painter.fillRect(QRectF(inside.left(), inside.bottom() - width, inside.width(), width), highlight);
    painter.fillRect(QRectF(inside.topLeft(), QSizeF(width, inside.height())), highlight);
    painter.fillRect(QRectF(inside.right() - width, inside.top(), width, inside.height()), highlight);
}
