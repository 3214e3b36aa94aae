// One window per display, as the program's starts see it: a first start
// serves the display's socket, later starts (processes of their own, as on
// a desktop) hand it their request and end, also two at once and after a
// first start crashed; whatever else reaches the socket does nothing and
// holds nothing up; only the user reaches it.
//
// The test program is also the later start (--claim SOCKET [--full-screen])
// and, for the real program's session on an X server, a client that finds
// the display's socket (--path), says a line to it (--send) or connects and
// says nothing (--silent).
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// What the helper says, one line each: which part it took, and as the first
// start, each request it served.
const QByteArray kFirst = "first";
const QByteArray kHandedOver = "handed over";
const QByteArray kAlone = "alone";

// A start of the program's, as far as the display goes: prints its part,
// and as the first start serves until it is ended.
int claim(const QString& socket, bool fullScreen)
{
    const DisplayClaim claim = claimDisplay(socket, {fullScreen, qgetenv("XDG_ACTIVATION_TOKEN")});
    const QByteArray part = claim.handedOver ? kHandedOver : claim.server ? kFirst : kAlone;
    std::printf("%s\n", part.constData());
    std::fflush(stdout);
    if (!claim.server)
        return 0;
    QObject::connect(claim.server.get(), &InstanceServer::windowWanted, [](bool wanted) {
        std::printf("wanted full-screen=%d token=%s\n", int(wanted), qgetenv("XDG_ACTIVATION_TOKEN").constData());
        std::fflush(stdout);
    });
    return QCoreApplication::exec();
}

// Says `line` to the socket and prints the answer, if any, once it closes.
int send(const QString& socket, const QByteArray& line)
{
    QLocalSocket client;
    client.connectToServer(socket);
    if (!client.waitForConnected(5000))
        return 1;
    client.write(line);
    client.waitForBytesWritten(5000);
    while (client.state() == QLocalSocket::ConnectedState)
        client.waitForReadyRead(60000);
    std::printf("answer: %s\n", client.readAll().trimmed().constData());
    return 0;
}

