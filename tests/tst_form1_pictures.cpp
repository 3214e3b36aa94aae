#include "descriptions.h"
#include "export_support.h"
#include "form_support.h"
#include "pictures.h"
#include "plot_box.h"
#include "plot_menus.h"

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace fourier;
using namespace testsupport;

namespace {

QString accessibleText(QWidget* control, QAccessible::Text which)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(which) : QString();
}

QString said(const std::string& text)
{
    return QString::fromStdString(text);
}

// The accessibility events sent while the handler is installed.
std::vector<std::pair<QObject*, QAccessible::Event>> accessibilityEvents;
void recordEvent(QAccessibleEvent* event)
{
    accessibilityEvents.emplace_back(event->object(), event->type());
}

bool onXcb()
{
    return QGuiApplication::platformName() == "xcb";
}

// Runs a program that talks to the X server, serving the clipboard meanwhile.
QByteArray runOnX(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
        return {};
    return process.readAllStandardOutput();
}

} // namespace

class TestForm1Pictures : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    PlotBox* box(int picture) const { return picture == 1 ? form->Picture1 : form->Picture2; }

    void darstellen(int option)
    {
        QTest::mouseClick(form->Options[option], Qt::LeftButton);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }

    // A run, and the axis back as after any repaint the window system asks
    // for: a menu or dialog closing over the window brings one.
    void darstellenAndRepaint(int option)
    {
        darstellen(option);
        exposeFromWindowSystem(*form);
    }

    // What the window shows, to see that taking it away changes nothing.
    struct State {
        int checked;
        QImage picture1, picture2;
        QPointF pen1, pen2;
        Shown shown;
        bool operator==(const State&) const = default;
    };
    State state() const
    {
        const auto checked
            = std::find_if(form->Options.begin(), form->Options.end(), [](auto* o) { return o->isChecked(); });
        return {int(checked - form->Options.begin()), form->Picture1->area().image(), form->Picture2->area().image(),
            form->Picture1->area().pen(), form->Picture2->area().pen(), form->shown()};
    }

