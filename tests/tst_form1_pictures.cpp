#include "descriptions.h"
#include "export_support.h"
#include "form_support.h"
#include "picture_files.h"
#include "plot_box.h"
#include "plot_menus.h"
#include "program.h"
#include "save_file.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

using namespace fourier;
using namespace testsupport;

namespace {

// The accessibility events sent while the handler is installed, and the
// sentences announced among them: from Qt 6.8 as announcements, before as
// notifications shown, whose text is their child's.
std::vector<std::pair<QObject*, QAccessible::Event>> accessibilityEvents;
QStringList announced;
void recordEvent(QAccessibleEvent* event)
{
    accessibilityEvents.emplace_back(event->object(), event->type());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        announced << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
    QAccessibleInterface* shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown->role() == QAccessible::Notification)
        announced << shown->child(0)->text(QAccessible::Name);
#endif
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

// The entries that take a picture away, as their menus and shortcuts name them.
const QString kSave = QStringLiteral("Bild speichern unter \u2026");
const QString kPrint = QStringLiteral("Drucken \u2026");
const QString kSaveSound = QStringLiteral("Ton speichern unter \u2026");

// The file a save or print dialog proposes.
QString proposedFile(QWidget* dialog)
{
    if (auto* files = qobject_cast<QFileDialog*>(dialog))
        return files->selectedFiles().value(0);
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    return field ? field->text() : QString();
}

// Gives a save or print dialog a file, as the user types it, and accepts it.
[[nodiscard]] bool acceptFile(QWidget* dialog, const QString& file)
{
    if (qobject_cast<QFileDialog*>(dialog) != nullptr) {
        if (!typeFileName(dialog, file))
            return false;
    } else if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
        field->setText(file);
    } else {
        return false;
    }
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}

// How many pixels a part of a rendering and a picture scaled to its size
// disagree on: ink in one, paper in the other.
int inkMisses(const QImage& rendering, const QImage& picture)
{
    const QImage scaled = picture.scaled(rendering.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int misses = 0;
    for (int y = 0; y < rendering.height(); ++y) {
        for (int x = 0; x < rendering.width(); ++x)
            misses += inked(rendering.pixel(x, y)) != inked(scaled.pixel(x, y));
    }
    return misses;
}

QString pdfInfo(const QString& file)
{
    return QString::fromUtf8(outputOf("pdfinfo", {file}));
}

// What a saved SVG or PDF file says: its title, and its lines of text from top to bottom.
struct Written {
    QString title;
    QStringList lines;
};

Written writtenIn(const QString& file)
{
    Written written;
    if (file.endsWith(".svg")) {
        QFile svg(file);
        if (!svg.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&svg);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("title"))
                written.title = xml.readElementText();
            else if (xml.name() == QLatin1String("text"))
                written.lines << xml.readElementText();
        }
        return written;
    }
    const QString info = QString::fromUtf8(runOnX("pdfinfo", {file}));
    written.title = QRegularExpression("^Title: +(.*)$", QRegularExpression::MultilineOption).match(info).captured(1);
    for (const QString& line : QString::fromUtf8(runOnX("pdftotext", {file, "-"})).split('\n')) {
        if (!line.trimmed().isEmpty() && line != "\f")
            written.lines << line;
    }
    return written;
}

} // namespace

class TestForm1Pictures : public QObject {
    Q_OBJECT

    const QTemporaryDir qtSettings;
    std::unique_ptr<Form1> form;

    PlotBox* box(int picture) const { return picture == 1 ? picture1(*form) : picture2(*form); }

