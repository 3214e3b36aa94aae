#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

using namespace std::chrono_literals;

namespace {

// The request's words: the program's own, then what it asks for.
constexpr char kRequestWord[] = FOURIER_NAME "-window";
constexpr char kFullScreenWord[] = "full-screen";
constexpr char kTokenPrefix[] = "token=";
constexpr qsizetype kTokenPrefixLength = qsizetype(sizeof kTokenPrefix) - 1;
constexpr char kAnswer[] = "ok\n";
// Longer than any request of the program's own, token included.
constexpr qsizetype kMaxRequest = 512;
// How long a client may take to say its line.
constexpr auto kClientPatience = 2s;
// How long a later start waits for the running one: to accept, and to answer.
constexpr int kConnectWaitMs = 2000;
constexpr int kAnswerWaitMs = 5000;

// Platforms that show nothing on a screen: each start there runs alone.
bool withoutScreen(const QString& platform)
{
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// A folder only this user can enter.
bool isPrivate(const QString& folder)
{
    struct stat status { };
    return !folder.isEmpty() && ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The user's runtime folder, or where there is none, a private folder of the
// user's beside the temporary files, made for it.
QString privateFolder()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivate(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/" FOURIER_NAME "-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    return isPrivate(own) ? own : QString();
}

// One display by one name: the X screen number and the X11 and Wayland
// defaults left out.
QString displayName(const QString& platform, const QString& xDisplay)
{
    if (platform == QLatin1String("xcb")) {
        QString display = xDisplay.isEmpty() ? qEnvironmentVariable("DISPLAY") : xDisplay;
        // ":0.1" is ":0"; a dot before the colon belongs to a host name.
        const qsizetype dot = display.lastIndexOf(u'.');
        if (dot > display.lastIndexOf(u':') && dot + 1 < display.size()
            && std::all_of(display.begin() + dot + 1, display.end(), [](QChar c) { return c.isDigit(); }))
            display.truncate(dot);
        return display;
    }
    if (platform == QLatin1String("wayland")) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return display.isEmpty() ? QStringLiteral("wayland-0") : display;
    }
    return {};
}

// A token is printable and without spaces, as the request's words are.
bool isToken(const QByteArray& word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

// The request as one line; a token that could not be read back from it is
// left out, and the window is brought forward without it.
QByteArray requestLine(const WindowRequest& request)
{
    QByteArray line = kRequestWord;
    if (request.fullScreen)
        line += QByteArray(" ") + kFullScreenWord;
    const QByteArray token = QByteArray(" ") + kTokenPrefix + request.activationToken;
    if (isToken(request.activationToken) && line.size() + token.size() < kMaxRequest)
        line += token;
    return line + '\n';
}

// The request in a line the program's later start sent, or nothing.
std::optional<WindowRequest> readRequest(const QByteArray& line)
{
    const QList<QByteArray> words = line.split(' ');
    if (words.first() != kRequestWord)
        return std::nullopt;
    WindowRequest request;
    for (const QByteArray& word : words.mid(1)) {
        if (word == kFullScreenWord && !request.fullScreen) {
            request.fullScreen = true;
        } else if (const QByteArray token = word.mid(kTokenPrefixLength);
                   word.startsWith(kTokenPrefix) && request.activationToken.isEmpty() && isToken(token)) {
            request.activationToken = token;
        } else {
            return std::nullopt;
        }
    }
    return request;
}

// Whether a running start took the request.
bool handedOver(const QString& socketPath, const WindowRequest& request)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(requestLine(request));
    socket.waitForBytesWritten(kConnectWaitMs);
    // The running start acts before it answers: once answered, its window
    // is in front. Without an answer it has the request all the same.
    socket.waitForReadyRead(kAnswerWaitMs);
    return true;
}

// Starts on a display claim it one at a time: each holds the lock on the
// socket's folder from its attempt to hand over until it listens. The
// system lets go of it when a start ends, crashed or not, so it blocks no
// later start. Without it, two starts that both found a crashed start's
// socket could each take it over, one removing the other's.
class ClaimLock {
public:
    explicit ClaimLock(const QString& folder)
        : m_folder(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_folder >= 0) {
            while (::flock(m_folder, LOCK_EX) != 0 && errno == EINTR) { }
        }
    }
    ClaimLock(const ClaimLock&) = delete;
    ClaimLock& operator=(const ClaimLock&) = delete;
    ~ClaimLock()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }

private:
    int m_folder;
};

} // namespace

QString instanceSocketPath(const QString& platform, const QString& xDisplay)
{
    if (withoutScreen(platform))
        return {};
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    QString display = displayName(platform, xDisplay);
    const QByteArray name = (display.isEmpty() ? platform : platform + QLatin1Char('-') + display).toUtf8();
    return folder + QStringLiteral("/" FOURIER_NAME "-") + QString::fromLatin1(name.toPercentEncoding());
}

InstanceServer::InstanceServer(std::unique_ptr<QLocalServer> listening)
    : m_server(std::move(listening))
{
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* client = m_server->nextPendingConnection())
            serve(client);
    });
}

InstanceServer::~InstanceServer() = default;

void InstanceServer::serve(QLocalSocket* client)
{
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QTimer::singleShot(kClientPatience, client, &QLocalSocket::abort);
    connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (!client->canReadLine()) {
            if (client->bytesAvailable() >= kMaxRequest)
                client->abort();
            return;
        }
        const QByteArray line = client->readLine(kMaxRequest);
        const std::optional<WindowRequest> request
            = line.endsWith('\n') && client->bytesAvailable() == 0 ? readRequest(line.chopped(1)) : std::nullopt;
        if (!request) {
            client->abort();
            return;
        }
        if (!request->activationToken.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", request->activationToken);
        emit windowWanted(request->fullScreen);
        client->write(kAnswer);
        client->disconnectFromServer();
    });
}

DisplayClaim claimDisplay(const QString& socketPath, const WindowRequest& request)
{
    if (socketPath.isEmpty())
        return {};
    const ClaimLock lock(QFileInfo(socketPath).path());
    if (handedOver(socketPath, request))
        return {true, nullptr};
    auto server = std::make_unique<QLocalServer>();
    if (!server->listen(socketPath)) {
        // A socket nobody took the request on, while no other start can be
        // binding it: a crashed start's.
        if (server->serverError() != QAbstractSocket::AddressInUseError)
            return {};
        QLocalServer::removeServer(socketPath);
        if (!server->listen(socketPath))
            return {};
    }
    return {false, std::make_unique<InstanceServer>(std::move(server))};
}
