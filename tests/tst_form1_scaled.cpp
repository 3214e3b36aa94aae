// The window made larger than its normal size: its whole content enlarged by
// one factor and centred, texts and frames at the new size, and the pictures
// drawn as Qt draws them at that scale.
#include "form_support.h"
#include "pictures.h"
#include "plot_menus.h"
#include "program_language.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace fourier;
using namespace testsupport;

namespace {

bool onXcb()
{
    return QGuiApplication::platformName() == "xcb";
}

// Notes whether the window system has exposed a window since the watch began.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QWindow* window) { window->installEventFilter(this); }
    bool exposed = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        exposed = exposed || event->type() == QEvent::Expose;
        return false;
    }
};

// What the window opens, as read from the widgets: a picture's menu, a
// message over the window, and the help.
// How far Qt may place a dialog off the centre of its window, for a frame
// it cannot see without a window manager.
constexpr int kUnseenFrame = 11;

struct Popups {
    int menuTextHeight = 0;
    int menuItemHeight = 0;
    bool menuAsTheApplication = false; // its font and style the application's
    int messageFontPixels = 0;
    int helpFontPixels = 0;
    QRect help; // on the screen, with its frame
    QWindow* helpTransientParent = nullptr;
};

int fontPixels(const QWidget* widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

// Opens each in turn, as the user does, and closes it again.
Popups popupsOf(Form1& form)
{
    Popups popups;
    picture1(form)->setFocus();
    whenShown([&popups](QWidget* shown) {
        if (auto* menu = qobject_cast<QMenu*>(shown)) {
            popups.menuTextHeight = QFontMetrics(menu->font()).height();
            popups.menuItemHeight = menu->actionGeometry(menu->actions().first()).height();
            popups.menuAsTheApplication
                = menu->font() == QApplication::font(menu) && menu->style() == QApplication::style();
        }
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    if (!QTest::qWaitFor([&] { return popups.menuItemHeight > 0; }) || !showActive(form))
        return {};

    // Before any run there is no sum to hear, which a message says.
    whenShown([&popups](QWidget* shown) {
        if (auto* message = qobject_cast<QMessageBox*>(shown))
            popups.messageFontPixels = fontPixels(message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_H, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return popups.messageFontPixels > 0; }) || !showActive(form))
        return {};

    QTest::keyClick(form.windowHandle(), Qt::Key_F1);
    auto* help = form.findChild<QDialog*>();
    if (help == nullptr || !QTest::qWaitForWindowExposed(help))
        return {};
    popups.helpFontPixels = fontPixels(help->findChild<QTextBrowser*>());
    popups.help = help->frameGeometry();
    popups.helpTransientParent = help->windowHandle()->transientParent();
    help->close();
    return showActive(form) ? popups : Popups{};
}

} // namespace

class TestForm1Scaled : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    QTemporaryDir qtScaled;

    // The cases of twiceTheSize, as TERMS:AXIS.
    static QStringList twiceTheSizeCases() { return {"1:0", "3:1", "15:0", "30:1"}; }

private slots:
    // What the normal window shows under QT_SCALE_FACTOR=2 in each case,
    // read back from the screen by scaled_reference before any window of
    // the test's own is there to be covered and drawn again.
    void initTestCase()
    {
        if (!onXcb())
            return;
        QProcess reference;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        reference.setProcessEnvironment(environment);
        reference.start(QStringLiteral(SCALED_REFERENCE), QStringList{qtScaled.path()} + twiceTheSizeCases());
        QVERIFY(reference.waitForFinished(30000));
        QVERIFY2(reference.exitCode() == 0, reference.readAllStandardError().constData());
    }

    void init()
    {
        form = std::make_unique<Form1>();
        QVERIFY(showActive(*form));
        command1(*form)->setFocus(); // no focus line over the pictures
    }

    void cleanup() { form.reset(); }

    // Twice the normal size shows, pixel for pixel, what the normal window
    // shows with QT_SCALE_FACTOR=2.
    void twiceTheSize_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<bool>("axis");
        for (const QString& row : twiceTheSizeCases()) {
            const int terms = row.section(':', 0, 0).toInt();
            const bool axis = row.section(':', 1, 1) == "1";
            QTest::addRow("%d terms%s", terms, axis ? ", axis drawn again" : "") << terms << axis;
        }
    }

    void twiceTheSize()
    {
        QFETCH(int, terms);
        QFETCH(bool, axis);
        if (!onXcb())
            QSKIP("the offscreen platform reads nothing back under QT_SCALE_FACTOR");
        const ExposeWatch watch(form->windowHandle());
        form->resize(1410, 952);
        QTRY_COMPARE(picture1(*form)->geometry(), QRect(48, 480, 898, 354));
        // The window system exposes what the resize uncovered, which draws
        // the axis: before the run, not after it.
        QTRY_VERIFY(watch.exposed);
        QTest::mouseClick(optionFor(*form, terms), Qt::LeftButton);
        QTest::mouseClick(command1(*form), Qt::LeftButton);
        if (axis)
            exposeFromWindowSystem(*form);

        const auto qtScaledPicture = [&](int picture) {
            return QImage(
                qtScaled.filePath(QStringLiteral("%1-%2-picture%3.png").arg(terms).arg(int(axis)).arg(picture)))
                .convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(qtScaledPicture(1).size(), QSize(890, 346));
        QTRY_COMPARE(shownOnScreen(picture1(*form)), qtScaledPicture(1));
        QTRY_COMPARE(shownOnScreen(picture2(*form)), qtScaledPicture(2));
        QCOMPARE(form->shownRun().shown().axis, axis);
        // What is kept, and taken away, stays at the normal size.
        QCOMPARE(picture2(*form)->area().image(), referencePictures(terms).second);
    }

    // At a factor that is no whole number: every control's place from the
    // table enlarged and centred, its text and a picture box's frame at the
    // enlarged size, nothing outside the window.
    void otherFactors_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<int>("frame"); // of a picture box (2 at the normal size); 0 for the others
        const QSize wide(1000, 700); // 1.418: centred from top to bottom
        QTest::newRow("1000x700 Label1") << wide << "Label1" << QRect(23, 23, 228, 24) << 18 << 0;
        QTest::newRow("1000x700 Picture2") << wide << "Picture2" << QRect(34, 46, 637, 251) << 16 << 3;
        QTest::newRow("1000x700 Label3") << wide << "Label3" << QRect(23, 318, 319, 24) << 18 << 0;
        QTest::newRow("1000x700 Picture1") << wide << "Picture1" << QRect(34, 352, 637, 251) << 16 << 3;
        QTest::newRow("1000x700 Option1") << wide << "Option1" << QRect(715, 46, 262, 36) << 26 << 0;
        QTest::newRow("1000x700 Option3") << wide << "Option3" << QRect(715, 137, 274, 35) << 26 << 0;
        QTest::newRow("1000x700 Option5") << wide << "Option5" << QRect(715, 228, 274, 35) << 26 << 0;
        QTest::newRow("1000x700 Option7") << wide << "Option7" << QRect(715, 398, 274, 35) << 26 << 0;
        QTest::newRow("1000x700 Command1") << wide << "Command1" << QRect(715, 557, 262, 46) << 26 << 0;
        QTest::newRow("1000x700 Command3") << wide << "Command3" << QRect(919, 636, 70, 36) << 23 << 0;
        const QSize fullHd(1920, 1080); // 2.269: centred from left to right
        QTest::newRow("1920x1080 Label1") << fullHd << "Label1" << QRect(196, 18, 366, 39) << 29 << 0;
        QTest::newRow("1920x1080 Picture2") << fullHd << "Picture2" << QRect(214, 54, 1019, 402) << 25 << 5;
        QTest::newRow("1920x1080 Label3") << fullHd << "Label3" << QRect(196, 490, 511, 39) << 29 << 0;
        QTest::newRow("1920x1080 Picture1") << fullHd << "Picture1" << QRect(214, 545, 1019, 401) << 25 << 5;
        QTest::newRow("1920x1080 Option2") << fullHd << "Option2" << QRect(1304, 127, 419, 57) << 41 << 0;
        QTest::newRow("1920x1080 Option4") << fullHd << "Option4" << QRect(1304, 272, 419, 57) << 41 << 0;
        QTest::newRow("1920x1080 Option6") << fullHd << "Option6" << QRect(1304, 545, 419, 56) << 41 << 0;
        QTest::newRow("1920x1080 Command1") << fullHd << "Command1" << QRect(1304, 871, 419, 75) << 41 << 0;
        QTest::newRow("1920x1080 Command3") << fullHd << "Command3" << QRect(1630, 998, 111, 57) << 36 << 0;
    }

    void otherFactors()
    {
        QFETCH(QSize, client);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(int, fontPixels);
        QFETCH(int, frame);
        form->resize(client);
        QTRY_COMPARE(form->size(), client);
        auto* widget = form->findChild<QWidget*>(control);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        QVERIFY(form->rect().contains(widget->geometry()));
        if (auto* box = qobject_cast<PlotBox*>(widget)) {
            // The frame grows with the rest; the picture fills what it leaves.
            QCOMPARE(box->contentsRect(), box->rect().adjusted(frame, frame, -frame, -frame));
            QCOMPARE(box->shownArea().image().size(), box->contentsRect().size());
        }
    }

    // Every caption of every language the program speaks is shown whole,
    // with room for it, at factors that are no whole number.
    void captionsFitEnlarged_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("control");
        const QStringList languages = ProgramLanguage::spoken();
        QVERIFY(languages.contains("de") && languages.contains("en"));
        const QStringList controls = captionedControls(Form1());
        for (const QString& language : languages) {
            for (const QSize client : {QSize(1000, 700), QSize(1920, 1080)}) {
                for (const QString& control : controls) {
                    QTest::addRow(
                        "%s %dx%d %s", qPrintable(language), client.width(), client.height(), qPrintable(control))
                        << language << client << control;
                }
            }
        }
    }

    void captionsFitEnlarged()
    {
        QFETCH(QString, language);
        QFETCH(QSize, client);
        QFETCH(QString, control);
        const QLocale numbers;
        const auto restore = qScopeGuard([numbers] { QLocale::setDefault(numbers); });
        const ProgramLanguage spoken(language);
        spoken.install(*QCoreApplication::instance());
        Form1 window;
        QVERIFY(showActive(window));
        window.resize(client);
        QTRY_COMPARE(window.size(), client);
        const QString misfit = captionMisfit(window.findChild<QWidget*>(control));
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }

    // Enlarged before it is first shown, the window keeps its pictures, and
    // gives them away, at the normal size all the same.
    void enlargedBeforeShown()
    {
        Form1 enlarged;
        enlarged.resize(1410, 952);
        QVERIFY(showActive(enlarged));
        QCOMPARE(enlarged.layoutScale().factor, 2.0);
        for (Form1* window : {form.get(), &enlarged}) {
            optionFor(*window, 5)->setChecked(true);
            command1(*window)->click();
            exposeFromWindowSystem(*window);
        }
        for (const auto& [box, normal] :
            {std::pair(picture1(enlarged), picture1(*form)), {picture2(enlarged), picture2(*form)}}) {
            QCOMPARE(box->area().image().size(), QSize(445, 173));
            QCOMPARE(box->area().image(), normal->area().image());
        }
        QCOMPARE(sheetImage(enlarged.shownRun().sheet(PictureContent::Both)),
            sheetImage(form->shownRun().sheet(PictureContent::Both)));
    }

    // What is taken away is what the normal window gives, at any size.
    void takenAwayUnchanged()
    {
        optionFor(*form, 15)->setChecked(true);
        command1(*form)->click();
        exposeFromWindowSystem(*form);
        const QImage normal = sheetImage(form->shownRun().sheet(PictureContent::Both));
        form->resize(1920, 1080);
        QTRY_COMPARE(form->size(), QSize(1920, 1080));
        exposeFromWindowSystem(*form);
        QCOMPARE(sheetImage(form->shownRun().sheet(PictureContent::Both)), normal);
    }

    // The menus, the messages and the help grow with the content: at twice
    // the size their texts and the menu's items are twice as high, and the
    // help, larger within the screen, opens centred over the window; at the
    // normal size they are as the application shows them.
    void popupsEnlarged()
    {
        const Popups normal = popupsOf(*form);
        QVERIFY(normal.menuItemHeight > 0);
        QVERIFY(normal.menuAsTheApplication);
        QCOMPARE(normal.messageFontPixels, QFontInfo(QApplication::font("QMessageBox")).pixelSize());
        QCOMPARE(normal.helpFontPixels, QFontInfo(QApplication::font("QTextBrowser")).pixelSize());
        QCOMPARE(normal.help.size() - form->frameGeometry().size() + form->size(), QSize(620, 560));
        QCOMPARE(normal.helpTransientParent, form->windowHandle());
        QVERIFY2(std::abs(normal.help.center().x() - form->frameGeometry().center().x()) <= kUnseenFrame,
            qPrintable(QString("help at %1, window at %2")
                           .arg(normal.help.center().x())
                           .arg(form->frameGeometry().center().x())));

        form->resize(1410, 952);
        QTRY_COMPARE(form->layoutScale().factor, 2.0);
        const Popups twice = popupsOf(*form);
        QVERIFY(twice.menuItemHeight > 0);
        QVERIFY(!twice.menuAsTheApplication);
        QVERIFY2(std::abs(twice.menuTextHeight - 2 * normal.menuTextHeight) <= 1,
            qPrintable(QString("%1 px, normally %2").arg(twice.menuTextHeight).arg(normal.menuTextHeight)));
        QVERIFY2(std::abs(twice.menuItemHeight - 2 * normal.menuItemHeight) <= 2,
            qPrintable(QString("%1 px, normally %2").arg(twice.menuItemHeight).arg(normal.menuItemHeight)));
        QCOMPARE(twice.messageFontPixels, 2 * normal.messageFontPixels);
        QCOMPARE(twice.helpFontPixels, 2 * normal.helpFontPixels);
        const QRect screen = form->screen()->availableGeometry();
        QCOMPARE(twice.help.size() - form->frameGeometry().size() + form->size(),
            QSize(1240, 1120).boundedTo(screen.size() * 9 / 10));
        // The offscreen screen is smaller than the window enlarged.
        if (onXcb()) {
            QVERIFY(screen.contains(twice.help));
            QVERIFY2(std::abs(twice.help.center().x() - form->frameGeometry().center().x()) <= kUnseenFrame,
                qPrintable(QString("help at %1, window at %2")
                               .arg(twice.help.center().x())
                               .arg(form->frameGeometry().center().x())));
        }
    }

    // Smaller than its normal size it cannot be made; back at it, it is
    // as it was.
    void normalSizeAgain()
    {
        form->resize(600, 400);
        QCOMPARE(form->size(), QSize(705, 476));
        form->resize(1200, 900);
        QTRY_VERIFY(command3(*form)->geometry() != QRect(648, 440, 49, 25));
        form->resize(705, 476);
        QTRY_COMPARE(command3(*form)->geometry(), QRect(648, 440, 49, 25));
        QCOMPARE(command3(*form)->font().pixelSize(), 16);
        QCOMPARE(picture1(*form)->contentsRect(), QRect(2, 2, 445, 173));
        command1(*form)->click();
        QTRY_COMPARE(shownOnScreen(picture2(*form)), referencePictures(1).second);
    }
};

QTEST_MAIN(TestForm1Scaled)
#include "tst_form1_scaled.moc"
