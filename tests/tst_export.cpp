#include "export_support.h"
#include "failing_rename.h"
#include "picture_files.h"
#include "pictures.h"
#include "program_language.h"
#include "recording_area.h"
#include "samples.h"
#include "save_file.h"
#include "shown.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QXmlStreamReader>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <map>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace fourier;
using namespace testsupport;

namespace {

using Curve = QList<QPointF>;

// The curves the drawing run hands to an area, in its order: the pen's
// start and each segment's end, mapped into `rect` with the area's own Scale.
QList<Curve> expectedCurves(const std::vector<PlotOp>& log, int area, const QRectF& rect)
{
    QList<Curve> curves;
    QPointF origin;
    QPointF perUnit;
    QPointF pen;
    bool joined = false;
    const auto map = [&](float x, float y) {
        return QPointF(
            rect.left() + (double(x) - origin.x()) * perUnit.x(), rect.top() + (double(y) - origin.y()) * perUnit.y());
    };
    for (const PlotOp& op : log) {
        if (op.area != area)
            continue;
        switch (op.kind) {
        case PlotOp::Scale:
            origin = QPointF(op.x1, op.y1);
            perUnit = QPointF(rect.width() / (double(op.x2) - op.x1), rect.height() / (double(op.y2) - op.y1));
            break;
        case PlotOp::Cls:
        case PlotOp::PSet:
            pen = QPointF(op.x1, op.y1);
            joined = false;
            break;
        case PlotOp::LineBetween:
            pen = QPointF(op.x1, op.y1);
            joined = false;
            [[fallthrough]];
        case PlotOp::LineTo:
            if (!joined)
                curves.append(Curve{map(float(pen.x()), float(pen.y()))});
            curves.last().append(map(op.x2, op.y2));
            pen = QPointF(op.x2, op.y2);
            joined = true;
            break;
        }
    }
    return curves;
}

// All curves of a sheet as the drawing run draws them, upper area first.
QList<Curve> expectedCurves(const Sheet& sheet)
{
    std::vector<PlotOp> log;
    RecordingArea picture1(1, log);
    RecordingArea picture2(2, log);
    replay(sheet.shown, picture1, picture2);
    const SheetLayout layout = layOut(sheet);
    return expectedCurves(log, 2, layout.pictures[0]) + expectedCurves(log, 1, layout.pictures[1]);
}

// The polylines of an SVG drawing, with the stroke colour they are drawn in.
QList<std::pair<QString, Curve>> svgPolylines(const QByteArray& svg)
{
    QList<std::pair<QString, Curve>> lines;
    QStringList strokes{QString()};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g"))
            strokes.push_back(xml.attributes().value("stroke").toString());
        else if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokes.pop_back();
        else if (xml.isStartElement() && xml.name() == QLatin1String("polyline")) {
            Curve curve;
            for (const QString& pair : xml.attributes().value("points").toString().split(' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(',');
                curve.append(QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()));
            }
            lines.append({strokes.last(), curve});
        }
    }
    return lines;
}

// The page contents of a PDF file, inflated: its compressed streams other
// than embedded fonts.
QList<QByteArray> pdfContents(const QByteArray& pdf)
{
    QList<QByteArray> contents;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        const QByteArray dictionary = pdf.mid(pdf.lastIndexOf("obj", at), at - pdf.lastIndexOf("obj", at));
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (dictionary.contains("/FlateDecode") && !dictionary.contains("/Length1")) {
            // qUncompress wants the expected size in front; it grows the buffer as needed.
            contents.append(qUncompress(QByteArray("\x00\x01\x00\x00", 4) + pdf.mid(at, end - at)));
        }
        at = end + 9; // past "endstream"
    }
    return contents;
}

// How many segments each stroked open path of lines has.
QList<int> pdfStrokedSegments(const QByteArray& pdf)
{
    QList<int> paths;
    for (const QByteArray& content : pdfContents(pdf)) {
        int segments = -1;
        for (const QByteArray& line : content.split('\n')) {
            if (line.endsWith(" m"))
                segments = 0;
            else if (line.endsWith(" l") && segments >= 0)
                ++segments;
            else if (line == "S" && segments >= 0)
                paths.append(segments);
            // A closed path is a frame, not a curve.
            if (line == "h" || line == "S" || line == "f" || line == "n")
                segments = -1;
        }
    }
    return paths;
}

QList<int> segmentCounts(const QList<Curve>& curves)
{
    QList<int> counts;
    for (const Curve& curve : curves)
        counts.append(int(curve.size()) - 1);
    return counts;
}

// How a save may fail, each case set up for real.
enum class Failure {
    DiskFull,
    ReadOnly,
    FolderClosed,
    FileProtected,
    FolderImmutable,
    NoFolder,
    FileForFolder,
    NameIsFolder,
    NameTooLong,
    LinksInALoop,
    TooManyFilesOpen
};

// Runs `f` the way a user's program runs: the calling thread's effective
// capabilities lose root's way past file permissions for the while (a
// user's have nothing to lose).
template <class F> void withoutPermissionOverride(F&& f)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
    ::syscall(SYS_capget, &header, before.data());
    auto without = before;
    without[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, without.data());
    f();
    ::syscall(SYS_capset, &header, before.data());
}

QString pdfInfo(const QString& file)
{
    QProcess info;
    info.start("pdfinfo", {file});
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        return {};
    return QString::fromUtf8(info.readAllStandardOutput());
}

