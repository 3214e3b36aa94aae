#include "program.h"

#include "form1.h"
#include "startup.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>

int runProgram(int argc, char** argv, const std::function<void(QApplication&, Form1&)>& whenShown)
{
    if (const std::string problem = displayProblem(argc, argv); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, problem.c_str());
        return 1;
    }

    StartupGuard guard(argc, argv);
    QApplication app(argc, argv);
    guard.release();

    QGuiApplication::setDesktopFileName(QStringLiteral("org.fourierdemo.FourierSynthese"));
    Form1 form;
    form.show();
    if (whenShown)
        whenShown(app, form);
    return QApplication::exec();
}
