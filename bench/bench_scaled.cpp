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
        enlarged->Picture1->redrawScaled();
        enlarged->Picture2->redrawScaled();
        benchmark::DoNotOptimize(enlarged->Picture1->shownArea().image().constBits());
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
    form.Options[testsupport::optionOf(30)]->setChecked(true);
    form.Command1->click();
    // The window system's repaint, which brings the axis back.
    QExposeEvent expose{QRegion(form.rect())};
    QCoreApplication::sendEvent(form.windowHandle(), &expose);
    std::printf("factor %.3f, each picture %dx%d pixels\n", form.layoutScale().factor,
        form.Picture1->shownArea().image().width(), form.Picture1->shownArea().image().height());
    enlarged = &form;

    return runBenchmarks(argc, argv);
}