// Connects and says nothing: prints when it is connected, and when the
// socket's owner has closed the connection.
int silent(const QString& socket)
{
    QLocalSocket client;
    client.connectToServer(socket);
    if (!client.waitForConnected(5000))
        return 1;
    std::printf("connected\n");
    std::fflush(stdout);
    while (client.state() == QLocalSocket::ConnectedState)
        client.waitForDisconnected(60000);
    std::printf("closed\n");
    return 0;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString runtime;
    QString socket;

    // A later start in a process of its own, with its request's arguments.
    std::unique_ptr<QProcess> start(const QStringList& arguments, const QStringList& environment = {}) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        process->setProcessEnvironment(env);
        process->start(QCoreApplication::applicationFilePath(), QStringList{"--claim", socket} + arguments);
        return process;
    }

    // The first line the process printed: the part its start took.
    static QByteArray partOf(QProcess& process)
    {
        if (!process.canReadLine() && !process.waitForReadyRead(30000))
            return {};
        return process.readLine().trimmed();
    }

    // The next request a first start in a process of its own served.
    static QByteArray servedBy(QProcess& first)
    {
        while (!first.canReadLine() && first.waitForReadyRead(30000)) { }
        return first.readLine().trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        runtime = scratch.filePath("runtime");
        QVERIFY(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkdir(scratch.filePath("tmp")));
    }

    void init()
    {
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qputenv("TMPDIR", scratch.filePath("tmp").toLocal8Bit());
        qunsetenv("XDG_ACTIVATION_TOKEN");
        socket = runtime + "/fourier-synthese-xcb-%3A7";
        QFile::remove(socket);
    }

    void socketPerDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("xDisplay");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QString>("name");

        QTest::newRow("X11, DISPLAY") << "xcb"
                                      << "" << QByteArray(":0") << QByteArray() << "fourier-synthese-xcb-%3A0";
        QTest::newRow("X11, DISPLAY with its screen")
            << "xcb"
            << "" << QByteArray(":0.1") << QByteArray() << "fourier-synthese-xcb-%3A0";
        QTest::newRow("X11, another display") << "xcb"
                                              << "" << QByteArray(":1") << QByteArray() << "fourier-synthese-xcb-%3A1";
        QTest::newRow("X11, -display rather than DISPLAY")
            << "xcb"
            << "school:10.0" << QByteArray(":0") << QByteArray() << "fourier-synthese-xcb-school%3A10";
        QTest::newRow("Wayland, its default display")
            << "wayland"
            << "" << QByteArray() << QByteArray() << "fourier-synthese-wayland-wayland-0";
        QTest::newRow("Wayland, WAYLAND_DISPLAY")
            << "wayland"
            << "" << QByteArray() << QByteArray("wayland-1") << "fourier-synthese-wayland-wayland-1";
        QTest::newRow("a framebuffer") << "linuxfb"
                                       << "" << QByteArray() << QByteArray() << "fourier-synthese-linuxfb";
        QTest::newRow("offscreen, where each start runs alone") << "offscreen"
                                                                << "" << QByteArray(":0") << QByteArray() << "";
        QTest::newRow("minimal, where each start runs alone") << "minimal"
                                                              << "" << QByteArray(":0") << QByteArray() << "";
    }

    // One socket for each display, in the user's runtime folder.
    void socketPerDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, xDisplay);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QString, name);
        qputenv("DISPLAY", display);
        qputenv("WAYLAND_DISPLAY", waylandDisplay);
        QCOMPARE(instanceSocketPath(platform, xDisplay), name.isEmpty() ? QString() : runtime + '/' + name);
    }

    void privateFolder_data()
    {
        QTest::addColumn<QString>("runtimeMode"); // of XDG_RUNTIME_DIR; "unset", or "-" for no such folder
        QTest::addColumn<QString>("ownMode"); // of a folder of the program's that is there already, or ""
        QTest::addColumn<QString>("expected"); // "runtime", "own" or "none"

        QTest::newRow("the runtime folder") << "700"
                                            << ""
                                            << "runtime";
        QTest::newRow("no runtime folder: one of the program's, made private") << "unset"
                                                                               << ""
                                                                               << "own";
        QTest::newRow("a runtime folder that is not there") << "-"
                                                            << ""
                                                            << "own";
        QTest::newRow("a runtime folder the group can enter") << "750"
                                                              << ""
                                                              << "own";
        QTest::newRow("a runtime folder anyone can enter") << "777"
                                                           << ""
                                                           << "own";
        QTest::newRow("the program's folder, private already") << "unset"
                                                               << "700"
                                                               << "own";
        QTest::newRow("the program's folder, open to others: none") << "unset"
                                                                    << "755"
                                                                    << "none";
    }

    // The socket only where no other user can enter the folder: the runtime
    // folder, or a private one of the program's beside the temporary files.
    void privateFolder()
    {
        QFETCH(QString, runtimeMode);
        QFETCH(QString, ownMode);
        QFETCH(QString, expected);
        const QString folder = scratch.filePath("folder-" + QString(QTest::currentDataTag()).toUtf8().toHex());
        const QString own = scratch.filePath("tmp/fourier-synthese-") + QString::number(geteuid());
        QDir(own).removeRecursively();
        if (runtimeMode == "unset") {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            if (runtimeMode != "-") {
                QVERIFY(QDir().mkdir(folder));
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), runtimeMode.toUInt(nullptr, 8)) == 0);
            }
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        }
        if (!ownMode.isEmpty()) {
            QVERIFY(QDir().mkdir(own));
            QVERIFY(::chmod(QFile::encodeName(own).constData(), ownMode.toUInt(nullptr, 8)) == 0);
        }

        const QString path = instanceSocketPath("xcb", ":7");
        const QString name = "/fourier-synthese-xcb-%3A7";
        if (expected == "runtime")
            QCOMPARE(path, folder + name);
        else if (expected == "own")
            QCOMPARE(path, own + name);
        else
            QCOMPARE(path, QString());
        struct stat status { };
        if (expected == "own") {
            QCOMPARE(::stat(QFile::encodeName(own).constData(), &status), 0);
            QCOMPARE(status.st_mode & 0777, 0700u);
        }
        if (expected == "none")
            QVERIFY(!claimDisplay(path, {}).server);
    }

    void laterStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("served");

        QTest::newRow("to the front") << QStringList{} << QStringList{} << QByteArray("wanted full-screen=0 token=");
        QTest::newRow("full screen") << QStringList{"--full-screen"} << QStringList{}
                                     << QByteArray("wanted full-screen=1 token=");
        QTest::newRow("with Wayland's activation token")
            << QStringList{} << QStringList{"XDG_ACTIVATION_TOKEN=kwin-4711_TIME123"}
            << QByteArray("wanted full-screen=0 token=kwin-4711_TIME123");
        QTest::newRow("with a token that cannot be passed on, full screen")
            << QStringList{"--full-screen"} << QStringList{"XDG_ACTIVATION_TOKEN=two words"}
            << QByteArray("wanted full-screen=1 token=");
        QTest::newRow("with a token too long to pass on")
            << QStringList{} << QStringList{"XDG_ACTIVATION_TOKEN=" + QString(600, 'a')}
            << QByteArray("wanted full-screen=0 token=");
    }

    // A later start hands its request over and ends with status 0; the
    // first start acts on it once, the activation token where Qt's Wayland
    // platform takes it from.
    void laterStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, served);

        const std::unique_ptr<QProcess> first = start({});
        QCOMPARE(partOf(*first), kFirst);
        const std::unique_ptr<QProcess> later = start(arguments, environment);
        QCOMPARE(partOf(*later), kHandedOver);
        QVERIFY(later->waitForFinished(30000));
        QCOMPARE(later->exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(servedBy(*first), served);
        first->kill();
        first->waitForFinished();
    }

    void unasked_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("another program's line") << QByteArray("hello\n");
        QTest::newRow("an empty line") << QByteArray("\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\x7f\x01\n", 5);
        QTest::newRow("the request's word in another case") << QByteArray("Fourier-Synthese-Window\n");
        QTest::newRow("an unknown wish") << QByteArray("fourier-synthese-window maximised\n");
        QTest::newRow("a wish twice") << QByteArray("fourier-synthese-window full-screen full-screen\n");
        QTest::newRow("two spaces") << QByteArray("fourier-synthese-window  full-screen\n");
        QTest::newRow("a token with a control character") << QByteArray("fourier-synthese-window token=a\x01z\n");
        QTest::newRow("an empty token") << QByteArray("fourier-synthese-window token=\n");
        QTest::newRow("two tokens") << QByteArray("fourier-synthese-window token=a token=b\n");
        QTest::newRow("a request with more after it") << QByteArray("fourier-synthese-window\nfourier-synthese");
        QTest::newRow("a request too long") << "fourier-synthese-window token=" + QByteArray(600, 'a') + '\n';
        QTest::newRow("no end of line, ever") << QByteArray(4096, 'a');
        QTest::newRow("half a request") << QByteArray("fourier-synthese-win");
    }

    // Anything but the program's own request: the connection is closed
    // without an answer, and the window is left as it is.
    void unasked()
    {
        QFETCH(QByteArray, bytes);
        const DisplayClaim claim = claimDisplay(socket, {});
        QVERIFY(claim.server);
        QSignalSpy wanted(claim.server.get(), &InstanceServer::windowWanted);

        QLocalSocket client;
        client.connectToServer(socket);
        QVERIFY(client.waitForConnected(5000));
        client.write(bytes);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 30000);
        QCOMPARE(client.readAll(), QByteArray());
        QCOMPARE(wanted.count(), 0);
    }

    // A client that connects and says nothing holds nothing up: a later
    // start is served meanwhile, and the silent one is let go.
    void silentClient()
    {
        const DisplayClaim claim = claimDisplay(socket, {});
        QVERIFY(claim.server);
        QSignalSpy wanted(claim.server.get(), &InstanceServer::windowWanted);
        QLocalSocket quiet;
        quiet.connectToServer(socket);
        QVERIFY(quiet.waitForConnected(5000));

        const std::unique_ptr<QProcess> later = start({"--full-screen"});
        QTRY_COMPARE_WITH_TIMEOUT(later->state(), QProcess::NotRunning, 30000);
        QCOMPARE(later->readLine().trimmed(), kHandedOver);
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(wanted.first().first().toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(quiet.state(), QLocalSocket::UnconnectedState, 30000);
        QCOMPARE(wanted.count(), 1);
    }

    // A first start that crashed leaves its socket behind, which the next
    // start takes over, and which later starts then reach.
    void crashedFirstStart()
    {
        const std::unique_ptr<QProcess> crashed = start({});
        QCOMPARE(partOf(*crashed), kFirst);
        crashed->kill();
        QVERIFY(crashed->waitForFinished(30000));
        QVERIFY(QFileInfo::exists(socket));

        const DisplayClaim claim = claimDisplay(socket, {});
        QVERIFY(!claim.handedOver);
        QVERIFY(claim.server);
        QSignalSpy wanted(claim.server.get(), &InstanceServer::windowWanted);
        const std::unique_ptr<QProcess> later = start({});
        QTRY_COMPARE_WITH_TIMEOUT(later->state(), QProcess::NotRunning, 30000);
        QCOMPARE(later->readLine().trimmed(), kHandedOver);
        QCOMPARE(wanted.count(), 1);
    }

    void startsAtOnce_data()
    {
        QTest::addColumn<bool>("afterCrash");
        QTest::newRow("two starts at once") << false;
        QTest::newRow("two starts at once, after a first start crashed") << true;
    }

    // A double click: two starts at the same moment make one first start,
    // which the other hands its request to; again and again.
    void startsAtOnce()
    {
        QFETCH(bool, afterCrash);
        for (int round = 0; round < 5; ++round) {
            if (afterCrash) {
                const std::unique_ptr<QProcess> crashed = start({});
                QCOMPARE(partOf(*crashed), kFirst);
                crashed->kill();
                QVERIFY(crashed->waitForFinished(30000));
            }
            const std::unique_ptr<QProcess> one = start({});
            const std::unique_ptr<QProcess> other = start({});
            const QByteArray parts[] = {partOf(*one), partOf(*other)};
            QProcess& first = parts[0] == kFirst ? *one : *other;
            QProcess& later = parts[0] == kFirst ? *other : *one;
            QVERIFY2((parts[0] == kFirst && parts[1] == kHandedOver) || (parts[0] == kHandedOver && parts[1] == kFirst),
                qPrintable(QString("round %1: %2 and %3").arg(round).arg(parts[0], parts[1])));
            QVERIFY(later.waitForFinished(30000));
            QCOMPARE(later.exitCode(), 0);
            QCOMPARE(servedBy(first), QByteArray("wanted full-screen=0 token="));
            first.kill();
            first.waitForFinished();
        }
    }

    // Another user cannot even connect: the folder is the user's alone.
    void otherUser()
    {
        if (geteuid() != 0)
            QSKIP("becoming another user takes root");
        const DisplayClaim claim = claimDisplay(socket, {});
        QVERIFY(claim.server);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socket);
        QVERIFY(std::size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const pid_t child = fork();
        if (child == 0) {
            // nobody
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            _exit(connected ? 1 : errno == EACCES ? 0 : 3);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "--claim")
        return claim(arguments.value(2), arguments.value(3) == "--full-screen");
    if (arguments.value(1) == "--path") {
        std::printf("%s\n", qPrintable(instanceSocketPath(arguments.value(2), {})));
        return 0;
    }
    if (arguments.value(1) == "--send")
        return send(arguments.value(2), arguments.value(3).toLocal8Bit());
    if (arguments.value(1) == "--silent")
        return silent(arguments.value(2));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instance.moc"
