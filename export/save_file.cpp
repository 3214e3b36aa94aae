#include "save_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Qt's own file dialog keeps its history and last folder in the user's
// settings. The program keeps nothing from one run to the next, so for this
// run those settings live in a folder that goes when the program ends.
void keepDialogSettingsForThisRun()
{
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

QString startingFolder(QStandardPaths::StandardLocation folder)
{
    const QString path = QStandardPaths::writableLocation(folder);
    return QFileInfo(path).isDir() ? path : QDir::homePath();
}

} // namespace

std::optional<SaveChoice> chooseSaveFile(QWidget* parent, const QString& title, const QString& fileStem,
    std::span<const FileType> types, QStandardPaths::StandardLocation folder)
{
    keepDialogSettingsForThisRun();
    QStringList filters;
    for (const FileType& type : types)
        filters << QString::fromUtf8(type.filter);
    const auto typeOfFilter
        = [&](const QString& filter) { return std::size_t(std::max<qsizetype>(filters.indexOf(filter), 0)); };

    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(types.front().suffix));
    dialog.selectFile(QDir(startingFolder(folder)).filePath(fileStem + '.' + QLatin1String(types.front().suffix)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&](const QString& filter) { dialog.setDefaultSuffix(QLatin1String(types[typeOfFilter(filter)].suffix)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    SaveChoice choice{dialog.selectedFiles().front(), typeOfFilter(dialog.selectedNameFilter())};
    const QString suffix = QFileInfo(choice.path).suffix();
    for (std::size_t t = 0; t < types.size(); ++t) {
        if (suffix.compare(QLatin1String(types[t].suffix), Qt::CaseInsensitive) == 0)
            choice.type = t;
    }
    return choice;
}

bool saveFile(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    QMessageBox::warning(parent, QStringLiteral("Speichern nicht möglich"),
        QStringLiteral("„%1“ konnte nicht gespeichert werden:\n%2")
            .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}