// Lets this process open no more files (EMFILE) until lifted, at the latest
// when it goes.
class NoMoreFiles {
public:
    NoMoreFiles()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_before);
        // The lowest number a new file would get.
        const int next = ::dup(0);
        ::close(next);
        rlimit none = m_before;
        none.rlim_cur = rlim_t(next);
        ::setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoMoreFiles() { lift(); }
    NoMoreFiles(const NoMoreFiles&) = delete;
    NoMoreFiles& operator=(const NoMoreFiles&) = delete;
    void lift() const { ::setrlimit(RLIMIT_NOFILE, &m_before); }

private:
    rlimit m_before{};
};

// The type of a file by its first bytes, as a program opening it finds it.
QString typeByMagic(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("PNG");
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("JPEG");
    if (bytes.startsWith("%PDF-"))
        return QStringLiteral("PDF");
    if (bytes.startsWith("<?xml") && bytes.contains("<svg"))
        return QStringLiteral("SVG");
    return QStringLiteral("unknown");
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses a type in a file dialog's list as the user does, by its name
// ("PNG", "JPEG"), and types a name, where one is given; false where the
// dialog lacks the list, the type or the name's field.
[[nodiscard]] bool fillIn(QWidget* shown, const QString& type, const QString& name)
{
    auto* dialog = qobject_cast<QFileDialog*>(shown);
    auto* types = dialog ? dialog->findChild<QComboBox*>("fileTypeCombo") : nullptr;
    const int wanted = types ? types->findText(type + '-', Qt::MatchStartsWith) : -1;
    if (wanted < 0)
        return false;
    for (int step = types->currentIndex(); step < wanted; ++step)
        QTest::keyClick(types, Qt::Key_Down);
    return name.isEmpty() || typeFileName(dialog, name);
}

// The file a file dialog proposes.
QString proposedIn(QWidget* dialog)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    return files ? files->selectedFiles().value(0) : QString();
}

// How wide the lower picture's axis line is, in pixels of `image`: its ink,
// from paper to the curves' blue, summed across it (the median of the
// columns, which the curves cross only at a few).
double axisWidth(const QImage& image)
{
    const QList<QRect> pictures = framedPictures(image);
    if (pictures.size() != 2)
        return 0;
    const QRect lower = pictures[1].adjusted(8, 8, -8, -8);
    // The axis runs through the row with the most ink.
    int axis = 0;
    int most = -1;
    for (int y = lower.top(); y <= lower.bottom(); ++y) {
        int ink = 0;
        for (int x = lower.left(); x <= lower.right(); ++x)
            ink += qRed(image.pixel(x, y)) < 128;
        if (ink > most) {
            most = ink;
            axis = y;
        }
    }
    std::vector<double> widths;
    for (int x = lower.left(); x <= lower.right(); ++x) {
        double width = 0;
        for (int y = axis - 8; y <= axis + 8; ++y)
            width += (255 - qRed(image.pixel(x, y))) / 255.0;
        widths.push_back(width);
    }
    std::nth_element(widths.begin(), widths.begin() + std::ptrdiff_t(widths.size() / 2), widths.end());
    return widths[widths.size() / 2];
}

// How many of the rows of the pictures in `image` repeat the row above
// them, a share: an image of pixels blown up repeats most of its rows.
double repeatedRows(const QImage& image)
{
    int rows = 0;
    int repeated = 0;
    for (const QRect& picture : framedPictures(image)) {
        for (int y = picture.top() + 1; y <= picture.bottom(); ++y) {
            ++rows;
            repeated += image.copy(picture.left(), y, picture.width(), 1)
                == image.copy(picture.left(), y - 1, picture.width(), 1);
        }
    }
    return rows == 0 ? 1 : double(repeated) / rows;
}

// How far two images of one size differ, on average over the pixels'
// colour channels (0 to 255).
double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The size the file dialog's probe looks for: 34.88 KiB.
constexpr qint64 kProbedBytes = 35717;
const char* const kProbe = "--probe";

