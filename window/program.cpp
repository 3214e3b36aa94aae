#include "program.h"

#include "command_line.h"
#include "form1.h"
#include "program_language.h"
#include "startup.h"

#include <QApplication>
#include <QFontInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Qt's own settings (the file dialog's history and last folder) go to
// `folder` for the rest of the run: the program keeps nothing from one run
// to the next.
void keepQtSettingsIn(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace

int runProgram(int argc, char** argv, const std::function<void(QApplication&, Form1&)>& whenShown)
{
    const ProgramLanguage language = ProgramLanguage::fromDesktop();
    if (const std::optional<int> answered = answerBeforeStart(argc, argv, language))
        return *answered;
    StartupGuard guard(language);
    QApplication app(argc, argv);
    language.install(app);

    // Resolving the window's own font here costs no more than at the first
    // paint, where it would happen anyway. Without any font file the family
    // comes back empty.
    if (QFontInfo(Form1::windowFont()).family().isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", kProgramName,
            qUtf8Printable(QCoreApplication::translate(
                "StartupGuard", "kann keinen Text zeigen: es sind keine Schriften installiert.")));
        return 1;
    }
    guard.release();
    const std::optional<CommandLine> line = readCommandLine(QCoreApplication::arguments(), language);
    if (!line)
        return kUsageExitCode;

    QGuiApplication::setDesktopFileName(QStringLiteral(FOURIER_APP_ID));
    const QTemporaryDir qtSettings;
    keepQtSettingsIn(qtSettings.path());
    Form1 form;
    if (line->fullScreen)
        form.showFullScreen();
    else
        form.show();
    if (whenShown)
        whenShown(app, form);
    return QApplication::exec();
}
