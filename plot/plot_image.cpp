#include "plot_image.h"

#include <cstdlib>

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

void PlotImage::setSurface(QSize logicalSize, qreal devicePixelRatio)
{
    const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    if (pixels == m_image.size() && devicePixelRatio == m_image.devicePixelRatio())
        return;
    // Scaling goes through the painter and is slow; a blank area needs none.
    QImage image = m_blank ? QImage(pixels, QImage::Format_RGB32)
                           : m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (m_blank)
        image.fill(m_background);
    image.setDevicePixelRatio(devicePixelRatio);
    m_image = std::move(image);
    updateMapping();
}

// The pen's pixel is kept beside the pen: every Line starts there, and a
// drawing run draws eight thousand of them.
void PlotImage::updateMapping()
{
    m_pixelsPerUnit = QPointF(m_image.width() / m_extent.width(), m_image.height() / m_extent.height());
    m_penPixel = pixelAt(float(m_pen.x()), float(m_pen.y()));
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

void PlotImage::Scale(float x1, float y1, float x2, float y2)
{
    m_origin = QPointF(x1, y1);
    m_extent = QSizeF(double(x2) - x1, double(y2) - y1);
    updateMapping();
}

void PlotImage::Cls()
{
    m_image.fill(m_background);
    m_blank = true;
    movePen(0.0f, 0.0f);
}

void PlotImage::movePen(float x, float y)
{
    m_pen = QPointF(x, y);
    m_penPixel = pixelAt(x, y);
}

void PlotImage::PSet(float x, float y)
{
    movePen(x, y);
    drawSegment(m_penPixel, m_penPixel, m_foreground);
}

void PlotImage::Line(float x, float y, fourier::Rgb colour)
{
    const QPoint from = m_penPixel;
    movePen(x, y);
    drawSegment(from, m_penPixel, toQRgb(colour));
}

void PlotImage::Line(float x1, float y1, float x2, float y2, fourier::Rgb colour)
{
    movePen(x2, y2);
    drawSegment(pixelAt(x1, y1), m_penPixel, toQRgb(colour));
}

// Bresenham, straight into the scan lines: a drawing run sets a few pixels
// per segment, eight thousand segments at a time.
void PlotImage::drawSegment(QPoint from, QPoint to, QRgb colour)
{
    const int width = m_image.width();
    const int height = m_image.height();
    const qsizetype stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* pixels = reinterpret_cast<QRgb*>(m_image.bits());
    m_blank = false;

    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height))
            pixels[y * stride + x] = colour;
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
