// The window enlarged to fill a full-HD screen (factor 2.27): drawing the
// pictures it shows anew at that size, after a 30-term run with the axis
// drawn again, as a change of size or of what is shown has it done.
#include "form1.h"
#include "plot_box.h"
#include "run_benchmarks.h"
#include "test_support.h"

#include <QApplication>
#include <QExposeEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

Form1* enlarged = nullptr;

void BM_RedrawEnlargedPictures(benchmark::State& state)
{
    for (auto _ : state) {
        enlarged->sumPicture()->redrawScaled();
        enlarged->componentsPicture()->redrawScaled();
        benchmark::DoNotOptimize(enlarged->sumPicture()->shownArea().image().constBits());
    }
}
BENCHMARK(BM_RedrawEnlargedPictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Form1 form;
    form.show();
    form.resize(1920, 1080);
    form.findChild<QRadioButton*>(QLatin1String(kChoiceNames[testsupport::optionOf(30)]))->setChecked(true);
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // The window system's repaint, which brings the axis back.
    QExposeEvent expose{QRegion(form.rect())};
    QCoreApplication::sendEvent(form.windowHandle(), &expose);
    std::printf("factor %.3f, each picture %dx%d pixels\n", form.layoutScale().factor,
        form.sumPicture()->shownArea().image().width(), form.sumPicture()->shownArea().image().height());
    enlarged = &form;

    return runBenchmarks(argc, argv);
}
