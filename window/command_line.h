#pragma once

#include <QStringList>

#include <optional>

class ProgramLanguage;

// The exit status of a command line that is not understood.
inline constexpr int kUsageExitCode = 2;

// What the program's own arguments ask for. Qt takes its options (-platform,
// -style, …) out when the application is made; what is left must be ours.
struct CommandLine {
    bool fullScreen = false;
};

// --help and --version are answered on stdout before Qt starts, so that they
// work without a display: the exit status then, or nothing to start the program.
std::optional<int> answerBeforeStart(int argc, const char* const* argv, const ProgramLanguage& language);

// The arguments Qt has left, the program's name first; nothing where one is
// not understood, which is then named on stderr.
std::optional<CommandLine> readCommandLine(const QStringList& arguments, const ProgramLanguage& language);
