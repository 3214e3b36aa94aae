#include "program_module.h"

#include <QCoreApplication>
#include <QLibrary>

QString programModulePath(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" FOURIER_MODULE_DIR "/") + fileName;
}

QFunctionPointer resolveInModule(const QString& path, const char* symbol, QString& why)
{
    // Never unloaded: what it hands out lives there.
    QLibrary module(path);
    const QFunctionPointer resolved = module.resolve(symbol);
    if (resolved == nullptr)
        why = module.errorString();
    return resolved;
}
