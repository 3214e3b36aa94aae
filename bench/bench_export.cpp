// Taking a 30-term picture of both plot areas away: the vector drawings for
// SVG and PDF, the PNG file drawn anew for paper, and the copy to the
// clipboard (PNG and SVG).
#include "export_support.h"
#include "picture_files.h"
#include "pictures.h"
#include "run_benchmarks.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

constexpr int kTerms = 30;

void BM_Svg(benchmark::State& state)
{
    const Sheet sheet = testsupport::sheetAfter(kTerms, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(pictureBytes(sheet, PictureFormat::Svg));
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& state)
{
    const Sheet sheet = testsupport::sheetAfter(kTerms, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(pictureBytes(sheet, PictureFormat::Pdf));
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

// The sheet at 300 dots per inch, compressed.
void BM_PngForPaper(benchmark::State& state)
{
    const Sheet sheet = testsupport::sheetAfter(kTerms, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(pictureBytes(sheet, PictureFormat::Png));
}
BENCHMARK(BM_PngForPaper)->Unit(benchmark::kMillisecond);

void BM_CopyToClipboard(benchmark::State& state)
{
    const Sheet sheet = testsupport::sheetAfter(kTerms, true);
    for (auto _ : state) {
        copyPicture(sheet);
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData());
    }
}
BENCHMARK(BM_CopyToClipboard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
