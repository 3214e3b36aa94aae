// Without the captions' chosen font (the test's font configuration holds
// the DejaVu fonts alone), the real program falls back to another: the
// screenshot maker shows the window after "Darstellen" with 15 terms, and
// the picture it saves shows every caption and both curves.
#include "test_support.h"

#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// Ink of a caption: darker than any face of a control.
bool captionInk(QRgb pixel)
{
    return qGray(pixel) < 100;
}

bool holdsCaption(const QImage& image, const QRect& control)
{
    for (int y = control.top(); y <= control.bottom(); ++y) {
        for (int x = control.left(); x <= control.right(); ++x) {
            if (captionInk(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

class TestFontFallback : public QObject {
    Q_OBJECT

private slots:
    void fallsBackAndDraws_data()
    {
        QTest::addColumn<QRect>("control"); // in the window, as it lays its controls out
        QTest::newRow("Label1") << QRect(16, 8, 161, 17);
        QTest::newRow("Label3") << QRect(16, 216, 225, 17);
        QTest::newRow("the option of 1 term") << QRect(504, 24, 185, 25);
        QTest::newRow("the option of 5 terms") << QRect(504, 152, 193, 25);
        QTest::newRow("the option of 30 terms") << QRect(504, 272, 193, 25);
        QTest::newRow("Command1") << QRect(504, 384, 185, 33);
        QTest::newRow("Command3") << QRect(648, 440, 49, 25);
    }

    void fallsBackAndDraws()
    {
        QFETCH(QRect, control);
        QVERIFY2(QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() != QLatin1String("Liberation Sans"),
            "the chosen font is there: nothing to fall back from");
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("fenster.png"));
        QProcess screenshot;
        screenshot.start(QStringLiteral(FOURIER_SCREENSHOT), {file});
        QVERIFY(screenshot.waitForFinished(30000));
        QCOMPARE(screenshot.exitCode(), 0);
        const QImage shown(file);
        QCOMPARE(shown.size(), QSize(705, 476));

        QVERIFY2(holdsCaption(shown, control), "no caption drawn");
        // Both plot areas, inside their borders, show what "Darstellen" draws.
        const auto [picture1, picture2] = referencePictures(15);
        QCOMPARE(shown.copy(QRect(QPoint(26, 242), kSurface)).convertToFormat(QImage::Format_RGB32), picture1);
        QCOMPARE(shown.copy(QRect(QPoint(26, 26), kSurface)).convertToFormat(QImage::Format_RGB32), picture2);
    }
};

QTEST_MAIN(TestFontFallback)
#include "tst_font_fallback.moc"
