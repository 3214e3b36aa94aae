// The language the program speaks, as the desktop's settings choose it: the
// real program's start in a child process for each setting, which reports
// what a user sees (captions, title, a menu entry, the save dialog and its
// question before replacing a file, a description, a file name).
#include "form_support.h"
#include "plot_box.h"
#include "program.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

using namespace testsupport;

namespace {

const char* const kProbe = "--probe";

QJsonArray buttonTexts(QWidget* dialog)
{
    QJsonArray texts;
    for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
        texts.append(button->text());
    return texts;
}

// The help's lines that list the upper and the lower picture's menus.
QJsonArray helpMenuLines(Form1& form)
{
    for (QAction* action : form.actions()) {
        if (action->shortcut() == QKeySequence(Qt::Key_F1))
            action->trigger();
    }
    QJsonArray lines;
    const auto* help = form.findChild<QTextBrowser*>();
    const QString firstEntry = picture2(form)->actions().first()->text();
    for (const QString& line : help != nullptr ? help->toPlainText().split('\n') : QStringList()) {
        if (line.contains(": " + firstEntry + ", "))
            lines.append(line);
    }
    if (help != nullptr)
        help->window()->close();
    return lines;
}

// What the window shows, gathered once it is on the screen: its texts, then
// what saving shows, with a file in the way so that the dialog asks.
QJsonObject whatIsShown(Form1& form, const QString& existing)
{
    QJsonObject shown;
    shown["title"] = form.windowTitle();
    QJsonObject captions;
    for (const QLabel* label : form.findChildren<QLabel*>())
        captions[label->objectName()] = label->text();
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        captions[button->objectName()] = button->text();
    shown["captions"] = captions;
    shown["menuEntry"] = picture1(form)->actions().first()->text();
    shown["helpMenus"] = helpMenuLines(form);

    testsupport::optionFor(form, 3)->click();
    command1(form)->click();
    command1(form)->setFocus(); // as a click leaves it: saving takes both pictures
    shown["description"] = picture1(form)->accessibleDescription();

    whenShown([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files == nullptr)
            return;
        shown["fileName"] = QFileInfo(files->selectedFiles().value(0)).fileName();
        shown["saveButtons"] = buttonTexts(files);
        whenShown([&](QWidget* question) { shown["replaceButtons"] = buttonTexts(question); });
        if (typeFileName(files, existing))
            files->findChild<QDialogButtonBox*>()->buttons().first()->click();
    });
    for (QAction* action : form.actions()) {
        if (action->shortcut() == QKeySequence::Save)
            action->trigger();
    }
    return shown;
}

