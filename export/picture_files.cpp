#include "picture_files.h"

#include <QBuffer>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

// The vector drawings are measured in logical pixels, 96 to the inch as Qt
// and SVG count them, so that they come out the size the window shows.
constexpr int kPixelsPerInch = 96;
constexpr qreal kPointsPerInch = 72;

QByteArray pngBytes(const Sheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sheetImage(sheet).save(&buffer, "PNG");
    return bytes;
}

QByteArray svgBytes(const Sheet& sheet)
{
    const QSizeF size = layOut(sheet).size;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(kPixelsPerInch);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(), size));
    svg.setTitle(sheetTitle(sheet));
    QPainter painter(&svg);
    paintSheet(painter, sheet, QRectF(QPointF(), size));
    painter.end();
    return bytes;
}

QByteArray pdfBytes(const Sheet& sheet)
{
    const QSizeF size = layOut(sheet).size;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPixelsPerInch);
    pdf.setPageSize(
        QPageSize(size * (kPointsPerInch / kPixelsPerInch), QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());
    pdf.setTitle(sheetTitle(sheet));
    QPainter painter(&pdf);
    paintSheet(painter, sheet, QRectF(QPointF(), size));
    painter.end();
    return bytes;
}

// The sheet fitted to the page's printable area.
bool paintOnPage(const Sheet& sheet, QPagedPaintDevice& page, int resolution)
{
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    paintSheet(painter, sheet, QRectF(QPointF(), page.pageLayout().paintRectPixels(resolution).size()));
    return painter.end();
}

} // namespace

QByteArray pictureBytes(const Sheet& sheet, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return pngBytes(sheet);
    case PictureFormat::Svg:
        return svgBytes(sheet);
    case PictureFormat::Pdf:
        return pdfBytes(sheet);
    }
    return {};
}

QMimeData* pictureMimeData(const Sheet& sheet)
{
    auto* data = new QMimeData;
    // The platform turns the image into PNG when a program asks for it.
    data->setImageData(sheetImage(sheet));
    data->setData(QStringLiteral("image/svg+xml"), svgBytes(sheet));
    return data;
}

bool printSheet(const Sheet& sheet, QPrinter& printer)
{
    return paintOnPage(sheet, printer, printer.resolution());
}

QByteArray printedPdfBytes(const Sheet& sheet, const QPrinter& printer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPdfVersion(printer.pdfVersion());
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    paintOnPage(sheet, pdf, pdf.resolution());
    return bytes;
}
