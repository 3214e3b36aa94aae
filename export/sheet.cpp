#include "sheet.h"

#include "painter_area.h"
#include "plot_colours.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr qreal kMargin = 8;
constexpr qreal kLineGap = 4; // between a picture and its heading or caption

qreal devicePixelRatio(const Sheet& sheet)
{
    return sheet.panels.empty() ? 1.0 : sheet.panels.front().pixels.devicePixelRatio();
}

// Draws everything but the pictures' contents; `picture(k, rect)` draws panel k's.
void paintFrame(QPainter& painter, const Sheet& sheet, const SheetLayout& layout,
    const std::function<void(std::size_t, const QRectF&)>& picture)
{
    painter.fillRect(QRectF(QPointF(), layout.size), kSheetPaper);
    painter.setFont(sheet.font);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t k = 0; k < sheet.panels.size(); ++k) {
        painter.setPen(kSheetText);
        painter.drawText(layout.headings[k], Qt::AlignLeft | Qt::AlignVCenter, sheet.panels[k].heading);
        painter.drawText(layout.captions[k], Qt::AlignLeft | Qt::AlignVCenter, sheet.panels[k].caption);
        painter.setPen(QPen(kSheetFrame, 1.0));
        // Just outside the picture, which is drawn over it.
        painter.drawRect(layout.pictures[k].adjusted(-0.5, -0.5, 0.5, 0.5));
        picture(k, layout.pictures[k]);
    }
}

} // namespace

QString sheetTitle(const Sheet& sheet)
{
    QStringList lines;
    for (const Sheet::Panel& panel : sheet.panels) {
        if (!lines.contains(panel.caption))
            lines << panel.caption;
    }
    QString title = lines.value(0);
    for (qsizetype k = 1; k < lines.size(); ++k)
        title = QCoreApplication::translate("Sheet", "%1, %2").arg(title, lines[k]);
    return title;
}

SheetLayout layOut(const Sheet& sheet)
{
    const qreal dpr = devicePixelRatio(sheet);
    const auto onDevicePixel = [dpr](qreal v) { return std::ceil(v * dpr) / dpr; };
    const QFontMetricsF metrics(sheet.font);
    const qreal lineHeight = std::ceil(metrics.height());

    qreal width = 0;
    for (const Sheet::Panel& panel : sheet.panels) {
        width = std::max({width, panel.pixels.deviceIndependentSize().width(), metrics.horizontalAdvance(panel.heading),
            metrics.horizontalAdvance(panel.caption)});
    }
    SheetLayout layout;
    qreal y = kMargin;
    for (const Sheet::Panel& panel : sheet.panels) {
        const QSizeF size = panel.pixels.deviceIndependentSize();
        layout.headings.emplace_back(kMargin, y, width, lineHeight);
        y = onDevicePixel(y + lineHeight + kLineGap);
        layout.pictures.emplace_back(QPointF(onDevicePixel(kMargin), y), size);
        y += size.height() + kLineGap;
        layout.captions.emplace_back(kMargin, y, width, lineHeight);
        y += lineHeight + kMargin;
    }
    layout.size = QSizeF(onDevicePixel(width + 2 * kMargin), onDevicePixel(y + kMargin));
    return layout;
}

QImage sheetImage(const Sheet& sheet)
{
    const SheetLayout layout = layOut(sheet);
    const qreal dpr = devicePixelRatio(sheet);
    QImage image((layout.size * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    paintFrame(painter, sheet, layout,
        [&](std::size_t k, const QRectF& rect) { painter.drawImage(rect.topLeft(), sheet.panels[k].pixels); });
    return image;
}

void paintSheet(QPainter& painter, const Sheet& sheet, const QRectF& target)
{
    const SheetLayout layout = layOut(sheet);
    const qreal scale = std::min(target.width() / layout.size.width(), target.height() / layout.size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFrame(painter, sheet, layout, [&](std::size_t k, const QRectF& rect) {
        PainterArea area(painter, rect);
        fourier::NoArea elsewhere;
        const bool lower = sheet.panels[k].area == Sheet::Area::Picture1;
        fourier::replay(sheet.shown, lower ? static_cast<fourier::PlotArea&>(area) : elsewhere,
            lower ? static_cast<fourier::PlotArea&>(elsewhere) : area);
    });
    painter.restore();
}
