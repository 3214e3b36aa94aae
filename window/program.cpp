#include "program.h"

#include "command_line.h"
#include "form1.h"
#include "program_language.h"
#include "single_instance.h"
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
    const std::optional<CommandLine> line = readCommandLine(argc, argv, language);
    if (!line)
        return kUsageExitCode;
    if (const std::optional<int> answered = answerAtOnce(*line, language))
        return *answered;
    // The launcher's token for the focus, before Qt's Wayland platform takes it.
    const WindowRequest request{line->fullScreen, qgetenv("XDG_ACTIVATION_TOKEN")};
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

    // One window per display: a later start brings the running one forward
    // and ends.
    const DisplayClaim claim
        = claimDisplay(instanceSocketPath(QGuiApplication::platformName(), line->xDisplay), request);
    if (claim.handedOver)
        return 0;

    QGuiApplication::setDesktopFileName(QStringLiteral(FOURIER_APP_ID));
    const QTemporaryDir qtSettings;
    keepQtSettingsIn(qtSettings.path());
    Form1 form;
    if (claim.server)
        QObject::connect(claim.server.get(), &InstanceServer::windowWanted, &form, &Form1::comeForward);
    if (line->fullScreen)
        form.showFullScreen();
    else
        form.show();
    if (whenShown)
        whenShown(app, form);
    return QApplication::exec();
}
