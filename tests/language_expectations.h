#pragma once

// What a reader of each language expects the program to say, written out by
// hand in one file per language (languages/<code>.json): the title, the
// captions, a menu entry, Qt's own buttons, a description, a file name, the
// access key, the phrases descriptions are made of and, where a language has
// several, its counted forms. A language without its file has no
// expectations, and the tests that iterate the languages fail naming it.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace testsupport {

inline QJsonObject expectedIn(const QString& language)
{
    QFile file(QStringLiteral(FOURIER_LANGUAGE_EXPECTATIONS "/%1.json").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace testsupport
