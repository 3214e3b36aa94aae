#include "command_line.h"

#include "program_language.h"
#include "startup.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr char kHelpOption[] = "--help";
constexpr char kVersionOption[] = "--version";
// The projector's start: the window fills the screen, its content enlarged
// to fit.
constexpr char kFullScreenOption[] = FOURIER_FULL_SCREEN_OPTION;
constexpr char kDisplayOption[] = "-display";

// Qt's own options, as its reference lists them for QGuiApplication, for
// QApplication and for X11, where Qt 6.4 and 6.8 alike take them out of the
// command line: with one dash or two, and with a value in the next argument
// or, where Qt allows it, after "=" in the same one. (-dialogs=,
// -fontengine= belong to -platform windows:…, -ncols and -cmap to Qt 4.)
struct QtOption {
    const char* name;
    bool takesValue;
    bool joinedValue;
};
constexpr std::array kQtOptions{
    QtOption{"-platform", true, false},
    QtOption{"-platformpluginpath", true, false},
    QtOption{"-platformtheme", true, false},
    QtOption{"-plugin", true, false},
    QtOption{"-qmljsdebugger", true, true},
    QtOption{"-qwindowgeometry", true, false},
    QtOption{"-qwindowicon", true, false},
    QtOption{"-qwindowtitle", true, false},
    QtOption{"-reverse", false, false},
    QtOption{"-session", true, false},
    QtOption{"-style", true, true},
    QtOption{"-stylesheet", true, true},
    QtOption{"-widgetcount", false, false},
    QtOption{kDisplayOption, true, false},
    QtOption{"-geometry", true, false},
    QtOption{"-title", true, false},
    QtOption{"-icon", true, false},
    QtOption{"-name", true, false},
    QtOption{"-visual", true, false},
    QtOption{"-nograb", false, false},
    QtOption{"-dograb", false, false},
};

constexpr const char* kUnknownArgument
    = QT_TRANSLATE_NOOP("CommandLine", "unbekanntes Argument „%1“; %2 zeigt, welche es gibt.");
constexpr const char* kMissingValue = QT_TRANSLATE_NOOP("CommandLine", "das Argument „%1“ braucht einen Wert.");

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

// The option of Qt's that the argument names, in full or with its value
// joined; null for any other argument.
const QtOption* qtOption(QByteArray argument, bool& joined)
{
    if (argument.startsWith("--"))
        argument.remove(0, 1);
    for (const QtOption& option : kQtOptions) {
        joined = option.joinedValue && argument.startsWith(QByteArray(option.name) + '=');
        if (argument == option.name || joined)
            return &option;
    }
    return nullptr;
}

void refuse(const QString& sentence)
{
    std::fprintf(stderr, "%s: %s\n", kProgramName, qUtf8Printable(sentence));
}

} // namespace

std::optional<CommandLine> readCommandLine(int argc, const char* const* argv, const ProgramLanguage& language)
{
    CommandLine line;
    for (int k = 1; k < argc; ++k) {
        const QByteArray argument = argv[k];
        bool joined = false;
        if (argument == kHelpOption || argument == kVersionOption) {
            if (line.answer == CommandLine::Answer::None)
                line.answer = argument == kHelpOption ? CommandLine::Answer::Help : CommandLine::Answer::Version;
        } else if (argument == kFullScreenOption) {
            line.fullScreen = true;
        } else if (const QtOption* option = qtOption(argument, joined)) {
            if (!option->takesValue || joined)
                continue;
            if (k + 1 == argc) {
                refuse(language.translate("CommandLine", kMissingValue).arg(QString::fromLocal8Bit(argument)));
                return std::nullopt;
            }
            ++k;
            if (qstrcmp(option->name, kDisplayOption) == 0)
                line.xDisplay = QString::fromLocal8Bit(argv[k]);
        } else {
            refuse(language.translate("CommandLine", kUnknownArgument)
                       .arg(QString::fromLocal8Bit(argument), QLatin1String(kHelpOption)));
            return std::nullopt;
        }
    }
    return line;
}

std::optional<int> answerAtOnce(const CommandLine& line, const ProgramLanguage& language)
{
    switch (line.answer) {
    case CommandLine::Answer::Help:
        std::fputs(qUtf8Printable(usage(language)), stdout);
        return 0;
    case CommandLine::Answer::Version:
        std::printf("%s %s\n", kProgramName, FOURIER_VERSION);
        return 0;
    case CommandLine::Answer::None:
        break;
    }
    return std::nullopt;
}
