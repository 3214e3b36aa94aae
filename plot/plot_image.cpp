#include "plot_image.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Pixel positions are clamped to this far outside the area so that the
// arithmetic cannot overflow; only a line with an end that far out changes.
constexpr double kPixelLimit = 1 << 20;

int toPixel(double v)
{
    if (!(v > -kPixelLimit)) // also catches NaN
        return static_cast<int>(-kPixelLimit);
    if (v > kPixelLimit)
        return static_cast<int>(kPixelLimit);
    const int truncated = static_cast<int>(v);
    return truncated - (truncated > v); // floor without a call into libm
}

QRgb toQRgb(fourier::Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

} // namespace

PlotImage::PlotImage(QColor background, QColor foreground)
    : m_image(1, 1, QImage::Format_RGB32)
    , m_background(background.rgb())
    , m_foreground(foreground.rgb())
{
    m_image.fill(m_background);
}

void PlotImage::setSurface(QSize logicalSize, qreal devicePixelRatio, qreal lineLogicalPixels)
{
    const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    // One logical pixel, so that curves keep their weight beside the text on
    // a screen of any density; 1.5 rounds up to 2.
    const int lineWidth = std::max(1, qRound(devicePixelRatio * lineLogicalPixels));
    if (pixels == m_image.size() && devicePixelRatio == m_image.devicePixelRatio() && lineWidth == m_lineWidth)
        return;
    m_lineWidth = lineWidth;
    // Scaling goes through the painter and is slow; a blank area needs none.
    QImage image = m_blank ? QImage(pixels, QImage::Format_RGB32)
                           : m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (m_blank)
        image.fill(m_background);
    image.setDevicePixelRatio(devicePixelRatio);
    m_image = std::move(image);
    updateMapping();
}

QRect PlotImage::takeChangedRect()
{
    return std::exchange(m_changed, QRect()) & m_image.rect();
}

// The pen's pixel is kept beside the pen: every Line starts there, and a
// drawing run draws eight thousand of them.
void PlotImage::updateMapping()
{
    m_pixelsPerUnit = QPointF(m_image.width() / m_extent.width(), m_image.height() / m_extent.height());
    m_penDot = dotAt(float(m_pen.x()), float(m_pen.y()));
}

QPointF PlotImage::mapToDevice(float x, float y) const
{
    return {(double(x) - m_origin.x()) * m_pixelsPerUnit.x(), (double(y) - m_origin.y()) * m_pixelsPerUnit.y()};
}

QPoint PlotImage::pixelAt(float x, float y) const
{
    const QPointF p = mapToDevice(x, y);
    return {toPixel(p.x()), toPixel(p.y())};
}

QPoint PlotImage::dotAt(float x, float y) const
{
    const double half = 0.5 * (m_lineWidth - 1);
    const QPointF p = mapToDevice(x, y);
    return {toPixel(p.x() - half), toPixel(p.y() - half)};
}

void PlotImage::Scale(float x1, float y1, float x2, float y2)
{
    m_origin = QPointF(x1, y1);
    m_extent = QSizeF(double(x2) - x1, double(y2) - y1);
    updateMapping();
}

void PlotImage::Cls()
{
    m_image.fill(m_background);
    m_changed = m_image.rect();
    m_blank = true;
    movePen(0.0f, 0.0f);
}

void PlotImage::movePen(float x, float y)
{
    m_pen = QPointF(x, y);
    m_penDot = dotAt(x, y);
}

void PlotImage::PSet(float x, float y)
{
    movePen(x, y);
    drawSegment(m_penDot, m_penDot, m_foreground);
}

void PlotImage::Line(float x, float y, fourier::Rgb colour)
{
    const QPoint from = m_penDot;
    movePen(x, y);
    drawSegment(from, m_penDot, toQRgb(colour));
}

void PlotImage::Line(float x1, float y1, float x2, float y2, fourier::Rgb colour)
{
    movePen(x2, y2);
    drawSegment(dotAt(x1, y1), m_penDot, toQRgb(colour));
}

namespace {

// Bresenham: calls plot(x, y) for each pixel from one end to the other, both
// ends included.
// QRect's own union is a call into the library; this runs once per segment.
QRect united(const QRect& a, const QRect& b)
{
    return {QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
        QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}

template <class Plot> void walkSegment(QPoint from, QPoint to, Plot&& plot)
{
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x, y);
        if (x == to.x() && y == to.y())
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

} // namespace

// Straight into the scan lines: a drawing run sets a few pixels per segment,
// eight thousand segments at a time. Above one device pixel, each step sets
// a square of the line's width, whose top left pixel walks the segment.
void PlotImage::drawSegment(QPoint from, QPoint to, QRgb colour)
{
    const int width = m_image.width();
    const int height = m_image.height();
    const int side = m_lineWidth;
    const qsizetype stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* pixels = reinterpret_cast<QRgb*>(m_image.bits());
    m_blank = false;
    bool changed = false;
    auto set = [&](int x, int y) {
        if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height)) {
            QRgb& pixel = pixels[y * stride + x];
            changed |= pixel != colour;
            pixel = colour;
        }
    };
    if (side == 1) {
        walkSegment(from, to, set);
    } else {
        walkSegment(from, to, [&](int x, int y) {
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column)
                    set(x + column, y + row);
            }
        });
    }
    if (changed) {
        const QRect segment(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
            QPoint(std::max(from.x(), to.x()) + side - 1, std::max(from.y(), to.y()) + side - 1));
        m_changed = m_changed.isNull() ? segment : united(m_changed, segment);
    }
}
