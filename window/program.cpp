#include "program.h"

#include "form1.h"
#include "startup.h"

#include <QApplication>
#include <QFontInfo>
#include <QLocale>

#include <cstdio>

int runProgram(int argc, char** argv, const std::function<void(QApplication&, Form1&)>& whenShown)
{
    StartupGuard guard;
    QApplication app(argc, argv);

    // Resolving a font here costs no more than at the first paint, where it
    // would happen anyway. Without any font file the family comes back empty.
    if (QFontInfo(QApplication::font()).family().isEmpty()) {
        std::fprintf(stderr, "%s: cannot show any text: no fonts are installed.\n", kProgramName);
        return 1;
    }
    guard.release();

    // The program speaks German: its numbers too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QGuiApplication::setDesktopFileName(QStringLiteral(FOURIER_APP_ID));
    Form1 form;
    form.show();
    if (whenShown)
        whenShown(app, form);
    return QApplication::exec();
}
