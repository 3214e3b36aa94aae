#include "plot_box.h"

#include <QPainter>

PlotBox::PlotBox(QWidget* parent)
    : QFrame(parent)
{
    // The classic two-pixel sunken border of a picture box.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

// The image follows the area's size and its screen's pixel density, so the
// next drawing has one-device-pixel lines on any screen; what was drawn before
// a change of density is shown scaled until then.
void PlotBox::matchSurface()
{
    m_area.setSurface(contentsRect().size(), devicePixelRatioF());
}

void PlotBox::showChanges()
{
    const QRect changed = m_area.takeChangedRect();
    if (changed.isEmpty())
        return;
    // Device pixels to the logical pixels that hold them, rounding outward.
    const qreal ratio = m_area.image().devicePixelRatio();
    const QRectF logical(changed.x() / ratio, changed.y() / ratio, changed.width() / ratio, changed.height() / ratio);
    update(logical.toAlignedRect().translated(contentsRect().topLeft()));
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

    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_area.image());
    // A plot area takes the keyboard focus; a thin line in the highlight
    // colour along its inner edge shows it (styles often draw no focus
    // frame for plain widgets).
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 0));
        painter.drawRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
