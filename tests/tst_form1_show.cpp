// The window in front of a class: the menus name their keys, F1 shows the
// help, F11 and Escape switch full screen, and "Aufbau zeigen" steps through
// the options. Without a sound server here, the show goes one step a second.
#include "build_up_show.h"
#include "export_support.h"
#include "form_support.h"
#include "pictures.h"
#include "plot_menus.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace fourier;
using namespace testsupport;

namespace {

// Without sound the show goes one step a second.
constexpr int kSilentStepMilliseconds = 1000;

// The help beside the window, if it is open.
QDialog* helpOf(const Form1& form)
{
    return form.findChild<QDialog*>();
}

// The help's lines of keys: each line's keys, in bold, and what they do.
QList<QStringList> helpKeys(const Form1& form)
{
    const QTextDocument* document = helpOf(form)->findChild<QTextBrowser*>()->document();
    QList<QStringList> rows;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextFragment keys = block.begin().fragment();
        const QString rest = block.text().mid(keys.length());
        if (keys.isValid() && keys.charFormat().fontWeight() >= QFont::Bold && rest.startsWith(": "))
            rows << QStringList{keys.text(), rest.mid(2)};
    }
    return rows;
}

// The help's text as a screen reader reads it.
QString helpReadAloud(const Form1& form)
{
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(helpOf(form)->findChild<QTextBrowser*>());
    return text->textInterface()->text(0, text->textInterface()->characterCount());
}

QString helpText(const Form1& form)
{
    const QDialog* dialog = helpOf(form);
    const auto* text = dialog ? dialog->findChild<QTextBrowser*>() : nullptr;
    return text ? text->toPlainText() : QString();
}

} // namespace

class TestForm1Show : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    QTemporaryDir nowhere;
    std::vector<ShownStep> steps;

