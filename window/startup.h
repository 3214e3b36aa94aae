#pragma once

#include <QtGlobal>

class ProgramLanguage;

// Qt aborts when it cannot start a window system (no display, a platform
// plugin that does not load, an unknown platform); a user deserves one clear
// sentence instead, in the program's language. The guard catches Qt's fatal start-up error while the
// application object is being made and turns it, together with what Qt
// logged on the way, into one sentence on stderr and exit status 1. Other
// messages are held back until release(), then passed on; if start-up fails
// before that, they are dropped.
class StartupGuard {
public:
    explicit StartupGuard(const ProgramLanguage& language);
    ~StartupGuard();
    void release();

    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

private:
    bool m_released = false;
};

inline constexpr const char* kProgramName = FOURIER_NAME;
