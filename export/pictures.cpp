#include "pictures.h"

#include "save_file.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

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

// The suffix the file dialog gives files of `format`.
QString suffixOf(PictureFormat format)
{
    const auto at = std::find(kPictureFormats.begin(), kPictureFormats.end(), format) - kPictureFormats.begin();
    return QLatin1String(kPictureFileTypes[std::size_t(at)].suffix);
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
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintSheet(painter, sheet, QRectF(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
    return painter.end();
}

void copyPicture(const Sheet& sheet)
{
    QGuiApplication::clipboard()->setMimeData(pictureMimeData(sheet));
}

void savePictureAs(QWidget* parent, const Sheet& sheet)
{
    if (const auto choice = chooseSaveFile(
            parent, QCoreApplication::translate("Pictures", "Bild speichern unter"), sheet.fileStem, kPictureFileTypes))
        saveFile(parent, choice->path, pictureBytes(sheet, kPictureFormats[choice->type]));
}

void printPicture(QWidget* parent, const Sheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file proposes the name a save would, where a save would;
    // naming the file chooses PDF, so the system's printer is chosen again.
    const QString systemPrinter = printer.printerName();
    printer.setOutputFileName(QDir(startingFolder()).filePath(sheet.fileStem + '.' + suffixOf(PictureFormat::Pdf)));
    printer.setPrinterName(systemPrinter);
    printer.setDocName(sheetTitle(sheet));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        rememberFolderOf(printer.outputFileName());
    if (!printSheet(sheet, printer))
        QMessageBox::warning(parent, QCoreApplication::translate("Pictures", "Drucken nicht möglich"),
            QCoreApplication::translate("Pictures", "Der Drucker hat das Bild nicht angenommen."));
}
