#include "plot_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

PlotBox::PlotBox(QWidget* parent)
    : QFrame(parent)
{
    // The classic two-pixel sunken border of a picture box.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

// The image follows the area's size and its screen's pixel density, so a
// line stays one device pixel wide on any screen.
void PlotBox::matchSurface()
{
    m_area.setSurface(contentsRect().size(), devicePixelRatioF());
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
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