private slots:
    void initTestCase()
    {
        // No sound server answers here.
        qputenv("PULSE_SERVER", "unix:" + nowhere.filePath("native").toLocal8Bit());
    }

    void init()
    {
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
        steps.clear();
    }

    void cleanup() { form.reset(); }

    // Each menu entry with a key shows it, and the key works from the
    // picture's own focus, on that picture, as the entry does: a second
    // binding in the menu would have made Qt fire neither.
    void menusShowTheirKeys_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QStringList>("entries"); // text, then the key shown
        const QStringList pictures{"Bild kopieren", "Ctrl+C", "Bild speichern unter \u2026", "Ctrl+S", "Drucken \u2026",
            "Ctrl+P", "", "", "Aufbau zeigen", "F5"};
        const QStringList help{"", "", "Hilfe \u2026", "F1"};
        QTest::newRow("Picture2") << 2
                                  << pictures + QStringList{"Aufbau anh\u00f6ren", "", "Ton speichern unter \u2026", ""}
                + help;
        QTest::newRow("Picture1") << 1
                                  << pictures
                + QStringList{"Summe anh\u00f6ren", "Ctrl+H", "Aufbau anh\u00f6ren", "", "Ton speichern unter \u2026",
                    ""}
                + help;
    }

    void menusShowTheirKeys()
    {
        QFETCH(int, picture);
        QFETCH(QStringList, entries);
        PlotBox* area = picture == 1 ? picture1(*form) : picture2(*form);
        command1(*form)->click();
        area->setFocus();

        QStringList shown;
        whenShown([&shown](QWidget* menu) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < accessible->childCount(); ++i) {
                shown << accessible->child(i)->text(QAccessible::Name)
                      << accessible->child(i)->text(QAccessible::Accelerator);
            }
        });
        QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, entries);

        QGuiApplication::clipboard()->clear();
        QVERIFY(showActive(*form)); // as the window system gives it back after the menu
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr && copied->hasImage());
        const QString misfit
            = picturesMisfit(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32),
                {area->area().image()}, false);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }

    // The entries that show a key and take no picture do what their key
    // does from that picture: the build-up shown, the message that there is
    // no sum to hear yet, the help.
    void otherKeysAsMenus_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("outcome");
        for (const int picture : {2, 1}) {
            QTest::addRow("Picture%d, F5", picture) << picture << "Aufbau zeigen"
                                                    << "build-up shown";
            QTest::addRow("Picture%d, F1", picture) << picture << "Hilfe \u2026"
                                                    << "help shown";
        }
        QTest::newRow("Picture1, Ctrl+H") << 1 << "Summe anh\u00f6ren"
                                          << "Noch nicht dargestellt: Es gibt noch keine Summe zum Anh\u00f6ren.";
    }

    void otherKeysAsMenus()
    {
        QFETCH(int, picture);
        QFETCH(QString, entry);
        QFETCH(QString, outcome);
        PlotBox* area = picture == 1 ? picture1(*form) : picture2(*form);
        QAction* shown = menuEntry(area, entry);
        QVERIFY(shown);
        QKeySequence key;
        for (QAction* action : form->actions()) {
            if (action->text() == entry)
                key = action->shortcut();
        }
        QVERIFY(!key.isEmpty());

        for (const bool byKey : {false, true}) {
            QVERIFY(showActive(*form));
            area->setFocus();
            QString message;
            whenShown([&message](QWidget* dialog) {
                if (auto* box = qobject_cast<QMessageBox*>(dialog))
                    message = box->text();
            });
            if (byKey)
                QTest::keySequence(form->windowHandle(), key);
            else
                shown->trigger();
            QString got = message;
            if (form->shownRun().buildUpShow().running())
                got = "build-up shown";
            else if (helpOf(*form) != nullptr && helpOf(*form)->isVisible())
                got = "help shown";
            forgetWhenShown();
            QCOMPARE(got, outcome);
            form->shownRun().buildUpShow().stop();
            if (helpOf(*form) != nullptr)
                helpOf(*form)->close();
        }
    }

    // F1 or the menu entry: one help, which names every key, beside the
    // window, which goes on working; F1 there brings the same help back to
    // the front, and Escape or its button closes it.
    void help_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("F1") << false;
        QTest::newRow("Hilfe \u2026") << true;
    }

    void help()
    {
        QFETCH(bool, byMenu);
        // False where the menu has no such entry.
        const auto open = [&] {
            if (!byMenu) {
                QTest::keyClick(form->windowHandle(), Qt::Key_F1);
                return true;
            }
            QAction* entry = menuEntry(picture2(*form), "Hilfe \u2026");
            if (entry != nullptr)
                entry->trigger();
            return entry != nullptr;
        };
        QVERIFY(open());
        QTRY_VERIFY(!helpText(*form).isEmpty());
        QPointer<QDialog> dialog = helpOf(*form);
        QTRY_COMPARE(QApplication::activeWindow(), dialog.get());
        const QString text = helpText(*form);
        for (const char* key : {"Tab", "Shift+Tab", "Pfeiltasten", "Space", "Return", "Alt+E", "Ctrl+C", "Ctrl+S",
                 "Ctrl+P", "Ctrl+H", "Esc", "F11", "Menu", "Shift+F10", "F1", "F5", "Aufbau zeigen"})
            QVERIFY2(text.contains(key), key);
        // The window's captions, quoted where the text speaks of them.
        for (const char* quoted :
            {"Das obere Bild, \u201eDie Schwingungen\u201c,", "Das untere, \u201eDIE \u00dcBERLAGERUNG\u201c, zeigt",
                "dr\u00fccken Sie \u201eDarstellen\u201c", "wie \u201eExit\u201c",
                "Escape, jeder Klick ins Fenster, auch auf ein Bild, und ein Kontextmen\u00fc beenden es."})
            QVERIFY2(text.contains(QString::fromUtf8(quoted)), quoted);
        QVERIFY2(
            text.contains("Oberes Bild: Bild kopieren, Bild speichern unter \u2026, Drucken \u2026, Aufbau zeigen, "
                          "Aufbau anh\u00f6ren, Ton speichern unter \u2026, Hilfe \u2026\n"),
            qPrintable(text));
        // An entry's ellipsis ends its line, without a full stop after it.
        QVERIFY2(!text.contains("\u2026."), qPrintable(text));
        // What each way of taking a picture away gives.
        for (const char* takenAway : {"Kopieren legt das Bild als PNG und als SVG in die Zwischenablage",
                 "Speichern schreibt es als SVG, PDF, PNG oder JPEG (PNG und JPEG mit 300 dpi für Papier)",
                 "Drucken gibt es auf einem Drucker oder als PDF aus", "Ein Ton wird als WAV gespeichert."})
            QVERIFY2(text.contains(takenAway), takenAway);
        QVERIFY2(text.contains("Ctrl+C, Ctrl+S und Ctrl+P nehmen das Bild, das den Fokus hat"), qPrintable(text));
        // A screen reader reads each key with what it does as a line, and
        // nothing between them.
        const QStringList readAloud = helpReadAloud(*form).split(QRegularExpression("[\\n\u2029]"));
        for (const char* line :
            {"Tab oder Shift+Tab: Geht zum n\u00e4chsten oder vorigen Bedienelement: unteres Bild, "
             "\u201eDarstellen\u201c, \u201eExit\u201c, oberes Bild, die gew\u00e4hlte Anzahl der Terme.",
                "Ctrl+C: Bild kopieren", "F1: Hilfe \u2026", "F11: Vollbild ein oder aus"})
            QVERIFY2(readAloud.contains(QString(line)), line);
        QVERIFY(!helpReadAloud(*form).contains(QChar(0xfdd0)) && !helpReadAloud(*form).contains(QChar(0xfdd1)));
        // Each key, once, with what it does.
        QStringList keys;
        for (const QStringList& row : helpKeys(*form)) {
            QVERIFY2(!row[0].isEmpty() && !row[1].isEmpty(), qPrintable(row.join(" | ")));
            keys << row[0];
        }
        QCOMPARE(keys,
            QStringList({"Tab oder Shift+Tab", "Pfeiltasten", "Space oder Return", "Alt+E", "Menu oder Shift+F10",
                "Ctrl+C", "Ctrl+S", "Ctrl+P", "F5", "Ctrl+H", "Esc", "F1", "F11"}));

        // Back in the window, with the help open beside it. (Qt counts the
        // window active already while its help is, so showActive would do nothing.)
        form->windowHandle()->requestActivate();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        optionFor(*form, 4)->setChecked(true);
        QTest::mouseClick(command1(*form), Qt::LeftButton);
        QCOMPARE(picture1(*form)->area().image(), referencePictures(4).first);
        QTest::keyClick(form->windowHandle(), Qt::Key_F1);
        QTRY_COMPARE(QApplication::activeWindow(), dialog.get());
        QCOMPARE(form->findChildren<QDialog*>(), QList<QDialog*>{dialog.get()});

        // Closed, the help is hidden, not gone, so that a screen reader
        // asks after no object that is no more; it comes back the same.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
        QVERIFY(!dialog.isNull());
        QVERIFY(showActive(*form)); // as the window system gives it back
        QVERIFY(open());
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(form->findChildren<QDialog*>(), QList<QDialog*>{dialog.get()});
        auto* close = dialog->findChild<QPushButton*>();
        QCOMPARE(close->text(), "Schlie\u00dfen");
        close->click();
        QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
        QVERIFY(!dialog.isNull());
    }

    // F11 switches full screen on and off; Escape first stops what runs,
    // and leaves full screen when nothing does.
    void fullScreen()
    {
        QTest::keyClick(form->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(form->windowState() & Qt::WindowFullScreen);
        QTest::keyClick(form->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(!(form->windowState() & Qt::WindowFullScreen));

        QTest::keyClick(form->windowHandle(), Qt::Key_F11);
        QTest::keyClick(form->windowHandle(), Qt::Key_F5);
        QVERIFY(form->shownRun().buildUpShow().running());
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QVERIFY(!form->shownRun().buildUpShow().running());
        QVERIFY(form->windowState() & Qt::WindowFullScreen);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!(form->windowState() & Qt::WindowFullScreen));
    }

    // F5: the choices in their order, each drawn as "Darstellen"
    // draws it, one a second without sound, ending on "30 Terme".
    void buildUpShown()
    {
        recordShownSteps(*form, steps, this);
        QTest::keyClick(form->windowHandle(), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!form->shownRun().buildUpShow().running(), 20000);
        QCOMPARE(int(steps.size()), int(kTermCounts.size()));
        for (int k = 0; k < int(kTermCounts.size()); ++k) {
            const ShownStep& step = steps[std::size_t(k)];
            QCOMPARE(step.terms, kTermCounts[std::size_t(k)]);
            QCOMPARE(step.chosen, kTermCounts[std::size_t(k)]);
            QVERIFY(step.picturesOfTheStep);
            if (k == 0)
                continue;
            // A second for each picture; a busy machine may make it longer.
            const qint64 shownFor = step.atMilliseconds - steps[std::size_t(k - 1)].atMilliseconds;
            QVERIFY2(shownFor >= kSilentStepMilliseconds * 9 / 10 && shownFor <= kSilentStepMilliseconds * 5 / 2,
                qPrintable(QString("step %1 shown for %2 ms").arg(k).arg(shownFor)));
        }
        QCOMPARE(chosenTerms(*form), 30);
        QCOMPARE(picture1(*form)->area().image(), referencePictures(30).first);
        // No message about the sound that cannot be heard.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // What the user does ends the show at once, where it is.
    void buildUpStopped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("chosen"); // the terms of the option chosen afterwards
        QTest::newRow("Escape") << "Escape" << 1;
        QTest::newRow("click on another option") << "option" << 4;
        QTest::newRow("click on the option just chosen") << "option just chosen" << 1;
        QTest::newRow("Space on it") << "Space" << 1;
        QTest::newRow("arrow key in the options") << "arrow" << 2;
        QTest::newRow("click on Darstellen") << "Darstellen" << 1;
        for (const char* picture : {"Picture2", "Picture1"}) {
            for (const char* how : {"click on", "right click on", "Shift+F10 on"})
                QTest::addRow("%s %s", how, picture) << QString("%1 %2").arg(how, picture) << 1;
        }
        QTest::newRow("click on a heading") << "heading" << 1;
        QTest::newRow("window closed") << "close" << 1;
    }

    void buildUpStopped()
    {
        QFETCH(QString, how);
        QFETCH(int, chosen);
        recordShownSteps(*form, steps, this);
        QAction* entry = menuEntry(picture1(*form), "Aufbau zeigen");
        QVERIFY(entry);
        entry->trigger();
        // Stopped after the first step, with six still to come.
        QTRY_COMPARE(int(steps.size()), 1);
        if (how == "Escape") {
            QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        } else if (how == "option") {
            QTest::mouseClick(optionFor(*form, 4), Qt::LeftButton);
        } else if (how == "option just chosen") {
            QTest::mouseClick(optionFor(*form, 1), Qt::LeftButton);
        } else if (how == "Space") {
            optionFor(*form, 1)->setFocus();
            QTest::keyClick(form->windowHandle(), Qt::Key_Space);
        } else if (how == "arrow") {
            optionFor(*form, 1)->setFocus();
            QTest::keyClick(form->windowHandle(), Qt::Key_Down);
        } else if (how == "Darstellen") {
            QTest::mouseClick(command1(*form), Qt::LeftButton);
        } else if (how == "heading") {
            // Through the window, as the window system delivers a click.
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, label1(*form)->geometry().center());
        } else if (how.contains("Picture")) {
            PlotBox* picture = how.endsWith("Picture1") ? picture1(*form) : picture2(*form);
            const QPoint at = picture->geometry().center();
            bool menuShown = false;
            whenShown([&menuShown](QWidget* shown) { menuShown = qobject_cast<QMenu*>(shown) != nullptr; });
            if (how.startsWith("click")) {
                QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
                forgetWhenShown();
            } else if (how.startsWith("right click")) {
                QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
            } else {
                picture->setFocus();
                QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
            }
            QVERIFY(how.startsWith("click") || menuShown);
        } else {
            form->close();
        }
        QVERIFY(!form->shownRun().buildUpShow().running());
        QCOMPARE(chosenTerms(*form), chosen);
        // No step comes any more, not even when the next was due.
        QSignalSpy later(&form->shownRun().buildUpShow(), &BuildUpShow::stepShown);
        QVERIFY(!later.wait(kSilentStepMilliseconds * 3 / 2));
        QCOMPARE(int(steps.size()), 1);
        QCOMPARE(chosenTerms(*form), chosen);
    }
};

QTEST_MAIN(TestForm1Show)
#include "tst_form1_show.moc"
