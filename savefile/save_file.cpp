#include "save_file.h"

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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One sentence for each common cause of a failed save; any other is told in
// the system's own words.
struct Cause {
    int error;
    const char* sentence;
};
constexpr const char* kNoPermission = QT_TRANSLATE_NOOP("SaveFile", "Sie haben keine Berechtigung, hier zu speichern.");
constexpr const char* kNoFolder = QT_TRANSLATE_NOOP("SaveFile", "Den Ordner gibt es nicht.");
constexpr std::array<Cause, 8> kCauses{{
    {ENOSPC, QT_TRANSLATE_NOOP("SaveFile", "Auf dem Datenträger ist kein Platz mehr frei.")},
    {EDQUOT, QT_TRANSLATE_NOOP("SaveFile", "Ihr Speicherkontingent ist aufgebraucht.")},
    {EACCES, kNoPermission},
    {EPERM, kNoPermission},
    {EROFS, QT_TRANSLATE_NOOP("SaveFile", "Der Datenträger ist schreibgeschützt.")},
    {ENOENT, kNoFolder},
    {ENOTDIR, kNoFolder},
    {EISDIR, QT_TRANSLATE_NOOP("SaveFile", "Unter diesem Namen gibt es schon einen Ordner.")},
}};

// Writes `bytes` to `path` all or nothing, as saveFile() says, step by step
// so that the cause of a failure is known: 0, or the errno of the step that
// failed.
int replaceFile(const QString& path, const QByteArray& bytes)
{
    // A link stays a link: the file it points to is replaced.
    const QFileInfo info(path);
    const QByteArray file = QFile::encodeName(info.isSymLink() && info.exists() ? info.canonicalFilePath() : path);
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());

    // Like a file written in place, a file the user may not write stays.
    struct stat existing { };
    const bool replacing = ::stat(file.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    if (replacing && ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0)
        return errno;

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
        return errno;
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
            return errno;
        written += std::max<ssize_t>(n, 0);
    }
    // A file system that cannot sync (EINVAL) has nothing better to offer.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return errno;
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return errno;
    if (::rename(temporary.constData(), file.constData()) != 0)
        return errno;
    renamed = true;
    return 0;
}

} // namespace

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

std::optional<SaveChoice> chooseSaveFile(QWidget* parent, SaveSession& session, const QString& title,
    const QString& fileStem, std::span<const FileType> types)
{
    QStringList filters;
    for (const FileType& type : types)
        filters << QCoreApplication::translate("FileTypes", type.filter);
    const auto typeOfFilter
        = [&](const QString& filter) { return std::size_t(std::max<qsizetype>(filters.indexOf(filter), 0)); };

    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(types.front().suffix));
    dialog.selectFile(QDir(session.startingFolder()).filePath(fileStem + '.' + QLatin1String(types.front().suffix)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&](const QString& filter) { dialog.setDefaultSuffix(QLatin1String(types[typeOfFilter(filter)].suffix)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    SaveChoice choice{dialog.selectedFiles().front(), typeOfFilter(dialog.selectedNameFilter())};
    session.rememberFolderOf(choice.path);
    const QString suffix = QFileInfo(choice.path).suffix();
    for (std::size_t t = 0; t < types.size(); ++t) {
        if (suffix.compare(QLatin1String(types[t].suffix), Qt::CaseInsensitive) == 0)
            choice.type = t;
    }
    return choice;
}

bool saveFile(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    const int error = replaceFile(path, bytes);
    if (error == 0)
        return true;
    QMessageBox::warning(
        parent, QCoreApplication::translate("SaveFile", "Speichern nicht möglich"), saveFailureMessage(path, error));
    return false;
}

QString saveFailureMessage(const QString& path, int error)
{
    const auto cause
        = std::find_if(kCauses.begin(), kCauses.end(), [error](const Cause& c) { return c.error == error; });
    const QString why
        = cause != kCauses.end() ? QCoreApplication::translate("SaveFile", cause->sentence) : qt_error_string(error);
    return QCoreApplication::translate("SaveFile", "„%1“ konnte nicht gespeichert werden:\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}