    // Chooses an entry of a plot area's menu (picture 1 or 2), or presses
    // that entry's shortcut on the window (0: both pictures).
    [[nodiscard]] bool choose(int picture, const QString& entry)
    {
        if (picture != 0) {
            QAction* action = menuEntry(box(picture), entry);
            if (action != nullptr)
                action->trigger();
            return action != nullptr;
        }
        // Shortcuts reach the active window only, which a dialog just closed
        // may not have handed back yet.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        for (QAction* action : form->actions()) {
            if (action->text() == entry) {
                QTest::keySequence(form->windowHandle(), action->shortcut());
                return true;
            }
        }
        return false;
    }

    // The file the dialog of a menu entry proposes; the dialog is modal, so
    // it has come and gone when the entry returns.
    // (What the dialog sets is shared with it: where none came, the poll for
    // it outlives the call.)
    QString proposedBy(int picture, const QString& entry)
    {
        auto proposed = std::make_shared<QString>();
        whenShown([proposed](QWidget* shown) { *proposed = proposedFile(shown); });
        return choose(picture, entry) ? *proposed : QStringLiteral("no such entry");
    }

    // Takes a picture away into `file` through the dialog of a menu entry.
    [[nodiscard]] bool takeAwayInto(int picture, const QString& entry, const QString& file)
    {
        auto accepted = std::make_shared<bool>(false);
        whenShown([accepted, file](QWidget* shown) { *accepted = acceptFile(shown, file); });
        return choose(picture, entry) && *accepted;
    }

    // Prints a picture (0: both) through the print dialog into a PDF file, as
    // the user does; `spoil`, if any, runs once the dialog has taken the
    // file, before the printing begins. The message the print leaves, if any.
    QString printInto(int picture, const QString& file, const std::function<void()>& spoil = {})
    {
        auto message = std::make_shared<QString>();
        auto accepted = std::make_shared<bool>(false);
        whenShown([message, accepted, file, spoil](QWidget* dialog) {
            whenShown([message](QWidget* shown) {
                if (auto* box = qobject_cast<QMessageBox*>(shown))
                    *message = box->text();
            });
            *accepted = acceptFile(dialog, file);
            if (spoil)
                spoil();
        });
        const bool chosen = choose(picture, kPrint);
        // A message comes before the entry returns: none has come now.
        forgetWhenShown();
        return chosen && *accepted ? *message : QStringLiteral("no print dialog took the file");
    }

    // "Darstellen" with the option that sums `terms` terms.
    void darstellen(int terms)
    {
        QTest::mouseClick(optionFor(*form, terms), Qt::LeftButton);
        QTest::mouseClick(command1(*form), Qt::LeftButton);
    }

    // A run, and the axis back as after any repaint the window system asks
    // for: a menu or dialog closing over the window brings one.
    void darstellenAndRepaint(int terms)
    {
        darstellen(terms);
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
        return {chosenTerms(*form), picture1(*form)->area().image(), picture2(*form)->area().image(),
            picture1(*form)->area().pen(), picture2(*form)->area().pen(), form->shownRun().shown()};
    }

