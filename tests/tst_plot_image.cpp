#include "drawing_run.h"
#include "plot_box.h"
#include "plot_image.h"
#include "samples.h"
#include "series.h"
#include "test_support.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>

using namespace fourier;
using namespace testsupport;

namespace {

// A plot box of the window's size in a window on the screen, beside a plot
// area off the screen for the drawing run's other picture.
struct BoxInWindow {
    QWidget window;
    PlotBox box{&window};
    PlotImage other;
    BoxInWindow()
    {
        box.setGeometry(24, 24, 449, 177);
        box.setFocusPolicy(Qt::NoFocus); // no focus line over the picture
        box.area().Scale(-50, 50, 50, -50);
        prepare(other);
    }

    // On the screen, its drawing surface the window's.
    [[nodiscard]] bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window) && box.contentsRect().size() == kSurface;
    }
};

// Notes the region of each paint event.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QList<QRect>& painted)
        : m_painted(painted)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

private:
    QList<QRect>& m_painted;
};

} // namespace

class TestPlotImage : public QObject {
    Q_OBJECT

private slots:
    // Where a user point lands, and the square of one logical pixel that a
    // point sets there: one device pixel at ratio 1, centred on the point above.
    void mapping_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QPointF>("user");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRect>("dot");
        QTest::newRow("top left") << 1.0 << QPointF(-50, 50) << QPoint(0, 0) << QRect(0, 0, 1, 1);
        QTest::newRow("centre") << 1.0 << QPointF(0, 0) << QPoint(222, 86) << QRect(222, 86, 1, 1);
        QTest::newRow("left end of axis") << 1.0 << QPointF(-50, 0) << QPoint(0, 86) << QRect(0, 86, 1, 1);
        QTest::newRow("near bottom right")
            << 1.0 << QPointF(49.99, -49.99) << QPoint(444, 172) << QRect(444, 172, 1, 1);
        QTest::newRow("y grows upward") << 1.0 << QPointF(0, 25) << QPoint(222, 43) << QRect(222, 43, 1, 1);
        QTest::newRow("centre, dpr 2") << 2.0 << QPointF(0, 0) << QPoint(445, 173) << QRect(444, 172, 2, 2);
        QTest::newRow("near bottom right, dpr 2")
            << 2.0 << QPointF(49.99, -49.99) << QPoint(889, 345) << QRect(889, 345, 1, 1); // clipped
        QTest::newRow("centre, dpr 1.5") << 1.5 << QPointF(0, 0) << QPoint(334, 130) << QRect(333, 129, 2, 2);
        QTest::newRow("left end of axis, dpr 3") << 3.0 << QPointF(-50, 0) << QPoint(0, 259) << QRect(0, 258, 2, 3);
    }

    void mapping()
    {
        QFETCH(qreal, dpr);
        QFETCH(QPointF, user);
        QFETCH(QPoint, pixel);
        QFETCH(QRect, dot);
        PlotImage area;
        prepare(area, dpr);
        QCOMPARE(area.image().size(), (QSizeF(kSurface) * dpr).toSize());
        QCOMPARE(area.pixelAt(float(user.x()), float(user.y())), pixel);
        area.PSet(float(user.x()), float(user.y()));
        QCOMPARE(countPixels(area.image(), kBlack), dot.width() * dot.height());
        QCOMPARE(countPixels(area.image().copy(dot), kBlack), dot.width() * dot.height());
    }

    // One logical pixel thick and edge to edge, at any density.
    void axisLine_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("dpr 1") << 1.0 << QList<int>{86};
        QTest::newRow("dpr 1.5") << 1.5 << QList<int>{129, 130};
        QTest::newRow("dpr 2") << 2.0 << QList<int>{172, 173};
    }

    void axisLine()
    {
        QFETCH(qreal, dpr);
        QFETCH(QList<int>, rows);
        PlotImage area;
        prepare(area, dpr);
        area.Line(-50, 0, 50, 0, kExpectedCurveColour);
        QCOMPARE(area.lineWidth(), rows.size());
        QCOMPARE(rowsHolding(area.image(), kBlue), rows);
        QCOMPARE(countPixels(area.image(), kBlue), area.image().width() * int(rows.size()));
        QCOMPARE(area.pen(), QPointF(50, 0));
    }

    // The rasteriser pinned pixel for pixel on a 6 x 6 area whose user units
    // are its pixels, y growing downward: '#' is a set pixel; rows not listed
    // are empty.
    void segments_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QLineF>("segment");
        QTest::addColumn<QStringList>("pixels");
        QTest::newRow("single point") << 1.0 << QLineF(2.5, 1.5, 2.5, 1.5) << QStringList{"......", "..#..."};
        QTest::newRow("shallow") << 1.0 << QLineF(0.5, 0.5, 5.5, 2.5) << QStringList{"##....", "..##..", "....##"};
        // Where the ideal line runs through the middle between two pixels,
        // the step falls as the line is walked from its start.
        QTest::newRow("shallow tie, rightward") << 1.0 << QLineF(0.5, 0.5, 4.5, 1.5) << QStringList{"##....", "..###."};
        QTest::newRow("shallow tie, leftward") << 1.0 << QLineF(4.5, 1.5, 0.5, 0.5) << QStringList{"###...", "...##."};
        QTest::newRow("steep tie, downward")
            << 1.0 << QLineF(0.5, 0.5, 1.5, 4.5) << QStringList{"#.....", "#.....", ".#....", ".#....", ".#...."};
        QTest::newRow("steep tie, upward")
            << 1.0 << QLineF(1.5, 4.5, 0.5, 0.5) << QStringList{"#.....", "#.....", "#.....", ".#....", ".#...."};
        QTest::newRow("diagonal") << 1.0 << QLineF(0.5, 0.5, 4.5, 4.5)
                                  << QStringList{"#.....", ".#....", "..#...", "...#..", "....#."};
        QTest::newRow("diagonal, up and right")
            << 1.0 << QLineF(0.5, 4.5, 4.5, 0.5) << QStringList{"....#.", "...#..", "..#...", ".#....", "#....."};
        QTest::newRow("point, dpr 2") << 2.0 << QLineF(1.5, 1.5, 1.5, 1.5)
                                      << QStringList{"............", "............", "..##........", "..##........"};
        QTest::newRow("shallow, dpr 2") << 2.0 << QLineF(0.5, 0.5, 2.5, 1.5)
                                        << QStringList{"##..........", "####........", ".#####......", "...###......"};
    }

    void segments()
    {
        QFETCH(qreal, dpr);
        QFETCH(QLineF, segment);
        QFETCH(QStringList, pixels);
        PlotImage area;
        area.setSurface(QSize(6, 6), dpr);
        area.Scale(0, 0, 6, 6);
        area.Line(
            float(segment.x1()), float(segment.y1()), float(segment.x2()), float(segment.y2()), kExpectedCurveColour);
        while (pixels.size() < area.image().height())
            pixels << QString(area.image().width(), '.');
        QStringList drawn;
        for (int y = 0; y < area.image().height(); ++y) {
            QString row;
            for (int x = 0; x < area.image().width(); ++x)
                row += area.image().pixel(x, y) == kBlue ? '#' : '.';
            drawn << row;
        }
        QCOMPARE(drawn, pixels);
    }

    void lineStartsAtThePen()
    {
        PlotImage area;
        prepare(area);
        area.PSet(-50, 0);
        QCOMPARE(area.pen(), QPointF(-50, 0));
        area.Line(-40, 20, kExpectedCurveColour);
        QCOMPARE(area.pen(), QPointF(-40, 20));
        QCOMPARE(area.image().pixel(0, 86), kBlue);
        QCOMPARE(area.image().pixel(area.pixelAt(-40, 20)), kBlue);
        // One pixel per step along the longer axis, both ends included.
        const QPoint end = area.pixelAt(-40, 20);
        QCOMPARE(countPixels(area.image(), kBlue), std::max(end.x(), 86 - end.y()) + 1);
    }

    void clsWipesEverything()
    {
        PreparedPictures p;
        p.darstellen(30);
        p.picture1.Cls();
        QCOMPARE(countPixels(p.picture1.image(), kWhite), kSurface.width() * kSurface.height());
    }

    // Every sample point of both curves lands in its pixel; the pen dot is
    // at the left end of the axis; nothing but the three colours is drawn.
    void runRaster()
    {
        PreparedPictures p;
        p.darstellen(15);
        // The first sample shares its pixel with the pen dot, which is set last.
        const QPoint penDot(0, 86);
        auto drawn = [&](const PlotImage& area, double i, double y) {
            const QPoint pixel = area.pixelAt(float(i), float(y));
            return pixel == penDot || area.image().pixel(pixel) == kBlue;
        };
        for (const double i : samplePositions()) {
            QVERIFY(drawn(p.picture1, i, partialSum(15, i)));
            for (int c = 1; c <= kComponentCount; ++c)
                QVERIFY(drawn(p.picture2, i, component(c, i)));
        }
        for (PlotImage* area : {&p.picture1, &p.picture2}) {
            const QImage& image = area->image();
            QCOMPARE(image.pixel(0, 86), kBlack);
            QCOMPARE(countPixels(image, kBlack), 1);
            QCOMPARE(countPixels(image, kWhite) + countPixels(image, kBlue) + 1, image.width() * image.height());
            QCOMPARE(area->pen(), QPointF(-50, 0));
        }
        // The sum peaks at 36.5 near x = -37.5 and 12.5: rows near the top quarter.
        const QPoint peak = p.picture1.pixelAt(float(samplePositions()[125]), float(36.51120140221053));
        QCOMPARE(peak, QPoint(55, 23));
    }

    void runsStartAfresh()
    {
        PreparedPictures once;
        once.darstellen(4);
        PreparedPictures twice;
        twice.darstellen(4);
        twice.darstellen(4);
        QCOMPARE(twice.picture1.image(), once.picture1.image());
        QCOMPARE(twice.picture2.image(), once.picture2.image());

        PreparedPictures changed;
        changed.darstellen(30);
        changed.darstellen(4);
        QCOMPARE(changed.picture1.image(), once.picture1.image());
        QCOMPARE(changed.picture2.image(), once.picture2.image());
        QVERIFY(PreparedPictures().picture1.image() != once.picture1.image());
    }

    void newDensityKeepsThePicture()
    {
        PlotImage area;
        prepare(area);
        area.Line(-50, 0, 50, 0, kExpectedCurveColour);
        area.setSurface(kSurface, 2.0);
        QCOMPARE(area.image().size(), kSurface * 2);
        QCOMPARE(area.image().devicePixelRatio(), 2.0);
        QCOMPARE(rowsHolding(area.image(), kBlue), (QList<int>{172, 173}));
    }

    // The widget shows the kept picture on the screen, also on a repaint
    // after the drawing.
    void boxShowsKeptPicture()
    {
        BoxInWindow shown;
        QVERIFY(shown.show());
        drawingRun(15, shown.box.area(), shown.other);
        shown.box.showChanges();
        QTRY_COMPARE(shownOnScreen(&shown.box), shown.box.area().image());
        shown.box.repaint();
        QCOMPARE(shownOnScreen(&shown.box), shown.box.area().image());
        QVERIFY(countPixels(shown.box.area().image(), kBlue) > 500);
    }

    // Drawing asks the screen to show what changed and nothing more: the
    // axis line drawn again over itself repaints nothing.
    void boxRepaintsOnlyTheChange()
    {
        BoxInWindow shown;
        QVERIFY(shown.show());
        QList<QRect> painted;
        PaintWatcher watcher(painted);
        shown.box.installEventFilter(&watcher);

        shown.box.area().Line(-50, 0, 50, 0, kExpectedCurveColour);
        shown.box.showChanges();
        QTRY_COMPARE(painted.size(), 1);
        const QPoint inside = shown.box.contentsRect().topLeft();
        QCOMPARE(painted.front(), QRect(inside + QPoint(0, 86), QSize(kSurface.width(), 1)));

        shown.box.area().Line(-50, 0, 50, 0, kExpectedCurveColour);
        shown.box.showChanges();
        QTest::qWait(50);
        QCOMPARE(painted.size(), 1);
    }

    // Moved to a screen of twice the density, the box keeps the picture it
    // shows (scaled) and draws the next one with lines of the new width.
    void boxFollowsItsScreensDensity()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto dense = std::find_if(
            screens.begin(), screens.end(), [](const QScreen* s) { return s->devicePixelRatio() == 2.0; });
        QVERIFY2(dense != screens.end(), "needs the screens of tests/two-screens.json, the second enlarged twice");
        BoxInWindow shown;
        QVERIFY(shown.show());
        QCOMPARE(shown.box.devicePixelRatioF(), 1.0);
        drawingRun(1, shown.box.area(), shown.other);
        shown.box.showChanges();
        const QImage before = shown.box.area().image();

        shown.window.move((*dense)->geometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(shown.window.screen(), *dense);
        QTRY_COMPARE(shown.window.devicePixelRatioF(), 2.0);
        QTRY_COMPARE(shown.box.area().image().devicePixelRatio(), 2.0);
        QImage scaled = before.scaled(before.size() * 2);
        scaled.setDevicePixelRatio(2.0);
        QCOMPARE(shown.box.area().image(), scaled);
        QCOMPARE(shown.box.area().lineWidth(), 2);

        drawingRun(1, shown.box.area(), shown.other);
        QCOMPARE(shown.box.area().image(), referencePictures(1, 2.0).first);
    }
};

QTEST_MAIN(TestPlotImage)
#include "tst_plot_image.moc"
