#pragma once

#include "save_file.h"
#include "sheet.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <array>

class QMimeData;
class QPrinter;

// The sheet in the formats it is taken away in.
enum class PictureFormat { Png, Jpeg, Svg, Pdf };

struct PictureType {
    PictureFormat format;
    FileType file;
};

// The file dialog offers them in this order.
inline constexpr std::array<PictureType, 4> kPictureTypes{{
    {PictureFormat::Svg, {"svg", QT_TRANSLATE_NOOP("FileTypes", "SVG-Vektorgrafik (*.svg)")}},
    {PictureFormat::Pdf, {"pdf", QT_TRANSLATE_NOOP("FileTypes", "PDF-Dokument (*.pdf)")}},
    {PictureFormat::Png, {"png", QT_TRANSLATE_NOOP("FileTypes", "PNG-Bild (*.png)")}},
    {PictureFormat::Jpeg, {"jpg jpeg", QT_TRANSLATE_NOOP("FileTypes", "JPEG-Bild (*.jpg *.jpeg)")}},
}};

// The same, as the file dialog takes them.
inline constexpr auto kPictureFileTypes = [] {
    std::array<FileType, kPictureTypes.size()> types{};
    std::transform(
        kPictureTypes.begin(), kPictureTypes.end(), types.begin(), [](const PictureType& type) { return type.file; });
    return types;
}();

// The file's contents: SVG and PDF are vector drawings the size of the
// sheet on a screen of 96 dots per inch; PNG and JPEG (on white, at a high
// quality) the same drawing in pixels for paper, kPrintDotsPerInch to the
// inch and its lines as wide as on the screen, the resolution in the file.
inline constexpr int kPrintDotsPerInch = 300;
QByteArray pictureBytes(const Sheet& sheet, PictureFormat format);

// For the clipboard: the kept pixels as the screen shows them, which a
// program pastes at their size whatever resolution it is told, and SVG.
QMimeData* pictureMimeData(const Sheet& sheet);

// Prints the sheet on one page, fitted to it; false if the printer could not start.
bool printSheet(const Sheet& sheet, QPrinter& printer);

// What printing to a file writes, as bytes: the PDF the printer would make,
// on its page, at its resolution and under its title. A painter on a file
// does not report a failed write, so a print to a file is saved as any
// other file is, all or nothing.
QByteArray printedPdfBytes(const Sheet& sheet, const QPrinter& printer);
