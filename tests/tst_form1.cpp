#include "form_support.h"
#include "plot_box.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace fourier;
using namespace testsupport;

namespace {

const int kAxisRow = 86;

bool axisShown(const PlotBox* box)
{
    const QImage& image = box->area().image();
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, kAxisRow) != kBlue)
            return false;
    }
    return true;
}

// Runs the application's event loop, as the program does, until the program
// is told to end, or gives up.
int exitCodeAfter(const std::function<void()>& action)
{
    QTimer::singleShot(0, action);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-99); });
    giveUp.start(5000);
    return QCoreApplication::exec();
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

private slots:
    void init()
    {
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
    }

    void cleanup() { form.reset(); }

    void layout_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("Label1") << "Die Schwingungen" << QRect(16, 8, 161, 17) << 13;
        QTest::newRow("Picture2") << "" << QRect(24, 24, 449, 177) << 11;
        QTest::newRow("Label3") << "DIE \u00DCBERLAGERUNG:" << QRect(16, 216, 225, 17) << 13;
        QTest::newRow("Picture1") << "" << QRect(24, 240, 449, 177) << 11;
        QTest::newRow("Option1") << "nur  sin(x)" << QRect(504, 24, 185, 25) << 18;
        QTest::newRow("Option2") << "mit   - (1/3)\u00B2 sin(3x)" << QRect(504, 56, 185, 25) << 18;
        QTest::newRow("Option3") << "mit     (1/5)\u00B2 sin(5x)" << QRect(504, 88, 193, 25) << 18;
        QTest::newRow("Option4") << "mit   - (1/7)\u00B2 sin(7x)" << QRect(504, 120, 185, 25) << 18;
        QTest::newRow("Option5") << "mit     ????" << QRect(504, 152, 193, 25) << 18;
        QTest::newRow("Option6") << "15 Terme" << QRect(504, 240, 185, 25) << 18;
        QTest::newRow("Option7") << "30 Terme" << QRect(504, 272, 193, 25) << 18;
        QTest::newRow("Command1") << "Darstellen" << QRect(504, 384, 185, 33) << 18;
        QTest::newRow("Command3") << "&Exit" << QRect(648, 440, 49, 25) << 16;
    }

    // Place, text and font of each control, and that its caption is shown
    // whole: the room the style leaves for the text holds it.
    void layout()
    {
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(int, fontPixels);
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->font().pixelSize(), fontPixels);

        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(button->text(), caption);
            // The puzzle's question marks stay on screen; a screen reader
            // names the option by its place instead.
            QCOMPARE(accessibleText(control, QAccessible::Name),
                name == "Option5" ? QString("mit dem f\u00FCnften Term") : QString(caption).remove('&'));
        } else {
            QVERIFY(qobject_cast<PlotBox*>(control));
            QCOMPARE(accessibleText(control, QAccessible::Name),
                name == "Picture1" ? "DIE \u00DCBERLAGERUNG:" : "Die Schwingungen");
            return;
        }
        const auto [room, text] = captionSpace(control);
        QVERIFY2(room.contains(text),
            qPrintable(QString("%1 needs %2x%3, has %4x%5")
                           .arg(name)
                           .arg(text.width())
                           .arg(text.height())
                           .arg(room.width())
                           .arg(room.height())));
        QVERIFY(control->rect().contains(room));
    }

    void window()
    {
        QCOMPARE(form->size(), QSize(705, 476));
        QVERIFY(form->windowTitle().startsWith("Satz von Fourier    "));
        QVERIFY(form->windowTitle().size() > QString("Satz von Fourier    ").size());
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->windowIcon().availableSizes().size(), 2); // 32 x 32 twice, 16 x 16
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(16, 16)));
        // Resized, the layout fills the window, enlarged as far as it fits
        // (here 1.26 times) and centred; it cannot be made smaller.
        form->resize(900, 600);
        QCOMPARE(command3(*form)->geometry(), QRect(822, 555, 62, 31));
        form->resize(500, 300);
        QCOMPARE(form->size(), QSize(705, 476));
        QCOMPARE(command3(*form)->geometry(), QRect(648, 440, 49, 25));
    }

    void buttons()
    {
        QCOMPARE(command3(*form)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
        QVERIFY(command1(*form)->shortcut().isEmpty());
        for (QPushButton* button : {command1(*form), command3(*form)})
            QVERIFY(!button->isDefault() && !button->autoDefault());
    }

    void optionGroup()
    {
        QCOMPARE(chosenTerms(*form), 1);
        QCOMPARE(checkedCount(*form), 1);
        const QImage before = picture1(*form)->area().image();
        for (const int terms : {3, 30, 5, 1}) {
            QTest::mouseClick(optionFor(*form, terms), Qt::LeftButton);
            QCOMPARE(chosenTerms(*form), terms);
            QCOMPARE(checkedCount(*form), 1);
        }
        // Choosing only chooses: nothing is drawn until "Darstellen".
        QCOMPARE(picture1(*form)->area().image(), before);
    }

    void loadSetsTheCoordinates()
    {
        for (const PlotBox* box : {picture1(*form), picture2(*form)}) {
            QCOMPARE(box->area().pixelAt(-50, 50), QPoint(0, 0));
            QCOMPARE(box->area().pixelAt(0, 0), QPoint(222, kAxisRow));
            QCOMPARE(box->area().pixelAt(49.99f, -49.99f), QPoint(444, 172));
        }
    }

    // The axis line comes with each repaint the window system asks for, not
    // with the toolkit's own repaints of single controls.
    void paintDrawsTheAxis()
    {
        QTRY_VERIFY(axisShown(picture1(*form)));
        QVERIFY(!axisShown(picture2(*form)));

        QTest::mouseClick(optionFor(*form, 2), Qt::LeftButton);
        QTest::mouseClick(command1(*form), Qt::LeftButton);
        QVERIFY(!axisShown(picture1(*form)));

        form->repaint();
        QTest::mouseMove(command1(*form));
        QTest::mouseClick(optionFor(*form, 3), Qt::LeftButton);
        picture2(*form)->setFocus();
        QApplication::processEvents();
        QVERIFY(!axisShown(picture1(*form)));

        exposeFromWindowSystem(*form);
        QVERIFY(axisShown(picture1(*form)));
        // The curves are still there too.
        QCOMPARE(picture2(*form)->area().image(), referencePictures(2).second);

        command1(*form)->click();
        form->hide();
        form->show();
        QTRY_VERIFY(axisShown(picture1(*form)));
    }

    // On a real X server: a window that covered the plot areas goes away.
    void uncoveringRepaints()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs a window system that reports uncovered windows");
        command1(*form)->click();
        QVERIFY(!axisShown(picture1(*form)));
        QWidget cover;
        cover.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        cover.setGeometry(QRect(form->mapToGlobal(QPoint(0, 0)), form->size()));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTest::qWait(50);
        cover.hide();
        QTRY_VERIFY(axisShown(picture1(*form)));
        QCOMPARE(picture2(*form)->area().image(), referencePictures(1).second);
    }

    void darstellen_data()
    {
        QTest::addColumn<int>("terms");
        for (const int terms : kTermCounts)
            QTest::addRow("%d terms", terms) << terms;
    }

    void darstellen()
    {
        QFETCH(int, terms);
        QTest::mouseClick(optionFor(*form, terms), Qt::LeftButton);
        QTest::mouseClick(command1(*form), Qt::LeftButton);
        const auto [sum, components] = referencePictures(terms);
        QCOMPARE(picture1(*form)->area().image(), sum);
        QCOMPARE(picture2(*form)->area().image(), components);
        // And that is what reaches the screen.
        QTRY_COMPARE(shownOnScreen(picture1(*form)), sum);
        QTRY_COMPARE(shownOnScreen(picture2(*form)), components);
    }

    // Return and Enter press the focused button, as Space does; elsewhere
    // they do nothing, as neither button is a default button.
    void keysOnTheFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed"); // the button pressed, if any
        for (const QString button : {"Command1", "Command3"}) {
            QTest::addRow("Return on %s", qPrintable(button)) << button << int(Qt::Key_Return) << 0 << button;
            QTest::addRow("keypad Enter on %s", qPrintable(button))
                << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << button;
            QTest::addRow("Space on %s", qPrintable(button)) << button << int(Qt::Key_Space) << 0 << button;
        }
        QTest::newRow("Ctrl+Return on Command1") << "Command1" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "";
        QTest::newRow("Return on Picture1") << "Picture1" << int(Qt::Key_Return) << 0 << "";
        QTest::newRow("Return on Option3") << "Option3" << int(Qt::Key_Return) << 0 << "";
        QTest::newRow("keypad Enter on Option3") << "Option3" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "";
    }

    void keysOnTheFocus()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        constexpr int kChosenTerms = 3;
        optionFor(*form, kChosenTerms)->setChecked(true);
        auto* target = form->findChild<QWidget*>(focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        const QImage before = picture1(*form)->area().image();
        QSignalSpy darstellen(command1(*form), &QPushButton::clicked);
        QSignalSpy exit(command3(*form), &QPushButton::clicked);

        QTest::keyClick(form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(darstellen.count(), int(pressed == "Command1"));
        QCOMPARE(exit.count(), int(pressed == "Command3"));
        const QImage expected = pressed == "Command1" ? referencePictures(kChosenTerms).first : before;
        QCOMPARE(picture1(*form)->area().image(), expected);
        command1(*form)->setFocus(); // no focus line over the picture
        QTRY_COMPARE(shownOnScreen(picture1(*form)), expected);
        QVERIFY(!command1(*form)->isDefault() && !command3(*form)->isDefault());
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("chosen"); // the terms of the option chosen
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("1 term chosen") << 1 << QStringList{"Command1", "Command3", "Picture2", "Option1", "Picture1"};
        QTest::newRow("15 terms chosen") << 15
                                         << QStringList{"Command1", "Command3", "Picture2", "Option6", "Picture1"};
    }

    void focusOrder()
    {
        QFETCH(int, chosen);
        QFETCH(QStringList, stops);
        QCOMPARE(QApplication::focusWidget(), picture1(*form));
        optionFor(*form, chosen)->setChecked(true);
        for (const QString& stop : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), stop);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.at(stops.size() - 2));
    }

    void plotAreaShowsFocus()
    {
        auto innerCorner = [](PlotBox* box) { return box->grab().toImage().pixel(box->contentsRect().topLeft()); };
        const QRgb highlight = form->palette().color(QPalette::Highlight).rgb();
        QCOMPARE(innerCorner(picture1(*form)), highlight);
        QCOMPARE(innerCorner(picture2(*form)), qRgb(255, 255, 255));
        picture2(*form)->setFocus();
        QCOMPARE(innerCorner(picture1(*form)), qRgb(255, 255, 255));
        QCOMPARE(innerCorner(picture2(*form)), highlight);
    }

    // Within the group the arrow keys move the choice in the options' order,
    // wrapping around, as in any option group.
    void arrowKeysChoose_data()
    {
        QTest::addColumn<int>("from"); // the terms of the options
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("right past a wider option") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("right from a wider option") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("down across the gap") << 5 << int(Qt::Key_Down) << 15;
        QTest::newRow("up") << 15 << int(Qt::Key_Up) << 5;
        QTest::newRow("left") << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("down wraps") << 30 << int(Qt::Key_Down) << 1;
        QTest::newRow("up wraps") << 1 << int(Qt::Key_Up) << 30;
    }

    void arrowKeysChoose()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        optionFor(*form, from)->setChecked(true);
        optionFor(*form, from)->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key(key));
        QCOMPARE(chosenTerms(*form), to);
        QCOMPARE(QApplication::focusWidget(), optionFor(*form, to));
        QCOMPARE(checkedCount(*form), 1);
    }

    void exitEnds_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("click on Exit") << 0;
        QTest::newRow("Alt+E") << 1;
        QTest::newRow("closing the window") << 2;
        QTest::newRow("Return on Exit") << 3;
        QTest::newRow("keypad Enter on Exit") << 4;
    }

    void exitEnds()
    {
        QFETCH(int, how);
        const int code = exitCodeAfter([this, how] {
            switch (how) {
            case 0:
                QTest::mouseClick(command3(*form), Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
                break;
            case 3:
            case 4:
                command3(*form)->setFocus();
                QTest::keyClick(form->windowHandle(), how == 3 ? Qt::Key_Return : Qt::Key_Enter,
                    how == 3 ? Qt::NoModifier : Qt::KeypadModifier);
                break;
            default:
                form->close();
                break;
            }
        });
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
