// The language the program speaks, as the desktop's settings choose it, and
// what it says in each: the real program's start in a child process for
// each setting, which reports what a user sees (captions, title, a menu
// entry, the save dialog and its question before replacing a file, a
// description, a file name, the access key and the help that names it, the
// counted texts, where each control is and what the pictures show).
#include "form1_layout.h"
#include "form_support.h"
#include "language_expectations.h"
#include "plot_box.h"
#include "program.h"
#include "program_language.h"
#include "shown_run.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <map>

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

void trigger(QWidget& form, const QKeySequence& key)
{
    for (QAction* action : form.actions()) {
        if (action->shortcut() == key)
            action->trigger();
    }
}

// The help's lines that list the upper and the lower picture's menus.
QJsonArray helpMenuLines(const QString& help, const QString& firstEntry)
{
    QJsonArray lines;
    for (const QString& line : help.split('\n')) {
        if (line.contains(": " + firstEntry + ", "))
            lines.append(line);
    }
    return lines;
}

// What the window shows, gathered once it is on the screen: its texts, the
// help, then what saving shows, with a file in the way so that the dialog asks.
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
    shown["exitKey"] = command3(form)->shortcut().toString(QKeySequence::NativeText);
    trigger(form, QKeySequence(Qt::Key_F1));
    const auto* help = form.findChild<QTextBrowser*>(QStringLiteral("helpText"));
    shown["help"] = help != nullptr ? help->toPlainText() : QString();
    shown["helpMenus"] = helpMenuLines(shown["help"].toString(), picture2(form)->actions().first()->text());
    if (help != nullptr)
        help->window()->close();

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
    trigger(form, QKeySequence::Save);
    return shown;
}

// The counted texts for each count: the option's caption, the lines under
// both pictures, the upper one's description and the file name offered.
QJsonObject countedTexts(Form1& form, const QStringList& counts)
{
    QJsonObject shown;
    for (const QString& count : counts) {
        const int terms = count.toInt();
        optionFor(form, terms)->click();
        command1(form)->click();
        const Sheet sheet = form.shownRun().sheet(fourier::PictureContent::Both);
        shown[count] = QJsonObject{{"caption", optionFor(form, terms)->text()},
            {"upperLine", sheet.panels.front().caption}, {"lowerLine", sheet.panels.back().caption},
            {"upper", picture2(form)->accessibleDescription()}, {"fileStem", sheet.fileStem}};
    }
    return shown;
}

QJsonArray rectOf(const QWidget* control)
{
    const QRect r = control->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

QString pngOf(QWidget* control)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    control->grab().save(&png, "PNG");
    return QString::fromLatin1(png.data().toBase64());
}

// Where each control is, the window's size, and both pictures as they are
// on the screen after "Darstellen" with 15 terms.
QJsonObject layoutShown(Form1& form)
{
    QJsonObject rects;
    for (const ControlRow& row : kControls)
        rects[row.name] = rectOf(control(form, row.name));
    optionFor(form, 15)->click();
    command1(form)->click();
    return {{"size", QJsonArray{form.width(), form.height()}}, {"rects", rects}, {"picture1", pngOf(picture1(form))},
        {"picture2", pngOf(picture2(form))}};
}

int probe(char** argv, const QString& look, const QStringList& counts)
{
    QTemporaryDir scratch;
    const QString existing = scratch.filePath("vorhanden.svg");
    QFile(existing).open(QIODevice::WriteOnly);
    int programArgc = 1; // the probe's own arguments are not the program's
    return runProgram(programArgc, argv, [&](QApplication&, Form1& form) {
        QTimer::singleShot(0, &form, [&] {
            const QJsonObject shown = look == "shown" ? whatIsShown(form, existing)
                : look == "counted"                   ? countedTexts(form, counts)
                                                      : layoutShown(form);
            std::fputs(QJsonDocument(shown).toJson(QJsonDocument::Compact).constData(), stdout);
            QCoreApplication::exit(0);
        });
    });
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

    // The real program's start with these settings (NAME=value), and what
    // its probe reports.
    static QJsonObject started(const QStringList& environment, const QStringList& probeArguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(name);
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), QStringList{kProbe} + probeArguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return {};
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    }

    // The German window's layout and pictures, which every language's are
    // measured against.
    QJsonObject m_germanLayout;

