#include "startup.h"

#include "program_language.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Set while the guard stands: the language its sentences are in.
const ProgramLanguage* g_language = nullptr;

QString said(const char* sentence)
{
    return g_language->translate("StartupGuard", sentence);
}

// Items in a row, with what the language puts between two of them.
QString joined(const QStringList& items, const char* pair)
{
    QString text = items.value(0);
    for (qsizetype k = 1; k < items.size(); ++k)
        text = said(pair).arg(text, items[k]);
    return text;
}

struct Message {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// One platform Qt tried, and why it did not start.
struct Attempt {
    QString platform;
    QString cause;
    bool unknown;
};

// Why a platform could not open its display, if what it logged says so.
QString displayCause(const Message& message)
{
    const QLatin1String xcbFailure("could not connect to display");
    if (message.category == "qt.qpa.xcb" && message.text.startsWith(xcbFailure)) {
        const QString display = message.text.mid(xcbFailure.size()).trimmed();
        if (display.isEmpty())
            return said(QT_TRANSLATE_NOOP("StartupGuard", "kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt"));
        return said(QT_TRANSLATE_NOOP("StartupGuard", "kann die Anzeige „%1“ nicht öffnen")).arg(display);
    }
    if (message.text.startsWith(QLatin1String("Failed to create wl_display")))
        return said(QT_TRANSLATE_NOOP("StartupGuard", "kann keine Wayland-Anzeige öffnen"));
    return {};
}

// The platforms Qt tried in turn, from what it logged while trying each: a
// platform whose plugin was found but did not start, and which said nothing
// about its display, failed to load.
QList<Attempt> platformsTried(const QList<Message>& logged)
{
    static const QRegularExpression pluginFailure(
        QStringLiteral(R"re(^Could not (load|find) the Qt platform plugin "([^"]*)")re"));
    QList<Attempt> tried;
    QString noDisplay;
    for (const Message& message : logged) {
        if (QString cause = displayCause(message); !cause.isEmpty()) {
            noDisplay = std::move(cause);
            continue;
        }
        if (message.category != "qt.qpa.plugin")
            continue;
        const QRegularExpressionMatch match = pluginFailure.match(message.text);
        if (!match.hasMatch())
            continue;
        const QString platform = match.captured(2);
        if (match.captured(1) == QLatin1String("find"))
            tried.append({platform,
                said(QT_TRANSLATE_NOOP("StartupGuard", "es gibt keine Qt-Plattform „%1“")).arg(platform), true});
        else if (!noDisplay.isEmpty())
            tried.append({platform, noDisplay, false});
        else
            tried.append({platform,
                said(QT_TRANSLATE_NOOP("StartupGuard",
                         "das Qt-Plattform-Plugin „%1“ lässt sich nicht laden, die Qt-Installation ist also "
                         "unvollständig (QT_DEBUG_PLUGINS=1 zeigt, warum)"))
                    .arg(platform),
                false});
        noDisplay.clear();
    }
    return tried;
}

// The platforms Qt's fatal message lists as installed, in a stable order.
QStringList availablePlatforms(const QString& fatal)
{
    static const QRegularExpression list(QStringLiteral(R"(Available platform plugins are: ([^\n]*)\.)"));
    QStringList names = list.match(fatal).captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    names.sort();
    names.removeDuplicates();
    return names;
}

// What Qt's fatal start-up error means for the user, from it and what Qt
// logged before it; anything not understood is passed on in Qt's words.
QString failureSentence(const QString& fatal, const QList<Message>& logged)
{
    const QList<Attempt> tried = platformsTried(logged);
    const QStringList available = availablePlatforms(fatal);
    const bool unknown = std::any_of(tried.begin(), tried.end(), [](const Attempt& a) { return a.unknown; });
    if (!fatal.contains(QLatin1String("no Qt platform plugin could be initialized")) || tried.isEmpty()
        || (unknown && available.isEmpty()))
        return said(QT_TRANSLATE_NOOP("StartupGuard", "kann das Fenstersystem nicht starten. Qt meldet: %1"))
            .arg(fatal.simplified());

    QString sentence;
    if (tried.size() == 1) {
        sentence = tried.first().cause;
    } else {
        QStringList causes;
        for (const Attempt& attempt : tried)
            causes.append(said(QT_TRANSLATE_NOOP("StartupGuard", "„%1“: %2")).arg(attempt.platform, attempt.cause));
        sentence = said(QT_TRANSLATE_NOOP("StartupGuard", "kein Fenstersystem lässt sich starten: %1"))
                       .arg(joined(causes, QT_TRANSLATE_NOOP("StartupGuard", "%1; %2")));
    }
    if (unknown) {
        sentence = said(QT_TRANSLATE_NOOP("StartupGuard", "%1; vorhanden sind die Plattformen %2"))
                       .arg(sentence, joined(available, QT_TRANSLATE_NOOP("StartupGuard", "%1, %2")));
    }
    return said(QT_TRANSLATE_NOOP("StartupGuard", "%1.")).arg(sentence);
}

QtMessageHandler g_previous = nullptr;
// Qt may log from its own threads (the X event reader) while starting up.
std::mutex g_heldBackMutex;
QList<Message> g_heldBack;

// Qt's debug output in its own categories appears only when a user turns it
// on (QT_DEBUG_PLUGINS, QT_LOGGING_RULES), and then it is wanted at once,
// above all when start-up fails.
bool askedFor(QtMsgType type, const char* category)
{
    return type == QtDebugMsg && category != nullptr
        && (std::strcmp(category, "qt") == 0 || std::strncmp(category, "qt.", 3) == 0);
}

void guardMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (askedFor(type, context.category)) {
        g_previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        QList<Message> logged;
        {
            const std::lock_guard lock(g_heldBackMutex);
            logged = g_heldBack;
        }
        std::fprintf(stderr, "%s: %s\n", kProgramName, qUtf8Printable(failureSentence(text, logged)));
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(g_heldBackMutex);
    g_heldBack.append({type, QByteArray(context.category), text});
}

} // namespace

StartupGuard::StartupGuard(const ProgramLanguage& language)
{
    g_language = &language;
    g_previous = qInstallMessageHandler(guardMessages);
}

// Without release(), start-up failed and has said why in a sentence of its
// own; what Qt said on the way is dropped.
StartupGuard::~StartupGuard()
{
    if (!m_released)
        qInstallMessageHandler(g_previous);
    g_language = nullptr;
    const std::lock_guard lock(g_heldBackMutex);
    g_heldBack.clear();
}

void StartupGuard::release()
{
    if (m_released)
        return;
    m_released = true;
    qInstallMessageHandler(g_previous);
    QList<Message> heldBack;
    {
        const std::lock_guard lock(g_heldBackMutex);
        heldBack.swap(g_heldBack);
    }
    // Passed on with their categories, as Qt would have printed them.
    for (const Message& message : std::as_const(heldBack)) {
        const QMessageLogContext context(
            nullptr, 0, nullptr, message.category.isNull() ? nullptr : message.category.constData());
        g_previous(message.type, context, message.text);
    }
}
