#include "pictures.h"

#include "picture_files.h"
#include "save_file.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// The file type of pictures in `format`.
const FileType& fileTypeOf(PictureFormat format)
{
    return std::find_if(kPictureTypes.begin(), kPictureTypes.end(), [format](const PictureType& type) {
        return type.format == format;
    })->file;
}

} // namespace

void copyPicture(const Sheet& sheet)
{
    QGuiApplication::clipboard()->setMimeData(pictureMimeData(sheet));
}

void savePictureAs(QWidget* parent, SaveSession& session, const Sheet& sheet)
{
    if (const auto choice = chooseSaveFile(parent, session,
            QCoreApplication::translate("Pictures", "Bild speichern unter"), sheet.fileStem, kPictureFileTypes))
        saveFile(parent, choice->path, pictureBytes(sheet, kPictureTypes[choice->type].format));
}

void printPicture(QWidget* parent, SaveSession& session, const Sheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    // Printing to a file proposes the name a save would, where a save would;
    // naming the file chooses PDF, so the system's printer is chosen again.
    const QString systemPrinter = printer.printerName();
    printer.setOutputFileName(
        QDir(session.startingFolder()).filePath(sheet.fileStem + '.' + suffixOf(fileTypeOf(PictureFormat::Pdf))));
    printer.setPrinterName(systemPrinter);
    printer.setDocName(sheetTitle(sheet));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        session.rememberFolderOf(printer.outputFileName());
        saveFile(parent, printer.outputFileName(), printedPdfBytes(sheet, printer));
        return;
    }
    if (!printSheet(sheet, printer))
        QMessageBox::warning(parent, QCoreApplication::translate("Pictures", "Drucken nicht möglich"),
            QCoreApplication::translate("Pictures", "Der Drucker hat das Bild nicht angenommen."));
}
