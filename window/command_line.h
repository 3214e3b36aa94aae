#pragma once

#include <QString>

#include <optional>

class ProgramLanguage;

// The exit status of a command line that is not understood.
inline constexpr int kUsageExitCode = 2;

// What the command line asks for, read whole before Qt starts, so that
// --help and --version work without a display and a wrong argument is named
// whether or not there is one. Qt's own options (-platform, -style, …) are
// left to Qt.
struct CommandLine {
    // --help or --version, whichever came first: answered at once.
    enum class Answer { None, Help, Version };
    Answer answer = Answer::None;
    bool fullScreen = false;
    // Qt's -display: the X display to open instead of DISPLAY's.
    QString xDisplay;
};

// argv as main() has it. Nothing where an argument is not understood, which
// is then named on stderr in one sentence.
std::optional<CommandLine> readCommandLine(int argc, const char* const* argv, const ProgramLanguage& language);

// --help or --version answered on stdout: the exit status; nothing where the
// program is to start.
std::optional<int> answerAtOnce(const CommandLine& line, const ProgramLanguage& language);
