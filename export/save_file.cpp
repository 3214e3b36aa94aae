#include "save_file.h"

#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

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
