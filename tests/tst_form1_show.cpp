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
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>

using namespace fourier;
using namespace testsupport;

namespace {

// A step of the show as the window had it when it was drawn.
struct Step {
    int option;
    int checked;
    bool picturesOfTheOption;
    qint64 atMilliseconds;
};

int checkedOption(const Form1& form)
{
    return int(std::find_if(form.Options.begin(), form.Options.end(), [](auto* o) { return o->isChecked(); })
        - form.Options.begin());
}

// The help's table of keys: each row's keys and what they do.
QList<QStringList> helpKeys()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const QTextDocument* document = dialog->findChild<QTextBrowser*>()->document();
    QList<QStringList> rows;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextTable* table = QTextCursor(block).currentTable();
        if (table == nullptr)
            continue;
        for (int r = 0; r < table->rows(); ++r)
            rows << QStringList{table->cellAt(r, 0).firstCursorPosition().block().text(),
                table->cellAt(r, 1).firstCursorPosition().block().text()};
        break;
    }
    return rows;
}

QString helpText()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    auto* text = dialog ? dialog->findChild<QTextBrowser*>() : nullptr;
    return text ? text->toPlainText() : QString();
}

} // namespace

class TestForm1Show : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    QTemporaryDir nowhere;
    std::vector<Step> steps;
    QElapsedTimer clock;

    // Notes each step of the show as it is drawn.
    void recordSteps()
    {
        clock.start();
        connect(&form->buildUpShow(), &BuildUpShow::stepShown, this, [this](int option) {
            const auto [picture1, picture2] = referencePictures(option);
            steps.push_back({option, checkedOption(*form),
                form->Picture1->area().image() == picture1 && form->Picture2->area().image() == picture2,
                clock.elapsed()});
        });
    }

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

    // Each menu entry with a key shows it; the keys act on both pictures
    // also from a picture's own focus: a second binding in the menu would
    // have made Qt fire neither.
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
        PlotBox* area = picture == 1 ? form->Picture1 : form->Picture2;
        form->Command1->click();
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
        QCOMPARE(
            qvariant_cast<QImage>(copied->imageData()), sheetImage(sheetOf(*form, {form->Picture2, form->Picture1})));
    }

    // F1 or the menu entry: one help, which names every key, and Escape closes it.
    void help_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("F1") << false;
        QTest::newRow("Hilfe \u2026") << true;
    }

    void help()
    {
        QFETCH(bool, byMenu);
        const auto open = [&] {
            if (byMenu) {
                const QList<QAction*> entries = form->Picture2->actions();
                const auto entry = std::find_if(
                    entries.begin(), entries.end(), [](QAction* a) { return a->text() == "Hilfe \u2026"; });
                QVERIFY(entry != entries.end());
                (*entry)->trigger();
            } else {
                QTest::keyClick(form->windowHandle(), Qt::Key_F1);
            }
        };
        open();
        QTRY_VERIFY(!helpText().isEmpty());
        auto* dialog = QApplication::activeModalWidget();
        const QString text = helpText();
        for (const char* key : {"Tab", "Shift+Tab", "Pfeiltasten", "Space", "Return", "Alt+E", "Ctrl+C", "Ctrl+S",
                 "Ctrl+P", "Ctrl+H", "Esc", "F11", "Menu", "Shift+F10", "F1", "F5", "Aufbau zeigen", "Die Schwingungen",
                 "DIE \u00dcBERLAGERUNG"})
            QVERIFY2(text.contains(key), key);
        QVERIFY2(
            text.contains("Oberes Bild: Bild kopieren, Bild speichern unter \u2026, Drucken \u2026, Aufbau zeigen, "
                          "Aufbau anh\u00f6ren, Ton speichern unter \u2026, Hilfe \u2026."),
            qPrintable(text));
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->findChild<QTextBrowser*>())->text(QAccessible::Name),
            "Hilfe");
        // Each key, once, with what it does.
        QStringList keys;
        for (const QStringList& row : helpKeys()) {
            QVERIFY2(!row[0].isEmpty() && !row[1].isEmpty(), qPrintable(row.join(" | ")));
            keys << row[0];
        }
        QCOMPARE(keys,
            QStringList({"Tab oder Shift+Tab", "Pfeiltasten", "Space oder Return", "Alt+E", "Menu oder Shift+F10",
                "Ctrl+C", "Ctrl+S", "Ctrl+P", "F5", "Ctrl+H", "Esc", "F1", "F11"}));

        form->showHelp();
        QCOMPARE(form->findChildren<QDialog*>().size(), 1);

        QPointer<QWidget> closing = dialog;
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(closing.isNull());
        QVERIFY(showActive(*form)); // as the window system gives it back
        open();
        QTRY_VERIFY(!helpText().isEmpty());
        auto* close = QApplication::activeModalWidget()->findChild<QPushButton*>();
        QCOMPARE(close->text(), "Schlie\u00dfen");
        closing = QApplication::activeModalWidget();
        close->click();
        QTRY_VERIFY(closing.isNull());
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
        QVERIFY(form->buildUpShow().running());
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QVERIFY(!form->buildUpShow().running());
        QVERIFY(form->windowState() & Qt::WindowFullScreen);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!(form->windowState() & Qt::WindowFullScreen));
    }

    // F5: the seven options in their order, each drawn as "Darstellen"
    // draws it, one a second without sound, ending on "30 Terme".
    void buildUpShown()
    {
        recordSteps();
        QTest::keyClick(form->windowHandle(), Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!form->buildUpShow().running(), 10000);
        QCOMPARE(int(steps.size()), kOptionCount);
        for (int k = 0; k < kOptionCount; ++k) {
            const Step& step = steps[std::size_t(k)];
            QCOMPARE(step.option, k);
            QCOMPARE(step.checked, k);
            QVERIFY(step.picturesOfTheOption);
            // One a second, give or take a busy machine.
            QVERIFY2(std::abs(step.atMilliseconds - qint64(1000) * k) < 400,
                qPrintable(QString("step %1 at %2 ms").arg(k).arg(step.atMilliseconds)));
        }
        QCOMPARE(checkedOption(*form), kOptionCount - 1);
        QCOMPARE(form->Picture1->area().image(), referencePictures(kOptionCount - 1).first);
        // No message about the sound that cannot be heard.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // What the user does ends the show at once, where it is.
    void buildUpStopped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("click on an option") << "option";
        QTest::newRow("arrow key in the options") << "arrow";
        QTest::newRow("click on Darstellen") << "Darstellen";
        QTest::newRow("window closed") << "close";
    }

    void buildUpStopped()
    {
        QFETCH(QString, how);
        recordSteps();
        const auto menu = form->Picture1->actions();
        const auto entry
            = std::find_if(menu.begin(), menu.end(), [](QAction* a) { return a->text() == "Aufbau zeigen"; });
        QVERIFY(entry != menu.end());
        (*entry)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(int(steps.size()), 3, 5000);
        if (how == "Escape") {
            QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        } else if (how == "option") {
            QTest::mouseClick(form->Options[0], Qt::LeftButton);
        } else if (how == "arrow") {
            form->Options[2]->setFocus();
            QTest::keyClick(form->windowHandle(), Qt::Key_Up);
        } else if (how == "Darstellen") {
            QTest::mouseClick(form->Command1, Qt::LeftButton);
        } else {
            form->close();
        }
        QVERIFY(!form->buildUpShow().running());
        const int chosen = checkedOption(*form);
        QTest::qWait(1500);
        QCOMPARE(int(steps.size()), 3);
        QCOMPARE(checkedOption(*form), chosen);
        QCOMPARE(chosen, how == "option" ? 0 : how == "arrow" ? 1 : 2);
    }
};

QTEST_MAIN(TestForm1Show)
#include "tst_form1_show.moc"
