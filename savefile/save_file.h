#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <span>

class QWidget;

// A kind of file the user may save: the suffixes its files take, separated
// by spaces, the first given to a name that has none of them; and the file
// dialog's filter.
struct FileType {
    const char* suffixes;
    const char* filter; // translated in the context "FileTypes"
};

// The suffixes of a type, and the one a name without them gets.
QStringList suffixesOf(const FileType& type);
QString suffixOf(const FileType& type);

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

    // The type a dialog offering `types` starts with: the one chosen last in
    // this run among them, else the first.
    std::size_t startingType(std::span<const FileType> types) const;
    // Takes the type chosen in a dialog as the next one's where it is offered.
    void rememberType(const FileType& type);

private:
    QString m_lastFolder; // empty before the first choice
    QStringList m_chosenTypes; // each type's suffix, the last chosen first
};

// Asks for a file to save to, in the desktop's file dialog: the types on
// offer (the session's starting type chosen), a proposed name from fileStem
// in the session's starting folder. A name ending in a suffix of one of the
// types, in any case, is saved as that type; any other name gets the chosen
// type's suffix, and where that makes the name of a file already there, the
// user is asked before it is replaced (the dialog asked only of the name
// typed), and otherwise chooses again. Empty if the user cancels.
std::optional<SaveChoice> chooseSaveFile(QWidget* parent, SaveSession& session, const QString& title,
    const QString& fileStem, std::span<const FileType> types);

// Why a save failed: the error of the step that failed, and whether that
// step was the check that the file already there may be written, so that
// the message can blame the file rather than the folder.
struct SaveFailure {
    int error;
    bool existingFile = false;
};

// Writes `bytes` to `path` all or nothing: a file beside it, written and on
// the disk, takes its place (and its permissions) in one step. On failure
// the file is left as it was (or absent), nothing else is left behind, one
// message box over `parent` says why, and the result is false.
bool saveFile(QWidget* parent, const QString& path, const QByteArray& bytes);

// That message, in the program's language: the file, and the cause in one
// sentence, a sentence of its own for each common cause (errno, such as
// ENOSPC), else one that names the system's error by its errno name.
QString saveFailureMessage(const QString& path, SaveFailure failure);