private slots:
    // As the program's start does.
    void initTestCase() { keepQtSettingsIn(qtSettings.path()); }

    void init()
    {
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        forgetWhenShown();
        QAccessible::installUpdateHandler(nullptr);
        accessibilityEvents.clear();
        announced.clear();
        form.reset();
    }

    void descriptions_data()
    {
        QTest::addColumn<int>("terms");
        QTest::newRow("2 terms") << 2;
        QTest::newRow("15 terms") << 15;
    }

    // What a screen reader gets for the plot areas: their headings as names,
    // and what they show as descriptions, before and after a run and when
    // the window system has the axis drawn again.
    void descriptions()
    {
        QFETCH(int, terms);
        QTRY_COMPARE(accessibleText(picture1(*form), QAccessible::Description), sumDescription({{}, true}));
        QCOMPARE(accessibleText(picture2(*form), QAccessible::Description), componentsDescription({}));
        QCOMPARE(accessibleText(picture2(*form), QAccessible::Description), "leer");

        darstellen(terms);
        QCOMPARE(accessibleText(picture2(*form), QAccessible::Description), componentsDescription(terms));
        QCOMPARE(accessibleText(picture1(*form), QAccessible::Description), sumDescription({terms, false}));

        exposeFromWindowSystem(*form);
        QCOMPARE(accessibleText(picture1(*form), QAccessible::Description), sumDescription({terms, true}));
        QCOMPARE(accessibleText(picture1(*form), QAccessible::Name), label3(*form)->text());
        QCOMPARE(accessibleText(picture2(*form), QAccessible::Name), label1(*form)->text());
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

        darstellen(15);
        QCOMPARE(changes(picture1(*form)), 1);
        QCOMPARE(changes(picture2(*form)), 1);
        QCOMPARE(
            announced, QStringList{"Dargestellt: Summe der ersten 15 Terme, n\u00E4hert eine Dreieckschwingung an."});
        exposeFromWindowSystem(*form);
        QCOMPARE(changes(picture1(*form)), 2);
        exposeFromWindowSystem(*form);
        command1(*form)->click();
        QCOMPARE(changes(picture1(*form)), 3);
        QCOMPARE(changes(picture2(*form)), 1);
        // Each run is announced, the same run again too: the pupil hears it was drawn.
        darstellen(1);
        QCOMPARE(announced,
            QStringList({"Dargestellt: Summe der ersten 15 Terme, n\u00E4hert eine Dreieckschwingung an.",
                "Dargestellt: Summe der ersten 15 Terme, n\u00E4hert eine Dreieckschwingung an.",
                "Dargestellt: nur der erste Term, eine reine Sinusschwingung."}));
    }

    // The tree a screen reader walks: the plot areas are pictures inside the
    // window, and the option buttons sit in one group, named, which takes
    // their place among the window's children.
    void accessibleTree()
    {
        for (PlotBox* area : {picture1(*form), picture2(*form)}) {
            QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(area);
            QCOMPARE(picture->role(), QAccessible::Graphic);
            QVERIFY(picture->state().focusable);
        }
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QList<QAccessibleInterface*> groups;
        for (int c = 0; c < window->childCount(); ++c) {
            QAccessibleInterface* child = window->child(c);
            QCOMPARE(window->indexOfChild(child), c);
            QCOMPARE(child->parent()->object(), form.get());
            QVERIFY2(child->role() != QAccessible::RadioButton, qPrintable(child->text(QAccessible::Name)));
            if (child->role() == QAccessible::Form)
                groups << child;
        }
        QCOMPARE(window->childCount(), 7); // two headings, two pictures, two buttons, the group
        QCOMPARE(groups.size(), 1);
        QAccessibleInterface* group = groups.front();
        QCOMPARE(group->text(QAccessible::Name), "Anzahl der Terme");
        const std::vector<QRadioButton*> buttons = options(*form);
        QCOMPARE(group->childCount(), int(buttons.size()));
        for (int o = 0; o < group->childCount(); ++o) {
            QAccessibleInterface* option = group->child(o);
            QCOMPARE(option->object(), buttons[std::size_t(o)]);
            QCOMPARE(option->role(), QAccessible::RadioButton);
            QCOMPARE(option->parent()->object(), group->object());
            QCOMPARE(group->indexOfChild(option), o);
            QCOMPARE(option->state().checked, buttons[std::size_t(o)]->isChecked());
            QVERIFY(group->rect().contains(option->rect()));
        }
        // Toggling through the screen reader chooses, as a click does.
        const int four = int(optionOf(4));
        group->child(four)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(optionFor(*form, 4)->isChecked());
        QVERIFY(group->child(four)->state().checked);
        QVERIFY(!group->child(0)->state().checked);
    }

    void optionDescriptions_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name"); // none: the caption
        for (const int terms : kTermCounts) {
            // The caption for 5 terms hides its formula from the class; so
            // does its description, and its name says which it is instead
            // of the caption's question marks.
            QTest::addRow("%d terms", terms) << terms
                                             << (terms == 5 ? "f\u00FCnfter Term, Formel nicht angegeben"
                                                            : choiceDescription(kChoices[optionOf(terms)]))
                                             << (terms == 5 ? "mit dem f\u00FCnften Term" : QString());
        }
    }

    void optionDescriptions()
    {
        QFETCH(int, terms);
        QFETCH(QString, description);
        QFETCH(QString, name);
        QRadioButton* option = optionFor(*form, terms);
        QCOMPARE(accessibleText(option, QAccessible::Description), description);
        QCOMPARE(accessibleText(option, QAccessible::Name), name.isEmpty() ? option->text() : name);
        QVERIFY(!accessibleText(option, QAccessible::Name).contains("?"));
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
        darstellenAndRepaint(4);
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
        const QString misfit = picturesMisfit(copied, {area->area().image()}, false);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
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
        darstellenAndRepaint(15);
        command1(*form)->setFocus();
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

        if (key == QKeySequence::Copy) {
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            const QList<QImage> kept{picture2(*form)->area().image(), picture1(*form)->area().image()};
            const QString pixelsMisfit = picturesMisfit(
                qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32), kept, false);
            QVERIFY2(pixelsMisfit.isEmpty(), qPrintable(pixelsMisfit));
            // The vector drawing, made anew from what the window shows, shows it.
            const QByteArray svg = copied->data("image/svg+xml");
            const QImage drawn = renderedSvg(svg, QSvgRenderer(svg).viewBoxF().size().toSize());
            const QString drawingMisfit = picturesMisfit(drawn, kept, true);
            QVERIFY2(drawingMisfit.isEmpty(), qPrintable(drawingMisfit));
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

    void suggestedNames_data()
    {
        QTest::addColumn<int>("terms"); // of the run shown; 0: none yet
        QTest::addColumn<int>("picture"); // the menu's plot area; 0: the window's shortcut
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("nothing yet, both") << 0 << 0 << kSave << "fourier-leer.svg";
        QTest::newRow("nothing yet, upper") << 0 << 2 << kSave << "fourier-leer-schwingungen.svg";
        QTest::newRow("nothing yet, lower") << 0 << 1 << kSave << "fourier-leer-ueberlagerung.svg";
        QTest::newRow("nothing yet, printed") << 0 << 0 << kPrint << "fourier-leer.pdf";
        QTest::newRow("1 term, both") << 1 << 0 << kSave << "fourier-1-term.svg";
        QTest::newRow("1 term, upper") << 1 << 2 << kSave << "fourier-1-term-schwingungen.svg";
        QTest::newRow("1 term, lower") << 1 << 1 << kSave << "fourier-1-term-ueberlagerung.svg";
        QTest::newRow("1 term, upper printed") << 1 << 2 << kPrint << "fourier-1-term-schwingungen.pdf";
        QTest::newRow("15 terms, both") << 15 << 0 << kSave << "fourier-15-terme.svg";
        QTest::newRow("15 terms, upper") << 15 << 2 << kSave << "fourier-15-terme-schwingungen.svg";
        QTest::newRow("15 terms, lower") << 15 << 1 << kSave << "fourier-15-terme-ueberlagerung.svg";
        QTest::newRow("15 terms, printed") << 15 << 0 << kPrint << "fourier-15-terme.pdf";
        QTest::newRow("15 terms, lower printed") << 15 << 1 << kPrint << "fourier-15-terme-ueberlagerung.pdf";
        QTest::newRow("15 terms, the sum's sound") << 15 << 1 << kSaveSound << "fourier-15-terme-ueberlagerung.wav";
        QTest::newRow("15 terms, the build-up") << 15 << 2 << kSaveSound << "fourier-aufbau.wav";
    }

    // Each picture, and each sound, is offered under a name of its own.
    void suggestedNames()
    {
        QFETCH(int, terms);
        QFETCH(int, picture);
        QFETCH(QString, entry);
        QFETCH(QString, proposed);
        if (terms > 0)
            darstellenAndRepaint(terms);
        QCOMPARE(QFileInfo(proposedBy(picture, entry)).fileName(), proposed);
    }

    void captions_data()
    {
        QTest::addColumn<int>("terms"); // of the run shown; 0: before any run
        QTest::addColumn<int>("picture"); // 0: both, by the window's shortcut
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines"); // top to bottom
        const QString upper = QStringLiteral("Die Schwingungen");
        const QString lower = QStringLiteral("DIE \u00DCBERLAGERUNG:");
        const QString notYet = QStringLiteral("noch nicht dargestellt");
        QTest::newRow("nothing yet, both") << 0 << 0 << notYet << QStringList{upper, notYet, lower, notYet};
        QTest::newRow("nothing yet, upper") << 0 << 2 << notYet << QStringList{upper, notYet};
        QTest::newRow("nothing yet, lower") << 0 << 1 << notYet << QStringList{lower, notYet};
        const QString oneComponent = QStringLiteral("nur die erste Teilschwingung");
        const QString oneTerm = QStringLiteral("nur der erste Term");
        QTest::newRow("1 term, both") << 1 << 0 << oneComponent + ", " + oneTerm
                                      << QStringList{upper, oneComponent, lower, oneTerm};
        QTest::newRow("1 term, upper") << 1 << 2 << oneComponent << QStringList{upper, oneComponent};
        QTest::newRow("1 term, lower") << 1 << 1 << oneTerm << QStringList{lower, oneTerm};
        const QString three = QStringLiteral("die ersten 3 Teilschwingungen");
        const QString sumOfThree = QStringLiteral("Summe der ersten 3 Terme");
        QTest::newRow("3 terms, both") << 3 << 0 << three + ", " + sumOfThree
                                       << QStringList{upper, three, lower, sumOfThree};
        QTest::newRow("3 terms, upper") << 3 << 2 << three << QStringList{upper, three};
        QTest::newRow("3 terms, lower") << 3 << 1 << sumOfThree << QStringList{lower, sumOfThree};
        const QString seven = QStringLiteral("die ersten 7 Teilschwingungen");
        const QString sumOf30 = QStringLiteral("Summe der ersten 30 Terme");
        QTest::newRow("30 terms, both") << 30 << 0 << seven + ", " + sumOf30
                                        << QStringList{upper, seven, lower, sumOf30};
        QTest::newRow("30 terms, upper") << 30 << 2 << seven << QStringList{upper, seven};
        QTest::newRow("30 terms, lower") << 30 << 1 << sumOf30 << QStringList{lower, sumOf30};
    }

    // Each picture saved says what it shows, in its line right below it and
    // in its title; the sheet of both says both, each line at its picture.
    void captions()
    {
        QFETCH(int, terms);
        QFETCH(int, picture);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        if (terms > 0)
            darstellenAndRepaint(terms);
        QTemporaryDir folder;
        for (const char* name : {"bild.svg", "bild.pdf"}) {
            const QString file = folder.filePath(name);
            QVERIFY(takeAwayInto(picture, kSave, file));
            const Written written = writtenIn(file);
            QCOMPARE(written.title, title);
            QCOMPARE(written.lines, lines);
        }
    }

    void printed_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("both") << 0 << "die ersten 7 Teilschwingungen, Summe der ersten 15 Terme"
                              << QStringList{"Die Schwingungen", "die ersten 7 Teilschwingungen",
                                     "DIE \u00DCBERLAGERUNG:", "Summe der ersten 15 Terme"};
        QTest::newRow("upper") << 2 << "die ersten 7 Teilschwingungen"
                               << QStringList{"Die Schwingungen", "die ersten 7 Teilschwingungen"};
    }

    // Printed to a file, the picture carries its lines and its title.
    void printed()
    {
        QFETCH(int, picture);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        darstellenAndRepaint(15);
        QTemporaryDir folder;
        const QString file = folder.filePath("gedruckt.pdf");
        QCOMPARE(printInto(picture, file), QString());
        QVERIFY(QFileInfo(file).size() > 0);
        const Written written = writtenIn(file);
        QCOMPARE(written.title, title);
        QCOMPARE(written.lines, lines);
    }

    // The dialogs open where the user last saved or printed to a file in
    // this run, else in the pictures folder, else at home.
    void folders()
    {
        QTemporaryDir home;
        const EnvironmentOverride homeHere("HOME", home.path().toLocal8Bit());
        const EnvironmentOverride noConfigHome("XDG_CONFIG_HOME", std::nullopt);
        darstellenAndRepaint(15);
        const auto folderOf = [this](int picture, const QString& entry) {
            return QFileInfo(proposedBy(picture, entry)).absolutePath();
        };

        QCOMPARE(folderOf(0, kSave), home.path());
        QVERIFY(QDir(home.path()).mkdir("Pictures"));
        QCOMPARE(folderOf(0, kSave), home.filePath("Pictures"));
        QCOMPARE(folderOf(0, kPrint), home.filePath("Pictures"));
        QCOMPARE(folderOf(1, kSaveSound), home.filePath("Pictures"));

        QVERIFY(QDir(home.path()).mkdir("anderswo"));
        QVERIFY(takeAwayInto(2, kSave, home.filePath("anderswo/bild.svg")));
        QVERIFY(QFileInfo(home.filePath("anderswo/bild.svg")).isFile());
        for (const auto& [picture, entry] : {std::pair(0, kSave), std::pair(1, kSave), std::pair(0, kPrint),
                 std::pair(1, kSaveSound), std::pair(2, kSaveSound)})
            QCOMPARE(folderOf(picture, entry), home.filePath("anderswo"));

        QVERIFY(QDir(home.path()).mkdir("drucke"));
        QCOMPARE(printInto(0, home.filePath("drucke/blatt.pdf")), QString());
        QVERIFY(QFileInfo(home.filePath("drucke/blatt.pdf")).size() > 0);
        QCOMPARE(folderOf(1, kSave), home.filePath("drucke"));

        // A folder gone since: the pictures folder again.
        QVERIFY(QDir(home.filePath("drucke")).removeRecursively());
        QCOMPARE(folderOf(0, kSave), home.filePath("Pictures"));
    }

    // A save that fails says why, in the program's language.
    void failedSave()
    {
        darstellenAndRepaint(15);
        QTemporaryDir folder;
        const QString file = folder.filePath("fehlt/bild.svg");
        auto message = std::make_shared<QString>();
        auto accepted = std::make_shared<bool>(false);
        whenShown([message, accepted, file](QWidget* dialog) {
            whenShown([message](QWidget* shown) {
                if (auto* box = qobject_cast<QMessageBox*>(shown))
                    *message = box->text();
            });
            *accepted = acceptFile(dialog, file);
        });
        QVERIFY(choose(1, kSave));
        QVERIFY(*accepted);
        QTRY_COMPARE(
            *message, QString("\u201E%1\u201C konnte nicht gespeichert werden:\nDen Ordner gibt es nicht.").arg(file));
        QVERIFY(!QFileInfo::exists(folder.filePath("fehlt")));
    }

    void takenAwaySheet_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how : {"saved as png", "saved as jpg", "saved as svg", "saved as pdf", "copied as an image",
                 "copied as svg", "printed"})
            QTest::newRow(how) << QString(how);
    }

    // However both pictures are taken away, a user finds the upper one under
    // its heading with the line saying what it shows right below it, then
    // the lower one likewise, all on the sheet; and the pictures are those
    // the screen shows: read back from the file or the clipboard, not from
    // the window.
    void takenAwaySheet()
    {
        QFETCH(QString, how);
        darstellenAndRepaint(15);
        command1(*form)->setFocus(); // no focus line over the pictures
        const QImage upper = shownOnScreen(picture2(*form));
        const QImage lower = shownOnScreen(picture1(*form));
        QTemporaryDir folder;
        QImage rendering;
        std::optional<QList<TextLine>> lines; // none for pixels alone
        enum { Pixels, Drawing, Scaled } kind = Drawing;
        double scale = 1; // pixels of a file of pixels to a pixel of the screen
        const auto readSvg = [&](const QByteArray& svg) {
            rendering = renderedSvg(svg, QSvgRenderer(svg).viewBoxF().size().toSize());
            lines = svgLines(svg);
        };
        if (how.startsWith("saved")) {
            const QString format = how.section(' ', 2);
            const QString file = folder.filePath("blatt." + format);
            QVERIFY(takeAwayInto(0, kSave, file));
            QFile saved(file);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            if (format == "png" || format == "jpg") {
                // Drawn anew for paper, at 300 dpi.
                rendering = QImage::fromData(saved.readAll());
                kind = Scaled;
                scale = 300.0 / 96.0;
            } else if (format == "svg") {
                readSvg(saved.readAll());
            } else {
                rendering = pdfPage(file, 96);
                lines = pdfLines(file, 96);
            }
        } else if (how.startsWith("copied")) {
            QVERIFY(choose(0, "Bild kopieren"));
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            QVERIFY(copied != nullptr);
            if (how.endsWith("image")) {
                rendering = qvariant_cast<QImage>(copied->imageData());
                kind = Pixels;
            } else {
                readSvg(copied->data("image/svg+xml"));
            }
        } else {
            const QString file = folder.filePath("gedruckt.pdf");
            QCOMPARE(printInto(0, file), QString());
            rendering = pdfPage(file, 96);
            lines = pdfLines(file, 96);
            kind = Scaled; // fitted to the page
        }
        QVERIFY(!rendering.isNull());
        rendering = rendering.convertToFormat(QImage::Format_RGB32);

        const QList<QRect> pictures = framedPictures(rendering);
        const QStringList expected = lines
            ? QStringList{"Die Schwingungen", "[picture]", "die ersten 7 Teilschwingungen",
                "DIE \u00DCBERLAGERUNG:", "[picture]", "Summe der ersten 15 Terme"}
            : QStringList{"[text]", "[picture]", "[text]", "[text]", "[picture]", "[text]"};
        QCOMPARE(sheetOrder(rendering, pictures, lines, scale), expected);
        if (kind != Scaled) {
            const QString misfit = picturesMisfit(rendering, {upper, lower}, kind == Drawing);
            QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
            return;
        }
        // Fitted to the page or drawn for paper, each is nearer to its own
        // picture than to the other.
        for (qsizetype k = 0; k < 2; ++k) {
            const QImage taken = rendering.copy(pictures[k]);
            QVERIFY(inkMisses(taken, k == 0 ? upper : lower) < inkMisses(taken, k == 0 ? lower : upper));
        }
    }

    // Printing to a file is saved as any file is, all or nothing: a print
    // that goes through leaves no message and a one-page PDF; one that
    // cannot be written says why, leaves nothing partial behind, and a file
    // it was to replace stays as it was.
    void printToFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("fileBefore");
        QTest::addColumn<QString>("cause"); // the message's second line; none where it prints
        QTest::newRow("printed") << "" << false << "";
        QTest::newRow("printed over a file") << "" << true << "";
        const QString full = QStringLiteral("Auf dem Datentr\u00E4ger ist kein Platz mehr frei.");
        QTest::newRow("disk full") << "full" << false << full;
        QTest::newRow("disk full, over a file") << "full" << true << full;
        const QString readOnly = QStringLiteral("Der Datentr\u00E4ger ist schreibgesch\u00FCtzt.");
        QTest::newRow("read-only") << "read-only" << false << readOnly;
        QTest::newRow("read-only, over a file") << "read-only" << true << readOnly;
        QTest::newRow("a folder of the name") << "folder" << false << "Unter diesem Namen gibt es schon einen Ordner.";
    }

    void printToFile()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, fileBefore);
        QFETCH(QString, cause);
        darstellenAndRepaint(15);
        const QTemporaryDir dir;
        const QString folder = dir.filePath("blaetter");
        QVERIFY(QDir().mkdir(folder));
        const bool ownTmpfs = obstacle == "full" || obstacle == "read-only";
        if (QString notMounted; ownTmpfs && !mountSmallTmpfs(folder, &notMounted))
            QSKIP(qPrintable("this case needs a small tmpfs of its own, but mounting one failed: " + notMounted));
        const auto unmount = qScopeGuard([&] {
            if (ownTmpfs)
                ::umount2(qPrintable(folder), MNT_DETACH);
        });
        const QString file = folder + "/gedruckt.pdf";
        const QByteArray old("%PDF-1.4 das Blatt von gestern");
        if (fileBefore) {
            QFile before(file);
            QVERIFY(before.open(QIODevice::WriteOnly) && before.write(old) == old.size());
        }
        // The printer gets the file's name from the dialog, and meets the obstacle after.
        const auto obstruct = [&] {
            if (obstacle == "full") {
                // All but a few blocks taken, too few for the page.
                QFile filler(folder + "/fuellung");
                if (filler.open(QIODevice::WriteOnly))
                    filler.write(QByteArray(kSmallTmpfsBytes - qsizetype(8) * 1024 - old.size(), 'x'));
            } else if (obstacle == "read-only") {
                ::mount(nullptr, qPrintable(folder), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
            } else if (obstacle == "folder") {
                QDir().mkdir(file);
            }
        };
        const QStringList expectedEntries = [&] {
            QStringList entries{"gedruckt.pdf"};
            if (obstacle == "full")
                entries << "fuellung";
            if (!fileBefore && !cause.isEmpty() && obstacle != "folder")
                entries.removeAll("gedruckt.pdf");
            entries.sort();
            return entries;
        }();

        const QString message = printInto(0, file, obstruct);

        const QString expected = cause.isEmpty()
            ? QString()
            : QString("\u201E%1\u201C konnte nicht gespeichert werden:\n%2").arg(file, cause);
        QCOMPARE(message, expected);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            expectedEntries);
        if (cause.isEmpty()) {
            QVERIFY(pdfInfo(file).contains(QRegularExpression("Pages: +1\n")));
        } else if (fileBefore) {
            QFile kept(file);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), old);
        }
    }

    // Another program gets PNG and SVG from the clipboard after Ctrl+C.
    void clipboardOverX()
    {
        if (!onXcb())
            QSKIP("needs the X server's clipboard");
        darstellen(15);
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();

        const QList<QByteArray> targets
            = runOnX("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"}).split('\n');
        QVERIFY(targets.contains("image/png"));
        QVERIFY(targets.contains("image/svg+xml"));
        const QImage png
            = QImage::fromData(runOnX("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
            qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(
            runOnX("xclip", {"-selection", "clipboard", "-t", "image/svg+xml", "-o"}), copied->data("image/svg+xml"));
        const QString misfit = picturesMisfit(png.convertToFormat(QImage::Format_RGB32),
            {picture2(*form)->area().image(), picture1(*form)->area().image()}, false);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }
};

QTEST_MAIN(TestForm1Pictures)
#include "tst_form1_pictures.moc"
