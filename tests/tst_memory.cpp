#include "form1.h"
#include "plot_box.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <unistd.h>

#include <array>
#include <fstream>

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

        std::array<std::pair<QImage, QImage>, 7> firstPictures;
        long long afterWarmUp = 0;
        for (int run = 0; run < kRuns; ++run) {
            const std::size_t option = std::size_t(run) % form.Options.size();
            form.Options[option]->setChecked(true);
            QTest::mouseClick(form.Command1, Qt::LeftButton);
            QCoreApplication::processEvents(); // the plot areas repaint
            if (run < 7)
                firstPictures[option] = {form.Picture1->area().image(), form.Picture2->area().image()};
            if (run + 1 == kWarmUpRuns)
                afterWarmUp = residentKiB();
        }
        const long long afterAll = residentKiB();
        qInfo("resident memory: %lld KiB after %d runs, %lld KiB after %d runs (%+lld KiB)", afterWarmUp, kWarmUpRuns,
            afterAll, kRuns, afterAll - afterWarmUp);

        // The runs really drew: the last one left what its option drew the first time.
        const auto& [picture1, picture2] = firstPictures[std::size_t(kRuns - 1) % form.Options.size()];
        QCOMPARE(form.Picture1->area().image(), picture1);
        QCOMPARE(form.Picture2->area().image(), picture2);
        QVERIFY(picture1 != firstPictures[std::size_t(kRuns - 2) % form.Options.size()].first);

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
