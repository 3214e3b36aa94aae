#include "pictures.h"

#include "save_file.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTemporaryDir>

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
    svg.setTitle(sheet.choiceLine);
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
    pdf.setTitle(sheet.choiceLine);
    QPainter painter(&pdf);
    paintSheet(painter, sheet, QRectF(QPointF(), size));
    painter.end();
    return bytes;
}

const PictureFormatRow& formatOf(const QString& suffix, const QString& filter)
{
    for (const PictureFormatRow& row : kPictureFormats) {
        if (suffix.compare(QLatin1String(row.suffix), Qt::CaseInsensitive) == 0)
            return row;
    }
    const auto chosen = std::find_if(kPictureFormats.begin(), kPictureFormats.end(),
        [&](const PictureFormatRow& row) { return filter == QLatin1String(row.filter); });
    return chosen != kPictureFormats.end() ? *chosen : kPictureFormats.front();
}

// Qt's own file dialog keeps its history and last folder in the user's
// settings. The program keeps nothing from one run to the next, so for this
// run those settings live in a folder that goes when the program ends.
void keepDialogSettingsForThisRun()
{
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

QString startingFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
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

void savePictureAs(QWidget* parent, const Sheet& sheet, const QString& fileStem)
{
    keepDialogSettingsForThisRun();
    QStringList filters;
    for (const PictureFormatRow& row : kPictureFormats)
        filters << QLatin1String(row.filter);
    const PictureFormatRow& first = kPictureFormats.front();
    QString filter = QLatin1String(first.filter);
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Bild speichern unter"),
        QDir(startingFolder()).filePath(fileStem + '.' + QLatin1String(first.suffix)), filters.join(";;"), &filter);
    if (path.isEmpty())
        return;
    const PictureFormatRow& format = formatOf(QFileInfo(path).suffix(), filter);
    if (QFileInfo(path).suffix().compare(QLatin1String(format.suffix), Qt::CaseInsensitive) != 0)
        path += '.' + QLatin1String(format.suffix);
    saveFile(parent, path, pictureBytes(sheet, format.format));
}

void printPicture(QWidget* parent, const Sheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet.choiceLine);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printSheet(sheet, printer))
        QMessageBox::warning(parent, QStringLiteral("Drucken nicht möglich"),
            QStringLiteral("Der Drucker hat das Bild nicht angenommen."));
}
