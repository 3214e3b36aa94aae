// The real program started as a user would start it, in the conditions a
// user can meet: what it says on stderr and its exit status. Needs an X
// server for the cases where one is there.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString said(const QString& sentence)
{
    return "fourier-synthese: " + sentence;
}

// The platforms installed, read from the plugins' own metadata.
QString installedPlatforms()
{
    const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    QStringList names;
    for (const QString& file : dir.entryList(QDir::Files)) {
        const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData().value("MetaData").toObject();
        for (const auto& key : metaData.value("Keys").toArray())
            names.append(key.toString());
    }
    names.sort();
    names.removeDuplicates();
    return names.join(", ");
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

    bool write(const QString& name, const QByteArray& contents)
    {
        QFile file(scratch.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    }

    // A desktop's environment without a display or Qt settings, with these
    // settings ("NAME=value", or "NAME=" to remove one).
    QProcessEnvironment environmentWith(const QStringList& settings) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys()) {
            if (name.startsWith("QT_") || name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "XDG_SESSION_TYPE")
                env.remove(name);
        }
        env.insert("XDG_RUNTIME_DIR", scratch.filePath("runtime"));
        // The program speaks the desktop's language; these rows expect
        // English unless they ask for another. The locale is a UTF-8 one, as
        // on any desktop: in another, Qt warns before the program says a word.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(name);
        env.insert("LANG", "C.UTF-8");
        env.insert("LANGUAGE", "en");
        for (const QString& setting : settings) {
            if (setting.endsWith('='))
                env.remove(setting.chopped(1));
            else
                env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        return env;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X server: run under xvfb-run");
        QVERIFY(scratch.isValid());
        // As in a desktop session, Wayland looks for its display here.
        QVERIFY(QDir(scratch.path()).mkdir("runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(write("fontless.conf",
            "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + scratch.filePath("none").toUtf8() + "</dir><cachedir>"
                + scratch.filePath("cache").toUtf8() + "</cachedir></fontconfig>\n"));
        QVERIFY(write("kms.json", R"({"device": "/nonexistent/card0"})"));
    }

    void start_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("line");

        const QString program = FOURIER_PROGRAM;
        const QString xServer = "DISPLAY=" + qEnvironmentVariable("DISPLAY");
        const QString brokenXcb = "LD_LIBRARY_PATH=" XCB_STUB_DIR;
        const QString notLoaded = said("Qt's platform plugin \"xcb\" could not be loaded, so the Qt installation is "
                                       "incomplete (QT_DEBUG_PLUGINS=1 shows why).");
        const QString noSuchPlatform
            = said("there is no Qt platform \"nonsense\"; the platforms available are " + installedPlatforms() + ".");

        QTest::newRow("DISPLAY unset") << program << QStringList{} << QStringList{} << 1 << ""
                                       << said("cannot open a display: DISPLAY is not set.");
        QTest::newRow("nobody at the display") << program << QStringList{} << QStringList{"DISPLAY=:4711"} << 1 << ""
                                               << said("cannot open the display \":4711\".");
        QTest::newRow("xcb plugin does not load")
            << program << QStringList{} << QStringList{xServer, brokenXcb} << 1 << "" << notLoaded;
        QTest::newRow("xcb plugin does not load, QT_DEBUG_PLUGINS=1 says why")
            << program << QStringList{} << QStringList{xServer, brokenXcb, "QT_DEBUG_PLUGINS=1"} << 1
            << "undefined symbol" << notLoaded;
        QTest::newRow("QT_QPA_PLATFORM=nonsense")
            << program << QStringList{} << QStringList{"QT_QPA_PLATFORM=nonsense"} << 1 << "" << noSuchPlatform;
        QTest::newRow("-platform nonsense")
            << program << QStringList{"-platform", "nonsense"} << QStringList{} << 1 << "" << noSuchPlatform;
        QTest::newRow("--platform nonsense")
            << program << QStringList{"--platform", "nonsense"} << QStringList{} << 1 << "" << noSuchPlatform;
        QTest::newRow("neither wayland nor xcb")
            << program << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:4711"} << 1 << ""
            << said("no window system could be started: \"wayland\": cannot open a Wayland display; \"xcb\": cannot "
                    "open the display \":4711\".");
        QTest::newRow("any other failure in Qt's words")
            << program << QStringList{"-platform", "eglfs"}
            << QStringList{"QT_QPA_EGLFS_INTEGRATION=eglfs_kms",
                   "QT_QPA_EGLFS_KMS_CONFIG=" + scratch.filePath("kms.json")}
            << 1 << "" << said("cannot start the window system. Qt reports: Could not open DRM device");
        QTest::newRow("DISPLAY unset, in German") << program << QStringList{} << QStringList{"LANGUAGE=de"} << 1 << ""
                                                  << said("kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt.");
        QTest::newRow("neither wayland nor xcb, in German")
            << program << QStringList{}
            << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=:4711", "LANGUAGE=", "LANG=C.UTF-8"} << 1 << ""
            << said("kein Fenstersystem lässt sich starten: „wayland“: kann keine Wayland-Anzeige öffnen; „xcb“: kann "
                    "die Anzeige „:4711“ nicht öffnen.");
        QTest::newRow("unknown platform, in German")
            << program << QStringList{"-platform", "nonsense"} << QStringList{"LANGUAGE=ja:de"} << 1 << ""
            << said("es gibt keine Qt-Plattform „nonsense“; vorhanden sind die Plattformen " + installedPlatforms()
                   + ".");
        QTest::newRow("no fonts, in German")
            << program << QStringList{}
            << QStringList{"QT_QPA_PLATFORM=offscreen", "FONTCONFIG_FILE=" + scratch.filePath("fontless.conf"),
                   "LANGUAGE=de"}
            << 1 << "" << said("kann keinen Text zeigen: es sind keine Schriften installiert.");
        QTest::newRow("no fonts") << program << QStringList{}
                                  << QStringList{"QT_QPA_PLATFORM=offscreen",
                                         "FONTCONFIG_FILE=" + scratch.filePath("fontless.conf")}
                                  << 1 << "" << said("cannot show any text: no fonts are installed.");
        QTest::newRow("Qt's warnings while starting are passed on")
            << QString(FOURIER_SCREENSHOT) << QStringList{scratch.filePath("shot.png")}
            << QStringList{"QT_SCALE_FACTOR_ROUNDING_POLICY=bogus"} << 0 << ""
            << "Unknown scale factor rounding policy: bogus. Supported values are: Round, Ceil, Floor, "
               "RoundPreferFloor, PassThrough.";
    }

    // Never an abort: the exit status, and the last line on stderr, with
    // nothing before it unless the user asked for Qt's debug output.
    void start()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, before);
        QFETCH(QString, line);

        QProcess process;
        process.setProcessEnvironment(environmentWith(environment));
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        if (before.isEmpty()) {
            QCOMPARE(errors, line + '\n');
        } else {
            QVERIFY2(errors.endsWith('\n' + line + '\n'), qPrintable(errors));
            QVERIFY2(errors.contains(before), qPrintable(errors));
        }
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");

        const QString xServer = "DISPLAY=" + qEnvironmentVariable("DISPLAY");
        // Answered without a display.
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0
                                << "Usage: fourier-synthese [--full-screen] [Qt options]\n"
                                   "Shows how odd sine harmonics add up to a triangle wave.\n"
                                   "\n"
                                   "  --full-screen  opens the window filling the screen, its content enlarged (for "
                                   "a projector)\n"
                                   "  --help         shows this help\n"
                                   "  --version      shows the version\n"
                                << "";
        QTest::newRow("--help, in German")
            << QStringList{"--help"} << QStringList{"LANGUAGE=de"} << 0
            << "Aufruf: fourier-synthese [--full-screen] [Qt-Optionen]\n"
               "Zeigt, wie sich ungerade Sinus-Oberschwingungen zu einer Dreieckschwingung überlagern.\n"
               "\n"
               "  --full-screen  öffnet das Fenster bildschirmfüllend, den Inhalt vergrößert (für den Beamer)\n"
               "  --help         zeigt diese Hilfe\n"
               "  --version      zeigt die Version\n"
            << "";
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << "fourier-synthese 1.0\n"
                                   << "";
        QTest::newRow("--version after Qt's options")
            << QStringList{"-style", "fusion", "--version"} << QStringList{} << 0 << "fourier-synthese 1.0\n"
            << "";
        const QStringList qtOptions{"--platform", "offscreen", "-style=fusion", "-reverse", "-display", ":4711",
            "-nograb", "-qwindowtitle", "Fourier"};
        QTest::newRow("Qt's options with their values, in both forms, before --version")
            << qtOptions + QStringList{"--full-screen", "--version"} << QStringList{} << 0 << "fourier-synthese 1.0\n"
            << "";
        // Read before any display opens: the same answer without one, and
        // with one, where the program would start.
        const QString unknown = said("unknown argument \"--fullscreen\"; --help lists the valid arguments.\n");
        QTest::newRow("unknown argument")
            << QStringList{"--full-screen", "--fullscreen"} << QStringList{} << 2 << "" << unknown;
        QTest::newRow("unknown argument, with a display")
            << QStringList{"--full-screen", "--fullscreen"} << QStringList{xServer} << 2 << "" << unknown;
        QTest::newRow("unknown argument after Qt's options")
            << qtOptions + QStringList{"--full-screen", "--fullscreen"} << QStringList{} << 2 << "" << unknown;
        QTest::newRow("unknown argument, in German")
            << QStringList{"-platform", "offscreen", "bild.png"} << QStringList{"LANGUAGE=de"} << 2 << ""
            << said("unbekanntes Argument „bild.png“; --help zeigt, welche es gibt.\n");
        QTest::newRow("an argument too many after --version")
            << QStringList{"--version", "extra"} << QStringList{} << 2 << ""
            << said("unknown argument \"extra\"; --help lists the valid arguments.\n");
        QTest::newRow("an unknown argument after --help")
            << QStringList{"--help", "-bogus"} << QStringList{xServer} << 2 << ""
            << said("unknown argument \"-bogus\"; --help lists the valid arguments.\n");
        // Qt's Windows platform takes it as -platform windows:dialogs=xp.
        QTest::newRow("an option of another platform's")
            << QStringList{"-dialogs=xp"} << QStringList{} << 2 << ""
            << said("unknown argument \"-dialogs=xp\"; --help lists the valid arguments.\n");
        QTest::newRow("Qt's option without its value") << QStringList{"--full-screen", "-style"} << QStringList{} << 2
                                                       << "" << said("the argument \"-style\" needs a value.\n");
        QTest::newRow("Qt's option without its value, in German")
            << QStringList{"--platform"} << QStringList{"LANGUAGE=de", xServer} << 2 << ""
            << said("das Argument „--platform“ braucht einen Wert.\n");
    }

    // The program's own arguments: its answer on stdout, or one sentence on
    // stderr and exit status 2.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);

        QProcess process;
        process.setProcessEnvironment(environmentWith(environment));
        process.start(FOURIER_PROGRAM, arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), errors);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output);
        QCOMPARE(process.exitCode(), exitCode);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
