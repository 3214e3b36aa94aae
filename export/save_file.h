#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>

class QWidget;

// A kind of file the user may save: its suffix and the file dialog's filter.
struct FileType {
    const char* suffix;
    const char* filter;
};

struct SaveChoice {
    QString path;
    std::size_t type; // index into the types offered
};

// Asks for a file to save to, in the desktop's file dialog: the types on
// offer (the first one chosen), a proposed name from fileStem in the user's
// folder for `folder`. A name without a suffix gets the chosen type's before
// the dialog asks whether to replace a file. Nothing the dialog learns (its
// history, the last folder) outlives the program. Empty if the user cancels.
std::optional<SaveChoice> chooseSaveFile(QWidget* parent, const QString& title, const QString& fileStem,
    std::span<const FileType> types, QStandardPaths::StandardLocation folder);

// Writes `bytes` to `path` all or nothing, through QSaveFile. On failure the
// file is left as it was (or absent), one message box over `parent` gives the
// system's reason, and the result is false.
bool saveFile(QWidget* parent, const QString& path, const QByteArray& bytes);
