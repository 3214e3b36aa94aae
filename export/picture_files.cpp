#include "picture_files.h"

#include "plot_colours.h"

#include <QBuffer>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <cmath>

namespace {

// The vector drawings are measured in logical pixels, 96 to the inch as Qt
// and SVG count them, so that they come out the size the window shows.
constexpr int kPixelsPerInch = 96;
constexpr qreal kPointsPerInch = 72;
constexpr qreal kInchesPerMetre = 1 / 0.0254;

// Saved JPEG files are for print: a quality that keeps thin lines clean.
constexpr int kJpegQuality = 95;
// PNG is lossless at every quality; this one asks zlib for its quickest
// compression, which takes half the time of its usual for a file a sixth
// larger (a fifth less time for the whole file).
constexpr int kPngQuality = 80;

// The sheet drawn anew for paper: its size in inches as the vector
// drawings', in dots of kPrintDotsPerInch, which the image says.
QImage printImage(const Sheet& sheet)
{
    const QSizeF size = layOut(sheet).size * (qreal(kPrintDotsPerInch) / kPixelsPerInch);
    QImage image(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))), QImage::Format_RGB32);
    image.fill(kSheetPaper);
    QPainter painter(&image);
    paintSheet(painter, sheet, QRectF(QPointF(), size));
    painter.end();
    // Only now: fonts are measured in the image's own resolution.
    const int dotsPerMetre = qRound(kPrintDotsPerInch * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QByteArray imageBytes(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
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
        return imageBytes(printImage(sheet), "PNG", kPngQuality);
    case PictureFormat::Jpeg:
        return imageBytes(printImage(sheet), "JPEG", kJpegQuality);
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
