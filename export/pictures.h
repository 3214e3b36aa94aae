#pragma once

#include "save_file.h"
#include "sheet.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

class QMimeData;
class QPrinter;
class QWidget;

// The sheet in the formats it is taken away in.
enum class PictureFormat { Png, Svg, Pdf };

// The file dialog offers them in this order.
inline constexpr std::array<PictureFormat, 3> kPictureFormats{
    PictureFormat::Svg, PictureFormat::Pdf, PictureFormat::Png};
inline constexpr std::array<FileType, 3> kPictureFileTypes{{
    {"svg", QT_TRANSLATE_NOOP("FileTypes", "SVG-Vektorgrafik (*.svg)")},
    {"pdf", QT_TRANSLATE_NOOP("FileTypes", "PDF-Dokument (*.pdf)")},
    {"png", QT_TRANSLATE_NOOP("FileTypes", "PNG-Bild (*.png)")},
}};

// The file's contents: PNG holds the kept pixels; SVG and PDF are vector
// drawings the size of the sheet on a screen of 96 dots per inch.
QByteArray pictureBytes(const Sheet& sheet, PictureFormat format);

// PNG and SVG, for the clipboard.
QMimeData* pictureMimeData(const Sheet& sheet);

// Prints the sheet on one page, fitted to it; false if the printer could not start.
bool printSheet(const Sheet& sheet, QPrinter& printer);

// What the user does: copies to the clipboard; saves after asking for a file
// (nothing is written without one); prints after the print dialog. The file
// proposed is named after the sheet's file stem, in the folder a save starts in.
void copyPicture(const Sheet& sheet);
void savePictureAs(QWidget* parent, const Sheet& sheet);
void printPicture(QWidget* parent, const Sheet& sheet);