private slots:
    void init()
    {
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        accessibilityEvents.clear();
        form.reset();
    }

    void descriptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("Option2") << 1;
        QTest::newRow("Option6") << 5;
    }

    // What a screen reader gets for the plot areas: their headings as names,
    // and what they show as descriptions, before and after a run and when
    // the window system has the axis drawn again.
    void descriptions()
    {
        QFETCH(int, option);
        QTRY_COMPARE(accessibleText(form->Picture1, QAccessible::Description), said(sumDescription({{}, true})));
        QCOMPARE(accessibleText(form->Picture2, QAccessible::Description), said(componentsDescription({})));
        QCOMPARE(accessibleText(form->Picture2, QAccessible::Description), "leer");

        darstellen(option);
        QCOMPARE(accessibleText(form->Picture2, QAccessible::Description), said(componentsDescription(only(option))));
        QCOMPARE(accessibleText(form->Picture1, QAccessible::Description), said(sumDescription({only(option), false})));

        exposeFromWindowSystem(*form);
        QCOMPARE(accessibleText(form->Picture1, QAccessible::Description), said(sumDescription({only(option), true})));
        QCOMPARE(accessibleText(form->Picture1, QAccessible::Name), form->Label3->text());
        QCOMPARE(accessibleText(form->Picture2, QAccessible::Name), form->Label1->text());
    }

    // A screen reader hears of each change, once, and of nothing else.
    void descriptionEvents()
    {
        if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
            QSKIP("needs an accessibility bus (tests/a11y_bus.sh)");
        QTRY_VERIFY(QAccessible::isActive());
        exposeFromWindowSystem(*form);
        QAccessible::installUpdateHandler(recordEvent);
        const auto changes = [](QObject* control) {
            return std::count(accessibilityEvents.begin(), accessibilityEvents.end(),
                std::pair<QObject*, QAccessible::Event>(control, QAccessible::DescriptionChanged));
        };

        darstellen(5);
        QCOMPARE(changes(form->Picture1), 1);
        QCOMPARE(changes(form->Picture2), 1);
        exposeFromWindowSystem(*form);
        QCOMPARE(changes(form->Picture1), 2);
        exposeFromWindowSystem(*form);
        form->Command1->click();
        QCOMPARE(changes(form->Picture1), 3);
        QCOMPARE(changes(form->Picture2), 1);
    }

    void optionDescriptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("description");
        for (int o = 0; o < kOptionCount; ++o) {
            // The fifth caption hides its formula from the class; so does its description.
            QTest::addRow("Option%d", o + 1)
                << o << (o == 4 ? "f\u00FCnfter Term, Formel nicht angegeben" : said(optionDescription(o, true)));
        }
    }

    void optionDescriptions()
    {
        QFETCH(int, option);
        QFETCH(QString, description);
        QCOMPARE(accessibleText(form->Options[option], QAccessible::Description), description);
        QCOMPARE(accessibleText(form->Options[option], QAccessible::Name), form->Options[option]->text());
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("menu"); // a separator shows as ""
        const QStringList pictures{
            "Bild kopieren", "Bild speichern unter \u2026", "Drucken \u2026", "", "Aufbau zeigen"};
        const QStringList upper
            = pictures + QStringList{"Aufbau anh\u00f6ren", "Ton speichern unter \u2026", "", "Hilfe \u2026"};
        const QStringList lower = pictures
            + QStringList{
                "Summe anh\u00f6ren", "Aufbau anh\u00f6ren", "Ton speichern unter \u2026", "", "Hilfe \u2026"};
        for (int picture : {2, 1}) {
            for (const char* how : {"right click", "Shift+F10", "Menu key"})
                QTest::addRow("Picture%d, %s", picture, how)
                    << picture << QString(how) << (picture == 2 ? upper : lower);
        }
    }

    // The menu opens on the plot area and its first entry copies that area alone.
    void contextMenu()
    {
        QFETCH(int, picture);
        QFETCH(QString, how);
        QFETCH(QStringList, menu);
        if (how == "Menu key" && !onXcb())
            QSKIP("the window system turns the Menu key into a menu request");
        darstellenAndRepaint(3);
        PlotBox* area = box(picture);
        area->setFocus();
        const State before = state();

        QStringList entries;
        QRect menuAt;
        whenShown([&](QWidget* shown) {
            if (auto* menu = qobject_cast<QMenu*>(shown)) {
                for (QAction* action : menu->actions())
                    entries << action->text();
                menuAt = menu->geometry();
                menu->actions().first()->trigger();
            }
        });
        const QPoint inside = area->contentsRect().center();
        if (how == "right click" && onXcb())
            runOnX("xdotool",
                {"mousemove", "--window", QString::number(form->winId()),
                    QString::number(area->mapTo(form.get(), inside).x()),
                    QString::number(area->mapTo(form.get(), inside).y()), "click", "3"});
        else if (how == "right click")
            QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, area->mapTo(form.get(), inside));
        else if (how == "Shift+F10")
            QTest::keyClick(form->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        else
            runOnX("xdotool", {"key", "Menu"});
        QTRY_VERIFY(!entries.isEmpty());

        QCOMPARE(entries, menu);
        QVERIFY(menuAt.intersects(QRect(area->mapToGlobal(QPoint()), area->size())));
        const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
        QCOMPARE(copied, sheetImage(sheetOf(*form, {area})));
        QVERIFY(state() == before);
    }

    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence::StandardKey>("key");
        QTest::newRow("Copy") << QKeySequence::Copy;
        QTest::newRow("Save") << QKeySequence::Save;
        QTest::newRow("Print") << QKeySequence::Print;
    }

    // The standard shortcuts take both pictures, from wherever the focus is,
    // and leave the window as it was.
    void shortcuts()
    {
        QFETCH(QKeySequence::StandardKey, key);
        darstellenAndRepaint(5);
        form->Command1->setFocus();
        const State before = state();
        const QString settings
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QtProject.conf";
        const QDateTime settingsBefore = QFileInfo(settings).lastModified();

        QString dialog;
        QString fileName;
        QStringList filters;
        whenShown([&](QWidget* shown) {
            dialog = shown->metaObject()->className();
            if (auto* files = qobject_cast<QFileDialog*>(shown)) {
                fileName = QFileInfo(files->selectedFiles().value(0)).fileName();
                filters = files->nameFilters();
            }
        });
        const QKeyCombination pressed = QKeySequence(key)[0];
        QTest::keyClick(form->windowHandle(), pressed.key(), pressed.keyboardModifiers());

        const Sheet both = sheetOf(*form, {form->Picture2, form->Picture1});
        if (key == QKeySequence::Copy) {
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            QCOMPARE(qvariant_cast<QImage>(copied->imageData()), sheetImage(both));
            QCOMPARE(copied->data("image/svg+xml"), pictureBytes(both, PictureFormat::Svg));
            // The vector drawing, made anew from what the window shows, shows it.
            const SheetLayout layout = layOut(both);
            const QImage drawn = renderedSvg(copied->data("image/svg+xml"), layout.size.toSize());
            QVERIFY(sameDrawing(form->Picture2->area().image(), drawn, layout.pictures[0].topLeft().toPoint()));
            QVERIFY(sameDrawing(form->Picture1->area().image(), drawn, layout.pictures[1].topLeft().toPoint()));
        } else if (key == QKeySequence::Save) {
            QTRY_COMPARE(dialog, "QFileDialog");
            QCOMPARE(fileName, "fourier-15-terme.svg");
            QStringList offered;
            for (const FileType& type : kPictureFileTypes)
                offered << type.filter;
            QCOMPARE(filters, offered);
            // The file dialog's history stays in this run.
            QCOMPARE(QFileInfo(settings).lastModified(), settingsBefore);
        } else {
            QTRY_COMPARE(dialog, "QPrintDialog");
        }
        QVERIFY(state() == before);
    }

    // Another program gets PNG and SVG from the clipboard after Ctrl+C.
    void clipboardOverX()
    {
        if (!onXcb())
            QSKIP("needs the X server's clipboard");
        darstellen(5);
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        const Sheet both = sheetOf(*form, {form->Picture2, form->Picture1});

        const QList<QByteArray> targets
            = runOnX("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"}).split('\n');
        QVERIFY(targets.contains("image/png"));
        QVERIFY(targets.contains("image/svg+xml"));
        const QImage png
            = QImage::fromData(runOnX("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), sheetImage(both));
        QCOMPARE(runOnX("xclip", {"-selection", "clipboard", "-t", "image/svg+xml", "-o"}),
            pictureBytes(both, PictureFormat::Svg));
    }
};

QTEST_MAIN(TestForm1Pictures)
#include "tst_form1_pictures.moc"
