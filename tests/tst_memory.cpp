#include "form_support.h"
#include "plot_box.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <unistd.h>

#include <fstream>
#include <map>

namespace {

constexpr int kWarmUpRuns = 10;
constexpr int kRuns = 1000;
constexpr long long kAllowedGrowthKiB = 2048;

// Resident set size of this process in KiB, 0 if it cannot be read.
long long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    if (!(statm >> sizePages >> residentPages))
        return 0;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    // Drawing again and again must not make the program grow: each run
    // replaces the pictures, it does not add to what is kept.
    void repeatedDrawingKeepsItsSize()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();

        // The options in turn, each by its term count.
        const auto termsOfRun
            = [](int run) { return fourier::kTermCounts[std::size_t(run) % fourier::kTermCounts.size()]; };
        std::map<int, std::pair<QImage, QImage>> firstPictures;
        long long afterWarmUp = 0;
        for (int run = 0; run < kRuns; ++run) {
            const int terms = termsOfRun(run);
            testsupport::optionFor(form, terms)->setChecked(true);
            QTest::mouseClick(testsupport::command1(form), Qt::LeftButton);
            QCoreApplication::processEvents(); // the plot areas repaint
            if (!firstPictures.contains(terms))
                firstPictures[terms]
                    = {testsupport::picture1(form)->area().image(), testsupport::picture2(form)->area().image()};
            if (run + 1 == kWarmUpRuns)
                afterWarmUp = residentKiB();
        }
        const long long afterAll = residentKiB();
        qInfo("resident memory: %lld KiB after %d runs, %lld KiB after %d runs (%+lld KiB)", afterWarmUp, kWarmUpRuns,
            afterAll, kRuns, afterAll - afterWarmUp);

        // The runs really drew: the last one left what its option drew the first time.
        const auto& [sum, components] = firstPictures.at(termsOfRun(kRuns - 1));
        QCOMPARE(testsupport::picture1(form)->area().image(), sum);
        QCOMPARE(testsupport::picture2(form)->area().image(), components);
        QVERIFY(sum != firstPictures.at(termsOfRun(kRuns - 2)).first);

#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine; resident size says nothing here");
#endif
        QVERIFY2(afterWarmUp > 0 && afterAll > 0, "cannot read /proc/self/statm");
        QVERIFY2(afterAll - afterWarmUp < kAllowedGrowthKiB,
            qPrintable(QStringLiteral("grew by %1 KiB over %2 runs").arg(afterAll - afterWarmUp).arg(kRuns)));
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
