#include "startup.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// The value of a Qt option such as -platform or -display, which Qt also takes
// with two dashes.
const char* optionValue(int argc, char** argv, const char* name)
{
    for (int k = 1; k + 1 < argc; ++k) {
        const char* arg = argv[k];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return argv[k + 1];
    }
    return nullptr;
}

// The platform Qt will try first: its name up to any list separator or options.
QByteArray platformName(int argc, char** argv)
{
    QByteArray name = optionValue(argc, argv, "platform");
    if (name.isEmpty())
        name = qgetenv("QT_QPA_PLATFORM");
    if (name.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland" && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        name = "wayland";
    if (name.isEmpty())
        name = "xcb";
    const qsizetype end = name.indexOf(';');
    name.truncate(end < 0 ? name.size() : end);
    const qsizetype colon = name.indexOf(':');
    name.truncate(colon < 0 ? name.size() : colon);
    return name;
}

// What to say if Qt cannot start its window system. On X11 that means the
// display could not be opened, which is what a user can act on.
std::string failureSentence(int argc, char** argv)
{
    const QByteArray platform = platformName(argc, argv);
    if (platform != "xcb")
        return "cannot start: the window system \"" + platform.toStdString() + "\" is not available here.";
    const char* display = optionValue(argc, argv, "display");
    if (display == nullptr)
        display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return "cannot open a display: DISPLAY is not set.";
    return std::string("cannot open the display \"") + display + "\".";
}

std::string g_failure;
// Qt may log from its own threads (the X event reader) while starting up.
std::mutex g_heldBackMutex;
QList<std::pair<QtMsgType, QString>> g_heldBack;

void guardMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, g_failure.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(g_heldBackMutex);
    g_heldBack.append({type, message});
}

} // namespace

StartupGuard::StartupGuard(int argc, char** argv)
{
    g_failure = failureSentence(argc, argv);
    m_previous = qInstallMessageHandler(guardMessages);
}

// Without release(), start-up failed and has said why in a sentence of its
// own; what Qt said on the way is dropped.
StartupGuard::~StartupGuard()
{
    if (!m_released)
        qInstallMessageHandler(m_previous);
    const std::lock_guard lock(g_heldBackMutex);
    g_heldBack.clear();
}

void StartupGuard::release()
{
    if (m_released)
        return;
    m_released = true;
    qInstallMessageHandler(m_previous);
    QList<std::pair<QtMsgType, QString>> heldBack;
    {
        const std::lock_guard lock(g_heldBackMutex);
        heldBack.swap(g_heldBack);
    }
    for (const auto& [type, message] : std::as_const(heldBack)) {
        switch (type) {
        case QtDebugMsg:
            qDebug("%s", qUtf8Printable(message));
            break;
        case QtInfoMsg:
            qInfo("%s", qUtf8Printable(message));
            break;
        default:
            qWarning("%s", qUtf8Printable(message));
            break;
        }
    }
}
