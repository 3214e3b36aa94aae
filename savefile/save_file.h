#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>

class QWidget;

// A kind of file the user may save: its suffix and the file dialog's filter.
struct FileType {
    const char* suffix;
    const char* filter; // translated in the context "FileTypes"
};

struct SaveChoice {
    QString path;
    std::size_t type; // index into the types offered
};

// What the file dialogs of one run share, for pictures and sounds alike;
// nothing of it is kept for the next run.
class SaveSession {
public:
    // The folder every file dialog opens in: the one last chosen in this run
    // where it still exists, else the user's pictures folder where that
    // exists, else the home folder.
    QString startingFolder() const;
    // Takes the folder of a file the user chose as the next dialog's.
    void rememberFolderOf(const QString& file);

private:
    QString m_lastFolder; // empty before the first choice
};

// Asks for a file to save to, in the desktop's file dialog: the types on
// offer (the first one chosen), a proposed name from fileStem in the
// session's starting folder. A name without a suffix gets the chosen type's
// before the dialog asks whether to replace a file. Empty if the user cancels.
std::optional<SaveChoice> chooseSaveFile(QWidget* parent, SaveSession& session, const QString& title,
    const QString& fileStem, std::span<const FileType> types);

// Writes `bytes` to `path` all or nothing: a file beside it, written and on
// the disk, takes its place (and its permissions) in one step. On failure
// the file is left as it was (or absent), nothing else is left behind, one
// message box over `parent` says why, and the result is false.
bool saveFile(QWidget* parent, const QString& path, const QByteArray& bytes);

// That message: the file, and the cause in one sentence for a common one
// (errno, such as ENOSPC), else the system's own text.
QString saveFailureMessage(const QString& path, int error);
