#pragma once

#include <QtGlobal>

// Qt aborts when it cannot reach a window system (no display, an unknown
// platform); a user deserves one clear sentence instead. The guard catches
// Qt's fatal start-up error while the application object is being made and
// turns it into one sentence on stderr and exit status 1. Other messages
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
