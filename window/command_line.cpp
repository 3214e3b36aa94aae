#include "command_line.h"

#include "program_language.h"
#include "startup.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kHelpOption[] = "--help";
constexpr char kVersionOption[] = "--version";
// The projector's start: the window fills the screen, its content enlarged
// to fit.
constexpr char kFullScreenOption[] = FOURIER_FULL_SCREEN_OPTION;
constexpr const char* kUnknownArgument
    = QT_TRANSLATE_NOOP("CommandLine", "unbekanntes Argument „%1“; %2 zeigt, welche es gibt.");

QString usage(const ProgramLanguage& language)
{
    const auto said = [&](const char* text) { return language.translate("CommandLine", text); };
    return said(QT_TRANSLATE_NOOP("CommandLine",
                    "Aufruf: %1 [%2] [Qt-Optionen]\n"
                    "Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.\n"
                    "\n"
                    "  %2  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)\n"
                    "  %3         zeigt diese Hilfe\n"
                    "  %4      zeigt die Version\n"))
        .arg(QLatin1String(kProgramName), QLatin1String(kFullScreenOption), QLatin1String(kHelpOption),
            QLatin1String(kVersionOption));
}

} // namespace

std::optional<int> answerBeforeStart(int argc, const char* const* argv, const ProgramLanguage& language)
{
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], kHelpOption) == 0) {
            std::fputs(qUtf8Printable(usage(language)), stdout);
            return 0;
        }
        if (std::strcmp(argv[k], kVersionOption) == 0) {
            std::printf("%s %s\n", kProgramName, FOURIER_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<CommandLine> readCommandLine(const QStringList& arguments, const ProgramLanguage& language)
{
    CommandLine line;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String(kFullScreenOption)) {
            line.fullScreen = true;
            continue;
        }
        const QString sentence = language.translate("CommandLine", kUnknownArgument);
        std::fprintf(
            stderr, "%s: %s\n", kProgramName, qUtf8Printable(sentence.arg(argument, QLatin1String(kHelpOption))));
        return std::nullopt;
    }
    return line;
}