private slots:
    // The first of the languages the desktop lists that the program speaks:
    // LANGUAGE's list in its order, then the locale for messages.
    void chooses_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "de";
        QTest::newRow("nothing set") << QStringList{} << "de";
        QTest::newRow("LANGUAGE=ja:en") << QStringList{"LANGUAGE=ja:en", "LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LANGUAGE=en:de") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LC_MESSAGES=en_US, LANG=de_DE")
            << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LANGUAGE=ja:fr") << QStringList{"LANGUAGE=ja:fr", "LANG=en_US.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE=ja, LANG=de_DE") << QStringList{"LANGUAGE=ja", "LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LANGUAGE=ja, LANG=fr_FR") << QStringList{"LANGUAGE=ja", "LANG=fr_FR.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE=ja:xx, LANG=ja_JP") << QStringList{"LANGUAGE=ja:xx", "LANG=ja_JP.UTF-8"} << "de";
        QTest::newRow("LANGUAGE=fr_CA") << QStringList{"LANGUAGE=fr_CA", "LANG=en_US.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE=ar_MA:fr") << QStringList{"LANGUAGE=ar_MA:fr"} << "ar";
        QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=en_US.UTF-8"} << "fr";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=ar_EG.UTF-8", "LANG=fr_FR.UTF-8"} << "ar";
    }

    void chooses()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, chosen);
        std::vector<std::unique_ptr<EnvironmentOverride>> settings;
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const auto set = std::find_if(environment.begin(), environment.end(),
                [name](const QString& s) { return s.section('=', 0, 0) == QLatin1String(name); });
            settings.push_back(std::make_unique<EnvironmentOverride>(
                name, set == environment.end() ? std::nullopt : std::optional(set->section('=', 1).toUtf8())));
        }
        QCOMPARE(ProgramLanguage::choose(ProgramLanguage::desktopLanguages(), ProgramLanguage::spoken()), chosen);
    }

    // A translation may follow one region's usage: Brazilian Portuguese is
    // offered as pt_BR, and taken for Portuguese of any region.
    void choosesRegion_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        const QStringList brazilian{"de", "en", "pt_BR"};
        const QStringList both{"de", "pt_BR", "pt_PT"};
        QTest::newRow("pt_BR") << QStringList{"pt_BR.UTF-8"} << brazilian << "pt_BR";
        QTest::newRow("pt_PT, only pt_BR offered") << QStringList{"pt_PT.UTF-8"} << brazilian << "pt_BR";
        QTest::newRow("pt") << QStringList{"pt"} << brazilian << "pt_BR";
        QTest::newRow("pt_PT, both offered") << QStringList{"pt_PT"} << both << "pt_PT";
        QTest::newRow("pt, both offered") << QStringList{"pt"} << both << "pt_BR";
        QTest::newRow("ja, then pt_BR") << QStringList{"ja", "pt_BR"} << brazilian << "pt_BR";
        QTest::newRow("es, none offered") << QStringList{"es_ES", "C"} << brazilian << "de";
    }

    void choosesRegion()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        QCOMPARE(ProgramLanguage::choose(wanted, offered), chosen);
    }

    // What the real program shows under each setting, and under each
    // language it speaks.
    void speaks_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "de";
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << "de";
        QTest::newRow("en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << "en";
        QTest::newRow("ja_JP.UTF-8, which it does not speak") << QStringList{"LANG=ja_JP.UTF-8"} << "de";
        QTest::newRow("LANGUAGE=ja:fr, LANG=en_US.UTF-8") << QStringList{"LANGUAGE=ja:fr", "LANG=en_US.UTF-8"} << "fr";
        QTest::newRow("LC_ALL=de_DE.UTF-8, LANG=en_US.UTF-8")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=en_US.UTF-8"} << "de";
        for (const QString& language : ProgramLanguage::spoken())
            QTest::addRow("LANGUAGE=%s", qPrintable(language)) << QStringList{"LANGUAGE=" + language} << language;
    }

    void speaks()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        const QJsonObject expected = expectedIn(language);
        QVERIFY2(!expected.isEmpty(), "no texts written out for this language");
        const QJsonObject shown = started(environment, {"shown"});
        QVERIFY2(!shown.isEmpty(), "the program did not report what it shows");
        const QString help = shown["help"].toString();
        // The phrases and counted forms are read back elsewhere.
        for (auto item = expected.begin(); item != expected.end(); ++item) {
            const QJsonObject seen{{item.key(), shown.value(item.key())}};
            if (!QStringList{"inHelp", "phrases", "plurals"}.contains(item.key()))
                QVERIFY2(seen.value(item.key()) == item.value(), QJsonDocument(seen).toJson().constData());
        }
        // The help quotes both headings as they show, less the colon.
        for (const QJsonValue quoted : expected["inHelp"].toArray())
            QVERIFY2(help.contains(quoted.toString()), qPrintable(quoted.toString() + " not in:\n" + help));
        // The help names the access key, at the start of its line, then a
        // colon (French sets a space before it).
        const QString key = shown["exitKey"].toString();
        QVERIFY2(help.contains(QRegularExpression("\n" + QRegularExpression::escape(key) + " ?: ")), qPrintable(help));
    }

    // The access key of each language's "Exit" is on its keyboard: a letter
    // of its own alphabet, among Latin ones a letter every Latin keyboard
    // has (a to z).
    void accessKeys_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : ProgramLanguage::spoken())
            QTest::addRow("%s", qPrintable(language)) << language;
    }

    void accessKeys()
    {
        QFETCH(QString, language);
        const ProgramLanguage speaking(language);
        speaking.install(*QCoreApplication::instance());
        const QString exit = QCoreApplication::translate("Form1", rowOf(Role::Exit).caption);
        const QKeySequence key = QKeySequence::mnemonic(exit);
        QVERIFY2(!key.isEmpty(), qPrintable(exit + " has no access key"));
        const QChar letter(char16_t(key[0].key()));
        const QLocale::Script script = QLocale(language).script();
        const std::map<QLocale::Script, QChar::Script> alphabets{
            {QLocale::ArabicScript, QChar::Script_Arabic}, {QLocale::CyrillicScript, QChar::Script_Cyrillic}};
        if (script == QLocale::LatinScript) {
            QVERIFY2(letter >= 'A' && letter <= 'Z', qPrintable(exit));
        } else {
            QVERIFY2(alphabets.contains(script), "no keyboard letters known for this language's script");
            QVERIFY2(letter.isLetter() && letter.script() == alphabets.at(script), qPrintable(exit));
        }
    }

    // Counted texts take the form each count has in the language, from its
    // translation: the file name offered in the form its file gives for the
    // count (the form's number by the language's rules), and where written
    // out here, the lines and descriptions.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("forms"); // the form by Qt's rules, e.g. Arabic zero, one, two, few, many, other
        QTest::addColumn<QJsonObject>("written");
        for (const QString& language : ProgramLanguage::spoken()) {
            const QJsonObject plurals = expectedIn(language)["plurals"].toObject();
            if (plurals.isEmpty())
                continue;
            QList<int> counts;
            QList<int> forms;
            for (const QJsonValue count : plurals["counts"].toArray())
                counts << count.toInt();
            for (const QJsonValue form : plurals["forms"].toArray())
                forms << form.toInt();
            QTest::addRow("%s", qPrintable(language)) << language << counts << forms << plurals["written"].toObject();
        }
    }

    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, forms);
        QFETCH(QJsonObject, written);
        QVERIFY2(ProgramLanguage::spoken().contains(language), "the program does not speak this language");
        const QStringList fileStems = numerusForms(language, "Descriptions", "fourier-%n-terme");
        QStringList asked;
        for (int n : counts)
            asked << QString::number(n);
        const QJsonObject shown = started({"LANGUAGE=" + language}, QStringList{"counted"} + asked);
        QVERIFY2(!shown.isEmpty(), "the program did not report what it shows");
        for (qsizetype k = 0; k < counts.size(); ++k) {
            const QJsonObject texts = shown[asked[k]].toObject();
            QCOMPARE(texts["fileStem"].toString(), QString(fileStems.value(forms[k])).replace("%n", asked[k]));
            const QJsonObject expected = written[asked[k]].toObject();
            for (auto item = expected.begin(); item != expected.end(); ++item)
                QCOMPARE(texts[item.key()], item.value());
        }
    }

    // Under a language written right to left the window is mirrored as Qt
    // mirrors its layouts: each control's rectangle the mirror of its
    // German one, the window of the same size; under every other language
    // it is as it is in German. The pictures keep their mathematics: pixel
    // for pixel the German ones after the same run.
    void layout_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : ProgramLanguage::spoken())
            QTest::addRow("%s", qPrintable(language)) << language;
    }

    void layout()
    {
        QFETCH(QString, language);
        if (m_germanLayout.isEmpty())
            m_germanLayout = started({"LANGUAGE=de"}, {"layout"});
        const QJsonObject shown = started({"LANGUAGE=" + language}, {"layout"});
        QVERIFY2(!shown.isEmpty() && !m_germanLayout.isEmpty(), "the program did not report what it shows");
        QCOMPARE(shown["size"], m_germanLayout["size"]);
        const int width = m_germanLayout["size"].toArray()[0].toInt();
        const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
        const QJsonObject german = m_germanLayout["rects"].toObject();
        for (auto item = german.begin(); item != german.end(); ++item) {
            QJsonArray expected = item.value().toArray();
            if (rightToLeft)
                expected[0] = width - expected[0].toInt() - expected[2].toInt();
            QVERIFY2(shown["rects"].toObject().value(item.key()) == QJsonValue(expected), qPrintable(item.key()));
        }
        for (const char* picture : {"picture1", "picture2"}) {
            const auto image = [](const QJsonValue& png) {
                return QImage::fromData(QByteArray::fromBase64(png.toString().toLatin1()), "PNG");
            };
            const QImage pixels = image(shown[picture]);
            QVERIFY(!pixels.isNull());
            QCOMPARE(pixels, image(m_germanLayout[picture]));
        }
    }

private:
    // The forms of a counted text in the language's translation, in Qt's order.
    static QStringList numerusForms(const QString& language, const QString& context, const QString& source)
    {
        QFile ts(QStringLiteral(FOURIER_TRANSLATIONS_DIR "/fourier_%1.ts").arg(language));
        if (!ts.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&ts);
        QString inContext;
        QString message;
        QStringList forms;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                inContext = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                message = xml.readElementText();
            else if (xml.name() == QLatin1String("numerusform") && inContext == context && message == source)
                forms << xml.readElementText();
        }
        return forms;
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], kProbe) == 0) {
        QStringList counts;
        for (int k = 3; k < argc; ++k)
            counts << QString::fromLatin1(argv[k]);
        return probe(argv, QString::fromLatin1(argv[2]), counts);
    }
    QCoreApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
