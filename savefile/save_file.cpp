#include "save_file.h"

#include "file_details_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One sentence for each cause of a failed save met in practice, in the
// program's language; the file's own where the file already there may not
// be written.
struct Cause {
    int error;
    const char* sentence;
    const char* existingFile = nullptr;
};
constexpr const char* kNoPermission = QT_TRANSLATE_NOOP("SaveFile", "Sie haben keine Berechtigung, hier zu speichern.");
constexpr const char* kFileProtected
    = QT_TRANSLATE_NOOP("SaveFile", "Sie haben keine Berechtigung, diese Datei zu ändern.");
constexpr const char* kNoFolder = QT_TRANSLATE_NOOP("SaveFile", "Den Ordner gibt es nicht.");
constexpr const char* kNetworkGone = QT_TRANSLATE_NOOP("SaveFile", "Der Netzwerkordner ist gerade nicht erreichbar.");
constexpr std::array<Cause, 15> kCauses{{
    {ENOSPC, QT_TRANSLATE_NOOP("SaveFile", "Auf dem Datenträger ist kein Platz mehr frei.")},
    {EDQUOT, QT_TRANSLATE_NOOP("SaveFile", "Ihr Speicherkontingent ist aufgebraucht.")},
    {EACCES, kNoPermission, kFileProtected},
    {EPERM, kNoPermission, kFileProtected},
    {EROFS, QT_TRANSLATE_NOOP("SaveFile", "Der Datenträger ist schreibgeschützt.")},
    {ENOENT, kNoFolder},
    {ENOTDIR, kNoFolder},
    {EISDIR, QT_TRANSLATE_NOOP("SaveFile", "Unter diesem Namen gibt es schon einen Ordner.")},
    {ELOOP, QT_TRANSLATE_NOOP("SaveFile", "Der Pfad führt über zu viele Verknüpfungen, vielleicht im Kreis.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SaveFile", "Der Name oder der Pfad ist zu lang.")},
    // A FAT or exFAT stick refuses some characters in names, such as ":" and "?".
    {EINVAL, QT_TRANSLATE_NOOP("SaveFile", "Der Datenträger erlaubt diesen Namen nicht.")},
    {EIO, QT_TRANSLATE_NOOP("SaveFile", "Der Datenträger hat einen Schreibfehler gemeldet.")},
    {ENOTCONN, kNetworkGone},
    {ESTALE, kNetworkGone},
    {ETIMEDOUT, kNetworkGone},
}};

// The system's name of an error (EXDEV), which reads the same in every
// language; its number where it has none.
QString errorName(int error)
{
    const char* name = ::strerrorname_np(error);
    return name != nullptr ? QString::fromLatin1(name) : QString::number(error);
}

// Writes `bytes` to `path` all or nothing, as saveFile() says, step by step
// so that the cause of a failure is known: none, or the step's.
std::optional<SaveFailure> replaceFile(const QString& path, const QByteArray& bytes)
{
    // A link stays a link: the file it points to is replaced.
    const QFileInfo info(path);
    const QByteArray file = QFile::encodeName(info.isSymLink() && info.exists() ? info.canonicalFilePath() : path);
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());

    // Like a file written in place, a file the user may not write stays.
    struct stat existing { };
    const bool replacing = ::stat(file.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    if (replacing && ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0)
        return SaveFailure{errno, true};

    // Beside it, so that the rename stays on one file system; hidden, and a
    // short name, which leaves room for any name the folder allows.
    QByteArray temporary;
    int fd = -1;
    do {
        temporary = folder + "/.fourier-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        // 0666 less the umask, as for any new file.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        return SaveFailure{errno};
    bool renamed = false;
    const auto cleanUp = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
        if (!renamed)
            ::unlink(temporary.constData());
    });

    // A file replaced keeps its permissions where the file system keeps any
    // (a FAT stick does not, and says so; the contents matter more).
    if (replacing)
        ::fchmod(fd, existing.st_mode & 07777);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno != EINTR)
            return SaveFailure{errno};
        written += std::max<ssize_t>(n, 0);
    }
    // A file system that cannot sync (EINVAL) has nothing better to offer.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return SaveFailure{errno};
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return SaveFailure{errno};
    if (::rename(temporary.constData(), file.constData()) != 0)
        return SaveFailure{errno};
    renamed = true;
    return std::nullopt;
}

