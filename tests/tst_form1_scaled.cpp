// The window made larger than its normal size: its whole content enlarged by
// one factor and centred, texts and frames at the new size, and the pictures
// drawn as Qt draws them at that scale.
#include "form_support.h"
#include "pictures.h"
#include "plot_menus.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

using namespace fourier;
using namespace testsupport;

namespace {

bool onXcb()
{
    return QGuiApplication::platformName() == "xcb";
}

// The room the style leaves for a control's text, and the text's size in it.
std::pair<QRect, QRect> textAndRoom(QWidget* control)
{
    const QFontMetrics metrics(control->font());
    const auto fit = [&metrics](const QRect& room, const QString& text) {
        return std::pair(
            metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text), room);
    };
    if (auto* label = qobject_cast<QLabel*>(control))
        return fit(label->contentsRect(), label->text());
    auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button);
    return fit(button->style()->subElementRect(
                   radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button),
        QString(button->text()).remove('&'));
}

} // namespace

class TestForm1Scaled : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    QTemporaryDir qtScaled;

    // The cases of twiceTheSize, as OPTION:AXIS.
    static QStringList twiceTheSizeCases() { return {"0:0", "2:1", "5:0", "6:1"}; }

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
        form->Command1->setFocus(); // no focus line over the pictures
    }

    void cleanup() { form.reset(); }

    // Twice the normal size shows, pixel for pixel, what the normal window
    // shows with QT_SCALE_FACTOR=2.
    void twiceTheSize_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("axis");
        for (const QString& row : twiceTheSizeCases()) {
            const int option = row.section(':', 0, 0).toInt();
            const bool axis = row.section(':', 1, 1) == "1";
            QTest::addRow("Option%d%s", option + 1, axis ? ", axis drawn again" : "") << option << axis;
        }
    }

    void twiceTheSize()
    {
        QFETCH(int, option);
        QFETCH(bool, axis);
        if (!onXcb())
            QSKIP("the offscreen platform reads nothing back under QT_SCALE_FACTOR");
        form->resize(1410, 952);
        QTRY_COMPARE(form->Picture1->geometry(), QRect(48, 480, 898, 354));
        QTest::qWait(100); // the window system's repaints after the resize
        QTest::mouseClick(form->Options[option], Qt::LeftButton);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        if (axis)
            exposeFromWindowSystem(*form);

        const auto qtScaledPicture = [&](int picture) {
            return QImage(
                qtScaled.filePath(QStringLiteral("%1-%2-picture%3.png").arg(option).arg(int(axis)).arg(picture)))
                .convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(qtScaledPicture(1).size(), QSize(890, 346));
        QTRY_COMPARE(shownOnScreen(form->Picture1), qtScaledPicture(1));
        QTRY_COMPARE(shownOnScreen(form->Picture2), qtScaledPicture(2));
        QCOMPARE(form->shown().axis, axis);
        // What is kept, and taken away, stays at the normal size.
        QCOMPARE(form->Picture2->area().image(), referencePictures(option).second);
    }

    // At a factor that is no whole number: every control's place from the
    // table enlarged and centred, its text at the enlarged size and room
    // for it, nothing outside the window.
    void otherFactors_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("fontPixels");
        const QSize wide(1000, 700); // 1.418: centred from top to bottom
        QTest::newRow("1000x700 Label1") << wide << "Label1" << QRect(23, 23, 228, 24) << 18;
        QTest::newRow("1000x700 Picture2") << wide << "Picture2" << QRect(34, 46, 637, 251) << 16;
        QTest::newRow("1000x700 Label3") << wide << "Label3" << QRect(23, 318, 319, 24) << 18;
        QTest::newRow("1000x700 Picture1") << wide << "Picture1" << QRect(34, 352, 637, 251) << 16;
        QTest::newRow("1000x700 Option1") << wide << "Option1" << QRect(715, 46, 262, 36) << 26;
        QTest::newRow("1000x700 Option3") << wide << "Option3" << QRect(715, 137, 274, 35) << 26;
        QTest::newRow("1000x700 Option5") << wide << "Option5" << QRect(715, 228, 274, 35) << 26;
        QTest::newRow("1000x700 Option7") << wide << "Option7" << QRect(715, 398, 274, 35) << 26;
        QTest::newRow("1000x700 Command1") << wide << "Command1" << QRect(715, 557, 262, 46) << 26;
        QTest::newRow("1000x700 Command3") << wide << "Command3" << QRect(919, 636, 70, 36) << 23;
        const QSize fullHd(1920, 1080); // 2.269: centred from left to right
        QTest::newRow("1920x1080 Label1") << fullHd << "Label1" << QRect(196, 18, 366, 39) << 29;
        QTest::newRow("1920x1080 Picture2") << fullHd << "Picture2" << QRect(214, 54, 1019, 402) << 25;
        QTest::newRow("1920x1080 Label3") << fullHd << "Label3" << QRect(196, 490, 511, 39) << 29;
        QTest::newRow("1920x1080 Picture1") << fullHd << "Picture1" << QRect(214, 545, 1019, 401) << 25;
        QTest::newRow("1920x1080 Option2") << fullHd << "Option2" << QRect(1304, 127, 419, 57) << 41;
        QTest::newRow("1920x1080 Option4") << fullHd << "Option4" << QRect(1304, 272, 419, 57) << 41;
        QTest::newRow("1920x1080 Option6") << fullHd << "Option6" << QRect(1304, 545, 419, 56) << 41;
        QTest::newRow("1920x1080 Command1") << fullHd << "Command1" << QRect(1304, 871, 419, 75) << 41;
        QTest::newRow("1920x1080 Command3") << fullHd << "Command3" << QRect(1630, 998, 111, 57) << 36;
    }

    void otherFactors()
    {
        QFETCH(QSize, client);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(int, fontPixels);
        form->resize(client);
        QTRY_COMPARE(form->size(), client);
        auto* widget = form->findChild<QWidget*>(control);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        QVERIFY(form->rect().contains(widget->geometry()));
        if (auto* box = qobject_cast<PlotBox*>(widget)) {
            // The frame grows with the rest; the picture fills what it leaves.
            const int frame = qRound(2 * form->layoutScale().factor);
            QCOMPARE(box->contentsRect(), box->rect().adjusted(frame, frame, -frame, -frame));
            QCOMPARE(box->shownArea().image().size(), box->contentsRect().size());
            return;
        }
        const auto [text, room] = textAndRoom(widget);
        QVERIFY2(room.contains(text),
            qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                           .arg(text.width())
                           .arg(text.height())
                           .arg(room.width())
                           .arg(room.height())));
        QVERIFY(widget->rect().contains(room));
    }

    // What is taken away is what the normal window gives, at any size.
    void takenAwayUnchanged()
    {
        form->Options[5]->setChecked(true);
        form->Command1->click();
        exposeFromWindowSystem(*form);
        const QImage normal = sheetImage(sheetOf(*form, {form->Picture2, form->Picture1}));
        form->resize(1920, 1080);
        QTRY_COMPARE(form->size(), QSize(1920, 1080));
        exposeFromWindowSystem(*form);
        QCOMPARE(sheetImage(sheetOf(*form, {form->Picture2, form->Picture1})), normal);
    }

    // Smaller than its normal size it cannot be made; back at it, it is
    // as it was.
    void normalSizeAgain()
    {
        form->resize(600, 400);
        QCOMPARE(form->size(), QSize(705, 476));
        form->resize(1200, 900);
        QTRY_VERIFY(form->Command3->geometry() != QRect(648, 440, 49, 25));
        form->resize(705, 476);
        QTRY_COMPARE(form->Command3->geometry(), QRect(648, 440, 49, 25));
        QCOMPARE(form->Command3->font().pixelSize(), 16);
        QCOMPARE(form->Picture1->contentsRect(), QRect(2, 2, 445, 173));
        form->Command1->click();
        QTRY_COMPARE(shownOnScreen(form->Picture2), referencePictures(0).second);
    }
};

QTEST_MAIN(TestForm1Scaled)
#include "tst_form1_scaled.moc"
