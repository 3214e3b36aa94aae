#include "drawing_run.h"
#include "recording_area.h"
#include "samples.h"
#include "series.h"
#include "test_support.h"

#include <QTest>

#include <algorithm>

using namespace fourier;
using testsupport::kExpectedCurveColour;

namespace {

constexpr int kPicture1 = 1;
constexpr int kPicture2 = 2;

// The upper picture shows at most this many components.
constexpr int kMostComponents = 7;

// What "Darstellen" asks of the areas with the option that sums `terms` terms.
std::vector<PlotOp> record(int terms)
{
    std::vector<PlotOp> log;
    RecordingArea picture1(kPicture1, log);
    RecordingArea picture2(kPicture2, log);
    drawingRun(terms, picture1, picture2);
    return log;
}

PlotOp penReset(int area)
{
    return {area, PlotOp::PSet, -50.0f, 0.0f};
}

PlotOp lineTo(int area, double i, double y)
{
    return {area, PlotOp::LineTo, 0, 0, float(i), float(y), kExpectedCurveColour};
}

std::vector<PlotOp> lineOps(const std::vector<PlotOp>& log, int area)
{
    std::vector<PlotOp> lines;
    for (const PlotOp& op : log) {
        if (op.area == area && op.kind == PlotOp::LineTo)
            lines.push_back(op);
    }
    return lines;
}

} // namespace

class TestDrawingRun : public QObject {
    Q_OBJECT

private slots:
    void operations_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("components");
        for (const int n : kTermCounts)
            QTest::addRow("%d terms", n) << n << std::min(n, kMostComponents);
    }

    // The whole sequence of plot operations, in order, with the values handed
    // over in single precision.
    void operations()
    {
        QFETCH(int, n);
        QFETCH(int, components);

        const std::vector<PlotOp> log = record(n);

        const std::vector<double> samples = samplePositions();
        std::vector<PlotOp> expected{
            {kPicture1, PlotOp::Cls}, {kPicture2, PlotOp::Cls}, penReset(kPicture1), penReset(kPicture2)};
        for (int c = 1; c <= components; ++c) {
            for (double i : samples)
                expected.push_back(lineTo(kPicture2, i, component(c, i)));
            expected.push_back(penReset(kPicture2));
        }
        for (double i : samples)
            expected.push_back(lineTo(kPicture1, i, partialSum(n, i)));
        expected.push_back(penReset(kPicture1));
        expected.push_back(penReset(kPicture2));

        QCOMPARE(log.size(), expected.size());
        for (std::size_t j = 0; j < log.size(); ++j)
            QVERIFY2(log[j] == expected[j], qPrintable(QString("operation %1 differs").arg(j)));

        // The curves span the sampled range: first and last segment ends.
        const std::vector<PlotOp> sum = lineOps(log, kPicture1);
        QCOMPARE(sum.front().x2, -50.0f);
        QCOMPARE(sum.back().x2, float(49.90000000000088));
    }

    void oneTermShowsTheSameCurveTwice()
    {
        const std::vector<PlotOp> log = record(1);
        std::vector<PlotOp> upper = lineOps(log, kPicture2);
        std::vector<PlotOp> lower = lineOps(log, kPicture1);
        for (PlotOp& op : upper)
            op.area = kPicture1;
        QVERIFY(upper == lower);
    }

    void fifteenAndThirtyTermsShareTheirComponents()
    {
        const std::vector<PlotOp> fifteen = record(15);
        const std::vector<PlotOp> thirty = record(30);
        QVERIFY(lineOps(fifteen, kPicture2) == lineOps(thirty, kPicture2));
        QVERIFY(lineOps(fifteen, kPicture1) != lineOps(thirty, kPicture1));
    }
};

QTEST_APPLESS_MAIN(TestDrawingRun)
#include "tst_drawing_run.moc"
