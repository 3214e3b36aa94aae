#include "scaled_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>

#include <utility>

namespace {

// Two bands of `width` pixels along the edges of `outer`: the top and left
// in one colour, the bottom and right, which end the corners, in the other.
void drawShade(QPainter& painter, const QRect& outer, int width, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width() - width, width), topLeft);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height() - width), topLeft);
    painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - width, outer.width(), width), bottomRight);
    painter.fillRect(QRect(outer.right() + 1 - width, outer.top(), width, outer.height()), bottomRight);
}

} // namespace

// A style of its own, of the application's kind: the proxy must not take over
// the application's.
ScaledStyle::ScaledStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    return m_scale == 1.0 ? size : qRound(size * m_scale);
}

// A menu item measured as at the normal size, then enlarged: the style's
// least heights and margins of an item are pixels of its own, which an
// enlarged text alone would not make grow.
QSize ScaledStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& contents, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || item == nullptr || m_scale == 1.0)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    QStyleOptionMenuItem normal(*item);
    normal.font.setPixelSize(qRound(QFontInfo(item->font).pixelSize() / m_scale));
    normal.fontMetrics = QFontMetrics(normal.font);
    const qreal scale = std::exchange(m_scale, 1.0);
    const QSize size = QProxyStyle::sizeFromContents(type, &normal, (QSizeF(contents) / scale).toSize(), widget);
    m_scale = scale;
    return (QSizeF(size) * scale).toSize();
}

bool ScaledStyle::drawsWinPanel(const QStyleOption* option) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return m_scale != 1.0 && frame != nullptr && frame->frameShape == QFrame::WinPanel
        && (frame->state & (State_Sunken | State_Raised));
}

int ScaledStyle::winPanelWidth() const
{
    return qRound(2 * m_scale);
}

QRect ScaledStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_ShapedFrameContents && drawsWinPanel(option)) {
        const int width = winPanelWidth();
        return option->rect.adjusted(width, width, -width, -width);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void ScaledStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_ShapedFrame || !drawsWinPanel(option)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The outer line and the inner one, each half the frame, in the
    // colours of the application's style.
    const QPalette& palette = option->palette;
    const int outer = qRound(m_scale);
    const int inner = winPanelWidth() - outer;
    const QRect rect = option->rect;
    const QRect innerRect = rect.adjusted(outer, outer, -outer, -outer);
    if (option->state & State_Sunken) {
        drawShade(*painter, rect, outer, palette.dark().color(), palette.light().color());
        drawShade(*painter, innerRect, inner, palette.shadow().color(), palette.midlight().color());
    } else {
        drawShade(*painter, rect, outer, palette.light().color(), palette.shadow().color());
        drawShade(*painter, innerRect, inner, palette.midlight().color(), palette.dark().color());
    }
}
