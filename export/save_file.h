#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Writes `bytes` to `path` all or nothing, through QSaveFile. On failure the
// file is left as it was (or absent), one message box over `parent` gives the
// system's reason, and the result is false.
bool saveFile(QWidget* parent, const QString& path, const QByteArray& bytes);