// One run of the file dialog, `proposed` its name and type to start with:
// the name the user accepted and the type chosen, or none.
std::optional<SaveChoice> askForFile(
    QWidget* parent, const QString& title, std::span<const FileType> types, const SaveChoice& proposed)
{
    QStringList filters;
    for (const FileType& type : types)
        filters << QCoreApplication::translate("FileTypes", type.filter);
    const auto typeOfFilter
        = [&](const QString& filter) { return std::size_t(std::max<qsizetype>(filters.indexOf(filter), 0)); };

    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[qsizetype(proposed.type)]);
    // No default suffix: a desktop's own dialog would ask about the name
    // typed, and Qt add the suffix after it, unasked. The suffix is added,
    // and asked about, once the dialog has closed.
    dialog.selectFile(proposed.path);
    // Where Qt's own dialog shows; a desktop's own follows the desktop.
    dialog.setProxyModel(new FileDetailsModel(&dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{dialog.selectedFiles().front(), typeOfFilter(dialog.selectedNameFilter())};
}

} // namespace

QStringList suffixesOf(const FileType& type)
{
    return QString::fromLatin1(type.suffixes).split(u' ');
}

QString suffixOf(const FileType& type)
{
    return suffixesOf(type).front();
}

QString SaveSession::startingFolder() const
{
    for (const QString& path : {m_lastFolder, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)}) {
        if (!path.isEmpty() && QFileInfo(path).isDir())
            return path;
    }
    return QDir::homePath();
}

void SaveSession::rememberFolderOf(const QString& file)
{
    m_lastFolder = QFileInfo(file).absolutePath();
}

std::size_t SaveSession::startingType(std::span<const FileType> types) const
{
    for (const QString& chosen : m_chosenTypes) {
        const auto type = std::find_if(
            types.begin(), types.end(), [&chosen](const FileType& offered) { return suffixOf(offered) == chosen; });
        if (type != types.end())
            return std::size_t(type - types.begin());
    }
    return 0;
}

void SaveSession::rememberType(const FileType& type)
{
    m_chosenTypes.removeAll(suffixOf(type));
    m_chosenTypes.prepend(suffixOf(type));
}

std::optional<SaveChoice> chooseSaveFile(QWidget* parent, SaveSession& session, const QString& title,
    const QString& fileStem, std::span<const FileType> types)
{
    SaveChoice choice{QString(), session.startingType(types)};
    QString proposed = QDir(session.startingFolder()).filePath(fileStem + '.' + suffixOf(types[choice.type]));
    for (;;) {
        const std::optional<SaveChoice> named = askForFile(parent, title, types, {proposed, choice.type});
        if (!named)
            return std::nullopt;
        session.rememberFolderOf(named->path);
        session.rememberType(types[named->type]);
        choice = *named;
        const QString suffix = QFileInfo(named->path).suffix();
        const auto typed = std::find_if(types.begin(), types.end(),
            [&suffix](const FileType& type) { return suffixesOf(type).contains(suffix, Qt::CaseInsensitive); });
        if (typed != types.end()) {
            choice.type = std::size_t(typed - types.begin());
            return choice;
        }
        choice.path += (choice.path.endsWith(u'.') ? QString() : QStringLiteral(".")) + suffixOf(types[choice.type]);
        if (!QFileInfo::exists(choice.path)
            || QMessageBox::question(parent, title,
                   QCoreApplication::translate("SaveFile", "„%1“ gibt es schon. Möchten Sie die Datei ersetzen?")
                       .arg(QFileInfo(choice.path).fileName()),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes)
            return choice;
        proposed = choice.path;
    }
}

bool saveFile(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    const std::optional<SaveFailure> failure = replaceFile(path, bytes);
    if (!failure)
        return true;
    QMessageBox::warning(
        parent, QCoreApplication::translate("SaveFile", "Speichern nicht möglich"), saveFailureMessage(path, *failure));
    return false;
}

QString saveFailureMessage(const QString& path, SaveFailure failure)
{
    const auto cause
        = std::find_if(kCauses.begin(), kCauses.end(), [&failure](const Cause& c) { return c.error == failure.error; });
    QString why;
    if (cause == kCauses.end()) {
        //: The cause of a failed save that has no sentence of its own, named as the system names it (EXDEV).
        why = QCoreApplication::translate("SaveFile", "Das System meldet den Fehler %1.").arg(errorName(failure.error));
    } else {
        why = QCoreApplication::translate(
            "SaveFile", failure.existingFile && cause->existingFile != nullptr ? cause->existingFile : cause->sentence);
    }
    return QCoreApplication::translate("SaveFile", "„%1“ konnte nicht gespeichert werden:\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}
