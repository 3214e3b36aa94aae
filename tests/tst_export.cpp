#include "export_support.h"
#include "failing_rename.h"
#include "picture_files.h"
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
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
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
    NameTooLong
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

    void png_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("96 dpi") << 1.0;
        QTest::newRow("144 dpi") << 1.5;
        QTest::newRow("192 dpi") << 2.0;
    }

    // The PNG holds the plot areas' kept images pixel for pixel.
    void png()
    {
        QFETCH(qreal, dpr);
        const Sheet sheet = sheetAfter(15, true, dpr);
        const QImage png = QImage::fromData(pictureBytes(sheet, PictureFormat::Png), "PNG");
        const SheetLayout layout = layOut(sheet);
        QCOMPARE(png.size(), (layout.size * dpr).toSize());
        for (std::size_t k = 0; k < sheet.panels.size(); ++k) {
            const QImage& kept = sheet.panels[k].pixels;
            const QRect device(layout.pictures[k].topLeft().toPoint() * dpr, kept.size());
            QCOMPARE(QPointF(device.topLeft()), layout.pictures[k].topLeft() * dpr);
            QImage shown = png.copy(device).convertToFormat(kept.format());
            shown.setDevicePixelRatio(dpr);
            QCOMPARE(shown, kept);
        }
    }

    void savedFilesShowThePictures_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QByteArray("png");
        QTest::newRow("svg") << QByteArray("svg");
        QTest::newRow("pdf") << QByteArray("pdf");
    }

    // Each file, rendered back, shows the curves where the window does.
    void savedFilesShowThePictures()
    {
        QFETCH(QByteArray, format);
        const Sheet sheet = sheetAfter(2, true);
        const auto type = std::find_if(
            kPictureFileTypes.begin(), kPictureFileTypes.end(), [&](const FileType& t) { return format == t.suffix; });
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

    // What the file dialog hands back for a name typed with a type chosen:
    // a missing suffix comes from the type, a known one decides the type.
    void chooseSaveFile_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the name proposed
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("type");
        QTest::newRow("proposed") << "" << 0 << "fourier-15-terme.svg" << 0;
        QTest::newRow("no suffix, PDF chosen") << "bild" << 1 << "bild.pdf" << 1;
        QTest::newRow("no suffix, PNG chosen") << "bild" << 2 << "bild.png" << 2;
        QTest::newRow("PNG typed, SVG chosen") << "bild.PNG" << 0 << "bild.PNG" << 2;
        QTest::newRow("other suffix, PDF chosen") << "bild.v2" << 1 << "bild.v2" << 1;
    }

    void chooseSaveFile()
    {
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(QString, file);
        QFETCH(int, type);
        QTemporaryDir home;
        const EnvironmentOverride homeHere("HOME", home.path().toLocal8Bit());
        QStringList offered;
        // What went wrong in the dialog, which runs in a loop of its own.
        QString problem = QStringLiteral("no dialog came");
        whenShown([&](QWidget* shown) {
            auto* dialog = qobject_cast<QFileDialog*>(shown);
            // As the user chooses the type: in the dialog's list of types.
            auto* types = dialog ? dialog->findChild<QComboBox*>("fileTypeCombo") : nullptr;
            if (types == nullptr) {
                problem = QStringLiteral("no file dialog with a list of types came");
                return;
            }
            offered = dialog->nameFilters();
            for (int step = 0; step < chosen; ++step)
                QTest::keyClick(types, Qt::Key_Down);
            if (!typed.isEmpty() && !typeFileName(dialog, typed)) {
                problem = QStringLiteral("the file dialog has no field for the name");
                return;
            }
            problem.clear();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        SaveSession session;
        const auto choice = ::chooseSaveFile(nullptr, session, "Speichern", "fourier-15-terme", kPictureFileTypes);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (!choice)
            QFAIL("no file was chosen");
        QCOMPARE(offered.size(), int(kPictureFileTypes.size()));
        QCOMPARE(choice->path, home.filePath(file));
        QCOMPARE(int(choice->type), type);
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
        QTest::newRow("file write-protected") << int(Failure::FileProtected) << noPermission;
        QTest::newRow("folder immutable") << int(Failure::FolderImmutable) << noPermission;
        QTest::newRow("folder missing") << int(Failure::NoFolder) << "Den Ordner gibt es nicht.";
        QTest::newRow("a file where the folder should be")
            << int(Failure::FileForFolder) << "Den Ordner gibt es nicht.";
        QTest::newRow("name is a folder")
            << int(Failure::NameIsFolder) << "Unter diesem Namen gibt es schon einen Ordner.";
        // Any other cause in the system's own words.
        QTest::newRow("name too long") << int(Failure::NameTooLong)
                                       << QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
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
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        QString message;
        whenShown([&message](QWidget* shown) {
            if (auto* box = qobject_cast<QMessageBox*>(shown))
                message = box->text();
        });
        bool saved = true;
        withoutPermissionOverride([&] { saved = saveFile(nullptr, path, bytes); });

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

    // No file system here keeps a quota that root cannot pass by: the
    // message alone.
    void quotaMessage()
    {
        QCOMPARE(saveFailureMessage("/home/schule/fourier.svg", EDQUOT),
            "\u201E/home/schule/fourier.svg\u201C konnte nicht gespeichert werden:\n"
            "Ihr Speicherkontingent ist aufgebraucht.");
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
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"
