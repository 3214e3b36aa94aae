#include "program.h"

#include "form1.h"
#include "program_language.h"
#include "startup.h"

#include <QApplication>
#include <QFontInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The projector's start: the window fills the screen, its content enlarged
// to fit.
constexpr char kFullScreenOption[] = FOURIER_FULL_SCREEN_OPTION;

} // namespace

void keepQtSettingsIn(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

int runProgram(int argc, char** argv, const std::function<void(QApplication&, Form1&)>& whenShown)
{
    const ProgramLanguage language = ProgramLanguage::fromDesktop();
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

    QGuiApplication::setDesktopFileName(QStringLiteral(FOURIER_APP_ID));
    const QTemporaryDir qtSettings;
    keepQtSettingsIn(qtSettings.path());
    Form1 form;
    // Qt has taken its own options out; any others are ignored.
    if (QCoreApplication::arguments().contains(QLatin1String(kFullScreenOption)))
        form.showFullScreen();
    else
        form.show();
    if (whenShown)
        whenShown(app, form);
    return QApplication::exec();
}
