#pragma once

#include <QtGlobal>

#include <string>

// Checks made before the application object exists: Qt aborts when it cannot
// reach a window system, and a user deserves one clear sentence instead.

// Why no window can be shown here, or an empty string when a display is there.
std::string displayProblem(int argc, char** argv);

// Catches Qt's fatal start-up errors while the application object is being
// made and turns them into one sentence and exit status 1. Other messages
// are held back until release(), then passed on; if start-up fails before
// that, they are dropped.
class StartupGuard {
public:
    StartupGuard(int argc, char** argv);
    ~StartupGuard();
    void release();

    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

private:
    QtMessageHandler m_previous = nullptr;
    bool m_released = false;
};

inline constexpr const char* kProgramName = "fourier-synthese";
