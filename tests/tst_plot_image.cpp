#include "drawing_run.h"
#include "plot_box.h"
#include "plot_image.h"
#include "samples.h"
#include "series.h"
#include "test_support.h"

#include <QTest>

using namespace fourier;
using namespace testsupport;

namespace {

struct Pictures {
    PlotImage picture1;
    PlotImage picture2;
    Pictures()
    {
        prepare(picture1);
        prepare(picture2);
    }
    void run(int option) { drawingRun(only(option), picture1, picture2); }
};

} // namespace

class TestPlotImage : public QObject {
    Q_OBJECT

private slots:
    void mapping_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QPointF>("user");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("top left") << 1.0 << QPointF(-50, 50) << QPoint(0, 0);
        QTest::newRow("centre") << 1.0 << QPointF(0, 0) << QPoint(222, 86);
        QTest::newRow("left end of axis") << 1.0 << QPointF(-50, 0) << QPoint(0, 86);
        QTest::newRow("near bottom right") << 1.0 << QPointF(49.99, -49.99) << QPoint(444, 172);
        QTest::newRow("y grows upward") << 1.0 << QPointF(0, 25) << QPoint(222, 43);
        QTest::newRow("centre, dpr 2") << 2.0 << QPointF(0, 0) << QPoint(445, 173);
        QTest::newRow("near bottom right, dpr 2") << 2.0 << QPointF(49.99, -49.99) << QPoint(889, 345);
    }

    void mapping()
    {
        QFETCH(qreal, dpr);
        QFETCH(QPointF, user);
        QFETCH(QPoint, pixel);
        PlotImage area;
        prepare(area, dpr);
        QCOMPARE(area.image().size(), kSurface * dpr);
        QCOMPARE(area.pixelAt(float(user.x()), float(user.y())), pixel);
        area.PSet(float(user.x()), float(user.y()));
        QCOMPARE(area.image().pixel(pixel), kBlack);
        QCOMPARE(countPixels(area.image(), kBlack), 1);
    }

    // One device pixel thick and edge to edge, at any density.
    void axisLine_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("row");
        QTest::newRow("dpr 1") << 1.0 << 86;
        QTest::newRow("dpr 2") << 2.0 << 173;
    }

    void axisLine()
    {
        QFETCH(qreal, dpr);
        QFETCH(int, row);
        PlotImage area;
        prepare(area, dpr);
        area.Line(-50, 0, 50, 0, kDarkBlue);
        QCOMPARE(rowsHolding(area.image(), kBlue), QList<int>{row});
        QCOMPARE(countPixels(area.image(), kBlue), area.image().width());
        QCOMPARE(area.pen(), QPointF(50, 0));
    }

    void lineStartsAtThePen()
    {
        PlotImage area;
        prepare(area);
        area.PSet(-50, 0);
        QCOMPARE(area.pen(), QPointF(-50, 0));
        area.Line(-40, 20, kDarkBlue);
        QCOMPARE(area.pen(), QPointF(-40, 20));
        QCOMPARE(area.image().pixel(0, 86), kBlue);
        QCOMPARE(area.image().pixel(area.pixelAt(-40, 20)), kBlue);
        // One pixel per step along the longer axis, both ends included.
        const QPoint end = area.pixelAt(-40, 20);
        QCOMPARE(countPixels(area.image(), kBlue), std::max(end.x(), 86 - end.y()) + 1);
    }

    void clsWipesEverything()
    {
        Pictures p;
        p.run(6);
        p.picture1.Cls();
        QCOMPARE(countPixels(p.picture1.image(), kWhite), kSurface.width() * kSurface.height());
    }

    // Every sample point of both curves lands in its pixel; the pen dot is
    // at the left end of the axis; nothing but the three colours is drawn.
    void runRaster()
    {
        Pictures p;
        p.run(5);
        // The first sample shares its pixel with the pen dot, which is set last.
        const QPoint penDot(0, 86);
        auto drawn = [&](const PlotImage& area, double i, double y) {
            const QPoint pixel = area.pixelAt(float(i), float(y));
            return pixel == penDot || area.image().pixel(pixel) == kBlue;
        };
        forEachSample([&](double i) {
            QVERIFY(drawn(p.picture1, i, partialSum(15, i)));
            for (int c = 1; c <= kComponentCount; ++c)
                QVERIFY(drawn(p.picture2, i, component(c, i)));
        });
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
        Pictures once;
        once.run(3);
        Pictures twice;
        twice.run(3);
        twice.run(3);
        QCOMPARE(twice.picture1.image(), once.picture1.image());
        QCOMPARE(twice.picture2.image(), once.picture2.image());

        Pictures changed;
        changed.run(6);
        changed.run(3);
        QCOMPARE(changed.picture1.image(), once.picture1.image());
        QCOMPARE(changed.picture2.image(), once.picture2.image());
        QVERIFY(Pictures().picture1.image() != once.picture1.image());
    }

    void newDensityKeepsThePicture()
    {
        PlotImage area;
        prepare(area);
        area.Line(-50, 0, 50, 0, kDarkBlue);
        area.setSurface(kSurface, 2.0);
        QCOMPARE(area.image().size(), kSurface * 2);
        QCOMPARE(area.image().devicePixelRatio(), 2.0);
        QCOMPARE(rowsHolding(area.image(), kBlue), (QList<int>{172, 173}));
    }

    // The widget shows the kept picture, also on a repaint after the drawing.
    void boxShowsKeptPicture()
    {
        QWidget window;
        PlotBox box(&window);
        box.setGeometry(24, 24, 449, 177);
        QCOMPARE(box.contentsRect().size(), kSurface);
        box.area().Scale(-50, 50, 50, -50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        PlotImage reference;
        prepare(reference);
        drawingRun(only(5), box.area(), reference);
        box.update();
        box.repaint();
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The outermost ring of pixels may carry the focus line.
        const QRect kept = QRect(QPoint(0, 0), box.area().image().size()).adjusted(1, 1, -1, -1);
        const QImage inside = shown.copy(kept.translated(box.contentsRect().topLeft()));
        QCOMPARE(inside, box.area().image().copy(kept));
        QVERIFY(countPixels(inside, kBlue) > 500);
    }
};

QTEST_MAIN(TestPlotImage)
#include "tst_plot_image.moc"