int probe(char** argv)
{
    QTemporaryDir scratch;
    const QString existing = scratch.filePath("vorhanden.svg");
    QFile(existing).open(QIODevice::WriteOnly);
    int programArgc = 1; // the probe's own argument is not the program's
    return runProgram(programArgc, argv, [&](QApplication&, Form1& form) {
        QTimer::singleShot(0, &form, [&] {
            const QJsonObject shown = whatIsShown(form, existing);
            std::fputs(QJsonDocument(shown).toJson(QJsonDocument::Compact).constData(), stdout);
            QCoreApplication::exit(0);
        });
    });
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

    // What each language shows; the probe gives the captions by control.
    static QJsonObject german()
    {
        return QJsonObject{
            {"title", "Satz von Fourier    \u00a9 Fourier-Werkstatt"},
            {"captions",
                QJsonObject{{"Label1", "Die Schwingungen"}, {"Label3", "DIE \u00dcBERLAGERUNG:"},
                    {"Option1", "nur  sin(x)"}, {"Option2", "mit   - (1/3)\u00b2 sin(3x)"},
                    {"Option3", "mit     (1/5)\u00b2 sin(5x)"}, {"Option4", "mit   - (1/7)\u00b2 sin(7x)"},
                    {"Option5", "mit     ????"}, {"Option6", "15 Terme"}, {"Option7", "30 Terme"},
                    {"Command1", "Darstellen"}, {"Command3", "&Exit"}}},
            {"description",
                "Summe der ersten 3 Terme, n\u00e4hert eine Dreieckschwingung an, deren Spitze bei Pi Quadrat Achtel "
                "liegt, etwa 1,23; h\u00f6chster Wert 1,15 bei x = minus drei halbe Pi und ein halbes Pi, tiefster "
                "\u22121,15 bei x = minus ein halbes Pi und drei halbe Pi"},
            {"fileName", "fourier-3-terme.svg"},
            {"menuEntry", "Bild kopieren"},
            {"helpMenus",
                QJsonArray{"Oberes Bild: Bild kopieren, Bild speichern unter \u2026, Drucken \u2026, Aufbau zeigen, "
                           "Aufbau anh\u00f6ren, Ton speichern unter \u2026, Hilfe \u2026",
                    "Unteres Bild: Bild kopieren, Bild speichern unter \u2026, Drucken \u2026, Aufbau zeigen, "
                    "Summe anh\u00f6ren, Aufbau anh\u00f6ren, Ton speichern unter \u2026, Hilfe \u2026"}},
            {"saveButtons", QJsonArray{"S&peichern", "Abbrechen"}},
            {"replaceButtons", QJsonArray{"&Ja", "&Nein"}},
        };
    }

    static QJsonObject english()
    {
        return QJsonObject{
            {"title", "Fourier's Theorem    \u00a9 Fourier-Werkstatt"},
            {"captions",
                QJsonObject{{"Label1", "The harmonics"}, {"Label3", "THE SUPERPOSITION:"}, {"Option1", "only  sin(x)"},
                    {"Option2", "with  - (1/3)\u00b2 sin(3x)"}, {"Option3", "with    (1/5)\u00b2 sin(5x)"},
                    {"Option4", "with  - (1/7)\u00b2 sin(7x)"}, {"Option5", "with    ????"}, {"Option6", "15 terms"},
                    {"Option7", "30 terms"}, {"Command1", "Plot"}, {"Command3", "&Exit"}}},
            {"description",
                "sum of the first 3 terms, approaching a triangle wave whose peak is pi squared over eight, about "
                "1.23; highest value 1.15 at x = minus three pi over two and pi over two, lowest \u22121.15 at x = "
                "minus pi over two and three pi over two"},
            {"fileName", "fourier-3-terms.svg"},
            {"menuEntry", "Copy Picture"},
            {"helpMenus",
                QJsonArray{
                    "Upper picture: Copy Picture, Save Picture As\u2026, Print\u2026, Show the Build-Up, Hear the "
                    "Build-Up, Save Sound As\u2026, Help\u2026",
                    "Lower picture: Copy Picture, Save Picture As\u2026, Print\u2026, Show the Build-Up, Hear the "
                    "Sum, Hear the Build-Up, Save Sound As\u2026, Help\u2026"}},
            {"saveButtons", QJsonArray{"&Save", "Cancel"}},
            {"replaceButtons", QJsonArray{"&Yes", "&No"}},
        };
    }

private slots:
    void speaks_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << german();
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << german();
        QTest::newRow("de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << german();
        QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << english();
        QTest::newRow("en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << english();
        QTest::newRow("fr_FR.UTF-8, which it does not speak") << QStringList{"LANG=fr_FR.UTF-8"} << german();
        QTest::newRow("LANGUAGE=en:de, LANG=de_DE.UTF-8")
            << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << english();
        QTest::newRow("LANGUAGE=fr:de:en") << QStringList{"LANGUAGE=fr:de:en", "LANG=en_US.UTF-8"} << german();
        QTest::newRow("LC_MESSAGES=en_US.UTF-8, LANG=de_DE.UTF-8")
            << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=de_DE.UTF-8"} << english();
        QTest::newRow("LC_ALL=de_DE.UTF-8, LANG=en_US.UTF-8")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=en_US.UTF-8"} << german();
    }

    void speaks()
    {
        QFETCH(QStringList, environment);
        QFETCH(QJsonObject, expected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(name);
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {kProbe});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject shown = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        for (auto item = expected.begin(); item != expected.end(); ++item)
            QCOMPARE(shown.value(item.key()), item.value());
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], kProbe) == 0)
        return probe(argv);
    QCoreApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