// What saving shows under the environment this program is run in as a
// probe, with the language its start chooses from it: the message for
// links in a loop, for a write-protected file and for a cause without a
// sentence of its own, saving into `folder`; and a file's size and date as
// the file dialog lists them. As JSON, on the standard output.
int probe(const QString& folder)
{
    const ProgramLanguage language = ProgramLanguage::fromDesktop();
    int argc = 1;
    char name[] = "tst_export";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    language.install(app);
    keepQtSettingsIn(folder);

    QJsonObject shown;
    const QByteArray svg = pictureBytes(sheetAfter(1, false), PictureFormat::Svg);
    const auto messageOf = [&](const QString& path, const std::function<void()>& onShown = {}) {
        QString message;
        whenShown([&](QWidget* box) {
            if (onShown)
                onShown();
            if (auto* shownBox = qobject_cast<QMessageBox*>(box))
                message = shownBox->text();
        });
        withoutPermissionOverride([&] { saveFile(nullptr, path, svg); });
        return message;
    };
    QFile::link("schleife", folder + "/schleife");
    shown["loop"] = messageOf(folder + "/schleife/blatt.svg");
    const QString kept = folder + "/blatt.svg";
    QFile file(kept);
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
        return 1;
    file.close();
    shown["protected"] = messageOf(kept);
    {
        const NoMoreFiles noMore;
        shown["other"] = messageOf(folder + "/neu.svg", [&] { noMore.lift(); });
    }

    const QString home = folder + "/home";
    QDir().mkdir(home);
    QFile listed(home + "/messung.svg");
    if (!listed.open(QIODevice::WriteOnly) || !listed.resize(kProbedBytes)
        || !listed.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(14, 30)), QFileDevice::FileModificationTime))
        return 1;
    listed.close();
    qputenv("HOME", QFile::encodeName(home));
    whenShown([&](QWidget* dialog) {
        auto* view = dialog->findChild<QTreeView*>("treeView");
        if (view == nullptr)
            return;
        const auto row = [view] {
            const QAbstractItemModel* files = view->model();
            for (int r = 0; r < files->rowCount(view->rootIndex()); ++r) {
                if (files->index(r, 0, view->rootIndex()).data().toString() == "messung.svg")
                    return r;
            }
            return -1;
        };
        // The file model reads the folder in a thread of its own.
        if (!QTest::qWaitFor([&] { return row() >= 0; }))
            return;
        const QAbstractItemModel* files = view->model();
        shown["size"] = files->index(row(), 1, view->rootIndex()).data().toString();
        shown["date"] = files->index(row(), 3, view->rootIndex()).data().toString();
    });
    SaveSession session;
    chooseSaveFile(nullptr, session, "Speichern", "blatt", kPictureFileTypes);
    std::fputs(QJsonDocument(shown).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

    // The file dialog keeps its state in Qt's settings, written at exit: here,
    // not in a home folder a test has made and removed again.
    QTemporaryDir qtSettings;

private slots:
    void initTestCase() { keepQtSettingsIn(qtSettings.path()); }

    void curves_data()
    {
        QTest::addColumn<std::optional<int>>("terms");
        QTest::addColumn<bool>("axis");
        QTest::newRow("before any run, axis") << std::optional<int>() << true;
        QTest::newRow("1 term") << std::optional(1) << false;
        QTest::newRow("4 terms, axis") << std::optional(4) << true;
        QTest::newRow("30 terms") << std::optional(30) << false;
    }

    // The SVG holds each curve as the drawing run's segments, at its
    // coordinates (as far as the six digits Qt writes reach), in its colour.
    void curves()
    {
        QFETCH(std::optional<int>, terms);
        QFETCH(bool, axis);
        const Sheet sheet = sheetAfter(terms, axis);
        const QList<Curve> expected = expectedCurves(sheet);
        const auto polylines = svgPolylines(pictureBytes(sheet, PictureFormat::Svg));
        QCOMPARE(polylines.size(), expected.size());
        for (qsizetype c = 0; c < expected.size(); ++c) {
            const auto& [stroke, curve] = polylines[c];
            QCOMPARE(stroke, "#000080");
            QCOMPARE(curve.size(), expected[c].size());
            for (qsizetype p = 0; p < curve.size(); ++p) {
                const QPointF miss = curve[p] - expected[c][p];
                QVERIFY2(std::abs(miss.x()) < 1e-3 && std::abs(miss.y()) < 1e-3,
                    qPrintable(
                        QString("curve %1, point %2 is off by (%3, %4)").arg(c).arg(p).arg(miss.x()).arg(miss.y())));
            }
        }
        if (terms)
            QCOMPARE(segmentCounts(expected).first(), kSampleCount);
    }

    void pdf_data() { curves_data(); }

    // A valid PDF file of one page whose curves are stroked paths, no image.
    void pdf()
    {
        QFETCH(std::optional<int>, terms);
        QFETCH(bool, axis);
        const Sheet sheet = sheetAfter(terms, axis);
        QTemporaryDir dir;
        const QString file = dir.filePath("sheet.pdf");
        QVERIFY(saveFile(nullptr, file, pictureBytes(sheet, PictureFormat::Pdf)));
        QVERIFY(pdfInfo(file).contains(QRegularExpression("Pages: +1\n")));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray pdf = read.readAll();
        QVERIFY(!pdf.contains("/Subtype /Image"));
        QCOMPARE(pdfStrokedSegments(pdf), segmentCounts(expectedCurves(sheet)));
    }

    // Printing to a file: one page, the pictures fitted to it as paths.
    void printToFile()
    {
        const Sheet sheet = sheetAfter(15, true);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(printSheet(sheet, printer));
        const QString info = pdfInfo(printer.outputFileName());
        const QSize a4 = QPageSize(QPageSize::A4).sizePoints();
        QVERIFY2(info.contains(QRegularExpression(QString("Page size: +%1 x %2 pts").arg(a4.width()).arg(a4.height()))),
            qPrintable(info));
        QFile read(printer.outputFileName());
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray pdf = read.readAll();
        QVERIFY(!pdf.contains("/Subtype /Image"));
        QCOMPARE(pdfStrokedSegments(pdf), segmentCounts(expectedCurves(sheet)));
    }

    // A printer that cannot start printing is reported, not passed over.
    void printerRefuses()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(QStringLiteral("kein-solcher-drucker"));
        printer.setOutputFileName(QString());
        QVERIFY(!printSheet(sheetAfter(15, true), printer));
    }

    // What a print to a file writes: the printer's page, title and one page of paths.
    void printedPdf()
    {
        const Sheet sheet = sheetAfter(15, true);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setDocName(QStringLiteral("Summe der ersten 15 Terme"));
        QTemporaryDir dir;
        QFile file(dir.filePath("printed.pdf"));
        const QByteArray pdf = printedPdfBytes(sheet, printer);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();
        const QString info = pdfInfo(file.fileName());
        const QSize a5 = QPageSize(QPageSize::A5).sizePoints();
        QVERIFY2(info.contains(QRegularExpression(QString("Page size: +%1 x %2 pts").arg(a5.height()).arg(a5.width()))),
            qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title: +Summe der ersten 15 Terme\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        QCOMPARE(pdfStrokedSegments(pdf), segmentCounts(expectedCurves(sheet)));
    }

    void captionsAtTheirPictures_data()
    {
        QTest::addColumn<QStringList>("captions"); // top to bottom; none: as the sheet has them
        QTest::newRow("after a run") << QStringList();
        const QString notYet = QStringLiteral("noch nicht dargestellt");
        QTest::newRow("before any run, one line twice") << QStringList{notYet, notYet};
    }

    // Each picture's line stands right below it, where a reader of the PDF
    // file finds it: not below the other picture.
    void captionsAtTheirPictures()
    {
        QFETCH(QStringList, captions);
        Sheet sheet = sheetAfter(15, true);
        for (qsizetype k = 0; k < captions.size(); ++k)
            sheet.panels[std::size_t(k)].caption = captions[k];
        QTemporaryDir dir;
        const QString file = dir.filePath("blatt.pdf");
        QVERIFY(saveFile(nullptr, file, pictureBytes(sheet, PictureFormat::Pdf)));
        const QList<QRect> pictures = framedPictures(pdfPage(file, 96));
        QCOMPARE(pictures.size(), 2);
        const QList<TextLine> lines = pdfLines(file, 96);
        qsizetype next = 0;
        for (qsizetype k = 0; k < pictures.size(); ++k) {
            const QString caption = sheet.panels[std::size_t(k)].caption;
            const auto line
                = std::find_if(lines.begin() + next, lines.end(), [&](const TextLine& l) { return l.text == caption; });
            QVERIFY2(line != lines.end(), qPrintable(caption));
            next = line - lines.begin() + 1;
            // Below its picture's frame by the gap of a few pixels, and flush with it.
            const double below = line->box.top() - pictures[k].bottom();
            QVERIFY2(below > 0 && below < 9,
                qPrintable(QString("picture %1's line is %2 px below it").arg(k + 1).arg(below)));
            QVERIFY2(std::abs(line->box.left() - pictures[k].left()) < 3, qPrintable(caption));
        }
    }

    void clipboardImage_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("96 dpi") << 1.0;
        QTest::newRow("144 dpi") << 1.5;
        QTest::newRow("192 dpi") << 2.0;
    }

    // The image on the clipboard holds the plot areas' kept images pixel for
    // pixel, as the screen shows them.
    void clipboardImage()
    {
        QFETCH(qreal, dpr);
        const Sheet sheet = sheetAfter(15, true, dpr);
        const std::unique_ptr<QMimeData> copied(pictureMimeData(sheet));
        const QImage image = qvariant_cast<QImage>(copied->imageData());
        const SheetLayout layout = layOut(sheet);
        QCOMPARE(image.size(), (layout.size * dpr).toSize());
        for (std::size_t k = 0; k < sheet.panels.size(); ++k) {
            const QImage& kept = sheet.panels[k].pixels;
            const QRect device(layout.pictures[k].topLeft().toPoint() * dpr, kept.size());
            QCOMPARE(QPointF(device.topLeft()), layout.pictures[k].topLeft() * dpr);
            QImage shown = image.copy(device).convertToFormat(kept.format());
            shown.setDevicePixelRatio(dpr);
            QCOMPARE(shown, kept);
        }
    }

    void printPixels_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<qreal>("dpr"); // of the screen the pictures were drawn on
        QTest::newRow("PNG") << int(PictureFormat::Png) << 1.0;
        QTest::newRow("PNG, from a screen of 192 dpi") << int(PictureFormat::Png) << 2.0;
        QTest::newRow("JPEG") << int(PictureFormat::Jpeg) << 1.0;
    }

    // Saved pixels are for paper: as large as the sheet at 96 dots per inch
    // (the clipboard's), at 300 dots per inch, which the file says; on
    // white; the lines as wide as on the screen, 0.75 pt or 3.125 dots.
    void printPixels()
    {
        QFETCH(int, format);
        QFETCH(qreal, dpr);
        const Sheet sheet = sheetAfter(15, true, dpr);
        const std::unique_ptr<QMimeData> copied(pictureMimeData(sheet));
        const QSize screen = qvariant_cast<QImage>(copied->imageData()).deviceIndependentSize().toSize();
        const QImage printed = QImage::fromData(pictureBytes(sheet, PictureFormat(format)));
        QCOMPARE(screen.width(), 461);
        QCOMPARE(printed.width(), 1441); // 461 / 96 inch at 300 dpi, 1440.6 dots
        QCOMPARE(printed.height(), int(std::ceil(screen.height() * 300.0 / 96.0)));
        QCOMPARE(qRound(printed.dotsPerMeterX() * 0.0254), 300);
        QCOMPARE(qRound(printed.dotsPerMeterY() * 0.0254), 300);
        QCOMPARE(printed.pixel(2, 2), kWhite);
        const double width = axisWidth(printed);
        QVERIFY2(std::abs(width - 3.125) < 0.25, qPrintable(QString("the axis is %1 dots wide").arg(width)));
        // Drawn anew, not the screen's pixels blown up (which repeat 57 to 78 % of the rows).
        const double repeated = repeatedRows(printed);
        QVERIFY2(repeated < 0.45, qPrintable(QString("%1 % of the rows repeat the one above").arg(repeated * 100)));
        if (PictureFormat(format) != PictureFormat::Jpeg)
            return;
        // At a high quality its colours stray from the lossless PNG's by less
        // than at the usual one (75: 0.47 on average).
        const double strayed = meanDifference(printed, QImage::fromData(pictureBytes(sheet, PictureFormat::Png)));
        QVERIFY2(strayed < 0.35, qPrintable(QString("the colours stray by %1 on average").arg(strayed)));
    }

    void savedFilesShowThePictures_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QByteArray("png");
        QTest::newRow("jpg") << QByteArray("jpg");
        QTest::newRow("svg") << QByteArray("svg");
        QTest::newRow("pdf") << QByteArray("pdf");
    }

    // Each file, rendered back, shows the curves where the window does.
    void savedFilesShowThePictures()
    {
        QFETCH(QByteArray, format);
        const Sheet sheet = sheetAfter(2, true);
        const auto type = std::find_if(kPictureFileTypes.begin(), kPictureFileTypes.end(),
            [&](const FileType& t) { return suffixesOf(t).contains(QString(format)); });
        QTemporaryDir dir;
        const QString file = dir.filePath("sheet." + format);
        QVERIFY(saveFile(
            nullptr, file, pictureBytes(sheet, kPictureTypes[std::size_t(type - kPictureFileTypes.begin())].format)));
        const SheetLayout layout = layOut(sheet);
        const QImage rendering = rendered(file, format, layout.size.toSize());
        // A PDF page is measured in points, which may round up by a pixel.
        const QSize off = rendering.size() - layout.size.toSize();
        QVERIFY(off.width() >= 0 && off.width() <= 1 && off.height() >= 0 && off.height() <= 1);
        for (std::size_t k = 0; k < sheet.panels.size(); ++k)
            QVERIFY(sameDrawing(sheet.panels[k].pixels, rendering, layout.pictures[k].topLeft().toPoint()));
    }

    void typedNames_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the name proposed
        QTest::addColumn<QString>("chosen"); // the type chosen in the dialog
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("written"); // the file's type by its first bytes
        QTest::newRow("proposed") << ""
                                  << "SVG"
                                  << "fourier-15-terme.svg"
                                  << "SVG";
        QTest::newRow("x.jpg, SVG chosen") << "x.jpg"
                                           << "SVG"
                                           << "x.jpg"
                                           << "JPEG";
        QTest::newRow("x.JPEG, PDF chosen") << "x.JPEG"
                                            << "PDF"
                                            << "x.JPEG"
                                            << "JPEG";
        QTest::newRow("x.Png, SVG chosen") << "x.Png"
                                           << "SVG"
                                           << "x.Png"
                                           << "PNG";
        QTest::newRow("x.pdf, PNG chosen") << "x.pdf"
                                           << "PNG"
                                           << "x.pdf"
                                           << "PDF";
        QTest::newRow("x.webp, PNG chosen") << "x.webp"
                                            << "PNG"
                                            << "x.webp.png"
                                            << "PNG";
        QTest::newRow("x.webp, SVG chosen") << "x.webp"
                                            << "SVG"
                                            << "x.webp.svg"
                                            << "SVG";
        QTest::newRow("x, JPEG chosen") << "x"
                                        << "JPEG"
                                        << "x.jpg"
                                        << "JPEG";
        QTest::newRow("x, PDF chosen") << "x"
                                       << "PDF"
                                       << "x.pdf"
                                       << "PDF";
    }

    // A name typed ending in an offered type's suffix, in any case, is
    // saved in that type; any other gets the chosen type's suffix. Nothing
    // asks, as no file is in the way, and nothing else is written.
    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, file);
        QFETCH(QString, written);
        QTemporaryDir home;
        const EnvironmentOverride homeHere("HOME", home.path().toLocal8Bit());
        Sheet sheet = sheetAfter(15, true);
        sheet.fileStem = QStringLiteral("fourier-15-terme");
        QString problem = QStringLiteral("no dialog came");
        QString asked;
        whenShown([&](QWidget* dialog) {
            problem = fillIn(dialog, chosen, typed) ? QString() : QStringLiteral("the dialog lacks the type or name");
            // Anything more that comes is a question nobody should be asked.
            whenShown([&](QWidget* more) {
                asked = more->metaObject()->className();
                whenShown([](QWidget*) {});
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        SaveSession session;
        savePictureAs(nullptr, session, sheet);
        forgetWhenShown();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(asked, QString());
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
        QCOMPARE(typeByMagic(contentsOf(home.filePath(file))), written);
    }

    // The type chosen in a dialog is chosen in the next for the rest of the
    // run, also after a dialog that does not offer it (a sound's).
    void chosenTypeStays()
    {
        QTemporaryDir home;
        const EnvironmentOverride homeHere("HOME", home.path().toLocal8Bit());
        Sheet sheet = sheetAfter(15, true);
        sheet.fileStem = QStringLiteral("fourier-15-terme");
        SaveSession session;
        bool filled = false;
        whenShown([&](QWidget* dialog) {
            filled = fillIn(dialog, "PNG", "erstes");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        savePictureAs(nullptr, session, sheet);
        QVERIFY(filled);
        QCOMPARE(typeByMagic(contentsOf(home.filePath("erstes.png"))), "PNG");

        const std::array<FileType, 1> sounds{{{"wav", "WAV-Ton (*.wav)"}}};
        QString soundFile;
        whenShown([&](QWidget* dialog) { soundFile = QFileInfo(proposedIn(dialog)).fileName(); });
        QVERIFY(!chooseSaveFile(nullptr, session, "Ton speichern unter", "fourier-aufbau", sounds));
        QCOMPARE(soundFile, "fourier-aufbau.wav");

        QString filter;
        QString proposed;
        whenShown([&](QWidget* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog))
                filter = files->selectedNameFilter();
            proposed = QFileInfo(proposedIn(dialog)).fileName();
        });
        savePictureAs(nullptr, session, sheet);
        QCOMPARE(filter, "PNG-Bild (*.png)");
        QCOMPARE(proposed, "fourier-15-terme.png");
    }

    void completedNameAsks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<bool>("replace");
        QTest::newRow("x.webp, replaced") << "x.webp"
                                          << "x.webp.svg" << true;
        QTest::newRow("x.webp, kept") << "x.webp"
                                      << "x.webp.svg" << false;
        QTest::newRow("x, replaced") << "x"
                                     << "x.svg" << true;
        QTest::newRow("x, kept") << "x"
                                 << "x.svg" << false;
    }

    // A name that gets its suffix after the dialog has closed may name a
    // file already there, which the dialog did not ask about: the user is
    // asked, in the program's language, and the file is replaced only on
    // yes; on no, the dialog comes again with the full name.
    void completedNameAsks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, completed);
        QFETCH(bool, replace);
        QTemporaryDir home;
        const EnvironmentOverride homeHere("HOME", home.path().toLocal8Bit());
        const QString existing = home.filePath(completed);
        QFile before(existing);
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write("vorher") == 6);
        before.close();
        Sheet sheet = sheetAfter(15, true);
        sheet.fileStem = QStringLiteral("fourier-15-terme");
        QString question;
        QString again;
        whenShown([&](QWidget* dialog) {
            whenShown([&](QWidget* box) {
                auto* asking = qobject_cast<QMessageBox*>(box);
                if (asking == nullptr)
                    return;
                question = asking->text();
                if (!replace)
                    whenShown([&](QWidget* dialogAgain) { again = QFileInfo(proposedIn(dialogAgain)).fileName(); });
                asking->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            if (fillIn(dialog, "SVG", typed))
                QMetaObject::invokeMethod(dialog, "accept");
        });
        SaveSession session;
        savePictureAs(nullptr, session, sheet);
        QCOMPARE(
            question, QString("\u201E%1\u201C gibt es schon. M\u00F6chten Sie die Datei ersetzen?").arg(completed));
        QCOMPARE(again, replace ? QString() : completed);
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{completed});
        const QByteArray now = contentsOf(existing);
        QCOMPARE(replace ? typeByMagic(now) : QString(now), replace ? "SVG" : "vorher");
    }

    void saveFailures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("cause"); // the message's second line
        QTest::newRow("no space left") << int(Failure::DiskFull)
                                       << "Auf dem Datentr\u00E4ger ist kein Platz mehr frei.";
        QTest::newRow("read-only file system")
            << int(Failure::ReadOnly) << "Der Datentr\u00E4ger ist schreibgesch\u00FCtzt.";
        const QString noPermission = QStringLiteral("Sie haben keine Berechtigung, hier zu speichern.");
        QTest::newRow("folder not writable") << int(Failure::FolderClosed) << noPermission;
        QTest::newRow("file write-protected")
            << int(Failure::FileProtected) << "Sie haben keine Berechtigung, diese Datei zu \u00E4ndern.";
        QTest::newRow("folder immutable") << int(Failure::FolderImmutable) << noPermission;
        QTest::newRow("folder missing") << int(Failure::NoFolder) << "Den Ordner gibt es nicht.";
        QTest::newRow("a file where the folder should be")
            << int(Failure::FileForFolder) << "Den Ordner gibt es nicht.";
        QTest::newRow("name is a folder")
            << int(Failure::NameIsFolder) << "Unter diesem Namen gibt es schon einen Ordner.";
        QTest::newRow("name too long") << int(Failure::NameTooLong) << "Der Name oder der Pfad ist zu lang.";
        QTest::newRow("links in a loop") << int(
            Failure::LinksInALoop) << "Der Pfad f\u00FChrt \u00FCber zu viele Verkn\u00FCpfungen, vielleicht im Kreis.";
        // Any other cause by the system's name for it, which reads the same in every language.
        QTest::newRow("too many files open")
            << int(Failure::TooManyFilesOpen) << "Das System meldet den Fehler EMFILE.";
    }

    // One message names the file and says why in one sentence; nothing is
    // left behind, and what was there before stays as it was.
    void saveFailures()
    {
        QFETCH(int, failure);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString folder = dir.filePath("bilder");
        QVERIFY(QDir().mkdir(folder));
        QString path = folder + "/fourier.svg";
        QByteArray bytes = pictureBytes(sheetAfter(1, false), PictureFormat::Svg);
        const QByteArray old("die Datei von vorher");
        const auto writeOld = [&] {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(old) == old.size();
        };

        const bool ownTmpfs = failure == int(Failure::DiskFull) || failure == int(Failure::ReadOnly);
        if (QString notMounted; ownTmpfs && !mountSmallTmpfs(folder, &notMounted))
            QSKIP(qPrintable("this case needs a small tmpfs of its own, but mounting one failed: " + notMounted));
        const auto unmount = qScopeGuard([&] {
            if (ownTmpfs)
                ::umount2(qPrintable(folder), MNT_DETACH);
        });
        const QString locked = failure == int(Failure::FileProtected) ? path : folder;
        const auto unlock = qScopeGuard([&] {
            if (failure == int(Failure::FolderImmutable))
                QProcess::execute("chattr", {"-i", folder});
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        switch (Failure(failure)) {
        case Failure::DiskFull:
            QVERIFY(writeOld());
            bytes = QByteArray(4 * kSmallTmpfsBytes, 'x');
            break;
        case Failure::ReadOnly:
            QVERIFY(writeOld());
            QCOMPARE(::mount(nullptr, qPrintable(folder), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
            break;
        case Failure::FolderClosed:
        case Failure::FileProtected:
            QVERIFY(writeOld());
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Failure::FolderImmutable:
            QVERIFY(writeOld());
            if (QProcess::execute("chattr", {"+i", folder}) != 0)
                QSKIP("making a folder immutable (chattr +i) takes root and a file system that can");
            break;
        case Failure::NoFolder:
            path = folder + "/fehlt/fourier.svg";
            break;
        case Failure::FileForFolder:
            QVERIFY(writeOld());
            path += "/fourier.svg";
            break;
        case Failure::NameIsFolder:
            QVERIFY(QDir().mkdir(path));
            break;
        case Failure::NameTooLong:
            path = folder + '/' + QString(300, 'x') + ".svg";
            break;
        case Failure::LinksInALoop:
            QVERIFY(QFile::link("schleife", folder + "/schleife"));
            path = folder + "/schleife/fourier.svg";
            break;
        case Failure::TooManyFilesOpen:
            break;
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        std::optional<NoMoreFiles> noMore;
        if (failure == int(Failure::TooManyFilesOpen))
            noMore.emplace();
        QString message;
        whenShown([&](QWidget* shown) {
            if (noMore)
                noMore->lift();
            if (auto* box = qobject_cast<QMessageBox*>(shown))
                message = box->text();
        });
        bool saved = true;
        withoutPermissionOverride([&] { saved = saveFile(nullptr, path, bytes); });
        noMore.reset();

        QVERIFY(!saved);
        QCOMPARE(message, QString("\u201E%1\u201C konnte nicht gespeichert werden:\n%2").arg(path, cause));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
        if (before.contains("fourier.svg") && QFileInfo(path).isFile()) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), old);
        }
        QCOMPARE(QFileInfo(path).isDir(), failure == int(Failure::NameIsFolder));
    }

    void messagesAlone_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause"); // the message's second line
        // No file system here keeps a quota that root cannot pass by.
        QTest::newRow("quota") << EDQUOT << "Ihr Speicherkontingent ist aufgebraucht.";
        QTest::newRow("another cause") << EXDEV << "Das System meldet den Fehler EXDEV.";
        QTest::newRow("a cause without a name") << 4095 << "Das System meldet den Fehler 4095.";
    }

    // Causes this machine cannot bring about: the message alone.
    void messagesAlone()
    {
        QFETCH(int, error);
        QFETCH(QString, cause);
        QCOMPARE(saveFailureMessage("/home/schule/fourier.svg", {error}),
            "\u201E/home/schule/fourier.svg\u201C konnte nicht gespeichert werden:\n" + cause);
    }

    void commitFailures_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("cause"); // the message's second line
        const QString diskFull = QStringLiteral("Auf dem Datentr\u00E4ger ist kein Platz mehr frei.");
        const QString quota = QStringLiteral("Ihr Speicherkontingent ist aufgebraucht.");
        QTest::newRow("disk full, new file") << ENOSPC << false << diskFull;
        QTest::newRow("disk full, over a file") << ENOSPC << true << diskFull;
        QTest::newRow("quota, new file") << EDQUOT << false << quota;
        QTest::newRow("quota, over a file") << EDQUOT << true << quota;
        // A FAT stick's answer to a name with a colon.
        QTest::newRow("name not allowed") << EINVAL << false << "Der Datentr\u00E4ger erlaubt diesen Namen nicht.";
        QTest::newRow("write error") << EIO << true << "Der Datentr\u00E4ger hat einen Schreibfehler gemeldet.";
        QTest::newRow("network folder gone") << ENOTCONN << true << "Der Netzwerkordner ist gerade nicht erreichbar.";
    }

    // The file is written, but its last step, taking the name, fails: one
    // message says why, the file there before stays as it was (or there is
    // none), and the written copy is not left behind.
    void commitFailures()
    {
        QFETCH(int, error);
        QFETCH(bool, replacing);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath("fourier.svg");
        const QByteArray old("die Datei von vorher");
        if (replacing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        QString message;
        whenShown([&message](QWidget* shown) {
            if (auto* box = qobject_cast<QMessageBox*>(shown))
                message = box->text();
        });
        failRenamesOnto(QFile::encodeName(path), error);
        const auto renameAgain = qScopeGuard([] { failRenamesOnto({}, 0); });
        const bool saved = saveFile(nullptr, path, pictureBytes(sheetAfter(5, true), PictureFormat::Svg));

        QVERIFY(!saved);
        QCOMPARE(message, QString("\u201E%1\u201C konnte nicht gespeichert werden:\n%2").arg(path, cause));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
        if (replacing) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), old);
        }
    }

    void saveReplaces_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("new file") << "new";
        QTest::newRow("over a file") << "over";
        QTest::newRow("through a link") << "link";
    }

    // A new file gets the usual permissions, a file replaced keeps its own,
    // and a link stays a link to the file that now holds the bytes; nothing
    // else is left in the folder.
    void saveReplaces()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath("fourier.svg");
        const QString target = how == "link" ? dir.filePath("ziel.svg") : path;
        const mode_t umask = ::umask(0);
        ::umask(umask);
        mode_t mode = 0666 & ~umask;
        if (how != "new") {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("vorher") == 6);
            mode = 0604;
            QCOMPARE(::chmod(qPrintable(target), mode), 0);
        }
        if (how == "link")
            QVERIFY(QFile::link("ziel.svg", path));
        const QStringList names = QStringList{QFileInfo(path).fileName(), QFileInfo(target).fileName()};

        QVERIFY(saveFile(nullptr, path, "nachher"));

        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), "nachher");
        struct stat status { };
        QCOMPARE(::stat(qPrintable(target), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode);
        QCOMPARE(QFileInfo(path).isSymLink(), how == "link");
        QStringList expected = names;
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            expected);
    }

    void underLocales_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language"); // the program's
        QTest::newRow("de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
        QTest::newRow("fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
        QTest::newRow("ja_JP.UTF-8, which it does not speak") << QStringList{"LANG=ja_JP.UTF-8"} << "de";
        QTest::newRow("C") << QStringList{"LC_ALL=C"} << "de";
        QTest::newRow("LANGUAGE=en, LANG=de_DE.UTF-8") << QStringList{"LANGUAGE=en", "LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LANGUAGE=de, LANG=en_US.UTF-8") << QStringList{"LANGUAGE=de", "LANG=en_US.UTF-8"} << "de";
        QTest::newRow("LANGUAGE=fr, LANG=de_DE.UTF-8") << QStringList{"LANGUAGE=fr", "LANG=de_DE.UTF-8"} << "fr";
    }

    // Whatever the system's locale, saving speaks the program's language
    // alone: each message one sentence in it, the file dialog's sizes and
    // dates as it writes them. Each setting in a process of its own, as
    // the program starts under it.
    void underLocales()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "LANG"})
            env.remove(name);
        for (const QString& setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QTemporaryDir folder;
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {kProbe, folder.path()});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject shown = QJsonDocument::fromJson(process.readAllStandardOutput()).object();

        // What each language says: the message's frame, its causes (a loop
        // of links, a protected file, an error without a sentence of its
        // own), a size, and 13 December 2026, 14:30, as it writes it short.
        struct Said {
            QString notSaved, loop, isProtected, other, size, date;
        };
        const std::map<QString, Said> said{
            {"de",
                {"\u201E%1\u201C konnte nicht gespeichert werden:\n%2",
                    "Der Pfad f\u00FChrt \u00FCber zu viele Verkn\u00FCpfungen, vielleicht im Kreis.",
                    "Sie haben keine Berechtigung, diese Datei zu \u00E4ndern.", "Das System meldet den Fehler EMFILE.",
                    "34,88 KiB", R"re(^13\.12\.26,? 14:30$)re"}},
            // Newer locale data (Qt 6.8) sets a narrow no-break space before "PM".
            {"en",
                {"\u201C%1\u201D could not be saved:\n%2", "The path leads through too many links, perhaps in a loop.",
                    "You do not have permission to change this file.", "The system reports the error EMFILE.",
                    "34.88 KiB", R"re(^12/13/26,? 2:30[\s\x{202F}]PM$)re"}},
            {"fr",
                {"\u00AB\u00A0%1\u00A0\u00BB n'a pas pu \u00EAtre enregistr\u00E9\u00A0:\n%2",
                    "Le chemin passe par trop de liens, peut-\u00EAtre en boucle.",
                    "Vous n'avez pas l'autorisation de modifier ce fichier.",
                    "Le syst\u00E8me signale l'erreur EMFILE.", "34,88 Kio", R"re(^13/12/2026,? 14:30$)re"}},
        };
        const Said& expected = said.at(language);
        QCOMPARE(shown["loop"].toString(), expected.notSaved.arg(folder.filePath("schleife/blatt.svg"), expected.loop));
        QCOMPARE(
            shown["protected"].toString(), expected.notSaved.arg(folder.filePath("blatt.svg"), expected.isProtected));
        QCOMPARE(shown["other"].toString(), expected.notSaved.arg(folder.filePath("neu.svg"), expected.other));
        QCOMPARE(shown["size"].toString(), expected.size);
        const QRegularExpression date(expected.date);
        QVERIFY2(date.match(shown["date"].toString()).hasMatch(), qPrintable(shown["date"].toString()));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kProbe) == 0)
        return probe(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export.moc"
