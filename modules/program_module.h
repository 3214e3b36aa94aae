#pragma once

#include <QString>
#include <QtGlobal>

// The program's modules hold what it loads on first use rather than at
// start, with the libraries only they need.

// The module of that file name where the program's installation, or build
// tree, keeps its modules: a fixed path relative to the program's directory.
QString programModulePath(const QString& fileName);

// `symbol` of the module at `path`, which stays loaded for the rest of the
// run; null, with the reason in `why`, where the module cannot be loaded or
// lacks it.
QFunctionPointer resolveInModule(const QString& path, const char* symbol, QString& why);
