#pragma once

// Helpers for the tests of the pictures taken away.

#include "sheet.h"
#include "test_support.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSettings>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/mount.h>

namespace testsupport {

// Qt's own settings (the file dialog's history, written at exit) go to
// `folder`, not to a home folder a test has made and removed again.
inline void keepQtSettingsIn(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// A file system small enough to fill: a tmpfs of this size.
inline constexpr qsizetype kSmallTmpfsBytes = qsizetype(64) * 1024;

// Mounts a tmpfs of kSmallTmpfsBytes at `folder`: true, or false with the
// reason where this process may not mount one.
inline bool mountSmallTmpfs(const QString& folder, QString* notMounted)
{
    const QByteArray options = "size=" + QByteArray::number(kSmallTmpfsBytes);
    if (::mount("tmpfs", qPrintable(folder), "tmpfs", 0, options.constData()) == 0)
        return true;
    *notMounted = QString::fromLocal8Bit(std::strerror(errno)) + " (it takes root or CAP_SYS_ADMIN)";
    return false;
}

// A sheet of both plot areas, upper first, after "Darstellen" with the
// option that sums `terms` terms (none: before any run), with or without the
// axis line: the areas' images are drawn the way the window draws them, at
// the given pixel density.
inline Sheet sheetAfter(std::optional<int> terms, bool axis, qreal dpr = 1.0)
{
    PreparedPictures pictures(dpr);
    Sheet sheet;
    if (terms)
        sheet.shown.run = *terms;
    sheet.shown.axis = axis;
    fourier::replay(sheet.shown, pictures.picture1, pictures.picture2);
    sheet.panels = {{Sheet::Area::Picture2, QStringLiteral("Die Schwingungen"), pictures.picture2.image(),
                        QStringLiteral("Teilschwingungen")},
        {Sheet::Area::Picture1, QStringLiteral("DIE \u00DCBERLAGERUNG:"), pictures.picture1.image(),
            QStringLiteral("Summe")}};
    return sheet;
}

// Whether a pixel of a rendered drawing carries ink: darker than the paper.
inline bool inked(QRgb pixel)
{
    return qGray(pixel) < 200;
}

// The drawing rendered back to pixels, at one pixel per logical pixel.
inline QImage renderedSvg(const QByteArray& svg, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    return image;
}

// A file of pixels drawn for paper comes back scaled to the screen's size.
inline QImage rendered(const QString& file, const QByteArray& format, QSize size)
{
    if (format == "png" || format == "jpg") {
        return QImage(file)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    }
    if (format == "svg") {
        QFile svg(file);
        return svg.open(QIODevice::ReadOnly) ? renderedSvg(svg.readAll(), size) : QImage();
    }
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "96", "-png", "-singlefile", file, file});
    pdftoppm.waitForFinished(10000);
    return QImage(file + ".png").convertToFormat(QImage::Format_RGB32);
}

// Every pixel a picture shows in blue has ink in the rendering within a
// pixel, and every inked pixel of the rendering is within a pixel of one.
inline bool sameDrawing(const QImage& kept, const QImage& rendering, QPoint at)
{
    const auto near = [](const QImage& image, QPoint p, const std::function<bool(QRgb)>& wanted) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.rect().contains(q) && wanted(image.pixel(q)))
                    return true;
            }
        }
        return false;
    };
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            const QPoint p(x, y);
            if (kept.pixel(p) == kBlue && !near(rendering, p + at, inked))
                return false;
            if (inked(rendering.pixel(p + at)) && !near(kept, p, [](QRgb c) { return c != kWhite; }))
                return false;
        }
    }
    return true;
}

// The output of a program, or nothing where it does not run to a good end.
inline QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// A PDF file's first page as pixels, at the resolution given.
inline QImage pdfPage(const QString& file, int dotsPerInch)
{
    const QString stem = file + QStringLiteral(".page");
    outputOf(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            file, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A line of text on a sheet and the height of its middle, in the pixels of
// the sheet's rendering; where the file says, the box its words fill.
struct TextLine {
    QString text;
    double y;
    QRectF box = {};
};

// The lines of text on a PDF file's first page, top to bottom, as a reader
// finds them, at the resolution given.
inline QList<TextLine> pdfLines(const QString& file, int dotsPerInch)
{
    const QString page = QString::fromUtf8(outputOf(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            file, QStringLiteral("-")}));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<TextLine> lines;
    const double scale = dotsPerInch / 72.0;
    for (auto match = word.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch w = match.next();
        const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()) * scale,
            QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()) * scale);
        const double y = box.center().y();
        // Words of one line share their height.
        if (!lines.isEmpty() && std::abs(lines.last().y - y) < 2) {
            lines.last().text += QLatin1Char(' ') + w.captured(5);
            lines.last().box |= box;
        } else {
            lines.append({w.captured(5), y, box});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const TextLine& a, const TextLine& b) { return a.y < b.y; });
    return lines;
}

// The lines of text of an SVG drawing, top to bottom, with their baselines
// in the drawing's own units.
inline QList<TextLine> svgLines(const QByteArray& svg)
{
    QList<TextLine> lines;
    std::vector<QTransform> placed{QTransform()};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            QTransform own;
            static const QRegularExpression matrix(QStringLiteral(R"re(matrix\(([^)]*)\))re"));
            const QRegularExpressionMatch m = matrix.match(xml.attributes().value("transform").toString());
            if (m.hasMatch()) {
                const QStringList v = m.captured(1).split(QLatin1Char(','));
                own = QTransform(v.value(0).toDouble(), v.value(1).toDouble(), v.value(2).toDouble(),
                    v.value(3).toDouble(), v.value(4).toDouble(), v.value(5).toDouble());
            }
            placed.push_back(own * placed.back());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            placed.pop_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
            const QPointF at(xml.attributes().value("x").toDouble(), xml.attributes().value("y").toDouble());
            const double y = placed.back().map(at).y();
            lines.append({xml.readElementText(), y});
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const TextLine& a, const TextLine& b) { return a.y < b.y; });
    return lines;
}

// A pixel of a picture's frame: grey, neither paper nor ink nor the curves' blue.
inline bool framePixel(QRgb pixel)
{
    const int spread
        = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return spread < 24 && qGray(pixel) > 80 && qGray(pixel) < 180;
}

// The pictures of a sheet's rendering, each the inside of its frame, top to
// bottom: between the rows that hold a long grey line.
inline QList<QRect> framedPictures(const QImage& rendering)
{
    constexpr int kShortestFrame = 200;
    struct Edge {
        int top, bottom, left, right;
    };
    QList<Edge> edges; // rows of frame lines, a thick one as one
    for (int y = 0; y < rendering.height(); ++y) {
        int run = 0;
        for (int x = 0; x < rendering.width(); ++x) {
            run = framePixel(rendering.pixel(x, y)) ? run + 1 : 0;
            if (run != kShortestFrame)
                continue;
            int right = x;
            while (right + 1 < rendering.width() && framePixel(rendering.pixel(right + 1, y)))
                ++right;
            const int left = x - kShortestFrame + 1;
            if (!edges.isEmpty() && edges.last().bottom == y - 1)
                edges.last().bottom = y;
            else
                edges.append({y, y, left, right});
            break;
        }
    }
    QList<QRect> pictures;
    for (qsizetype k = 0; k + 1 < edges.size(); k += 2)
        pictures.append(
            QRect(QPoint(edges[k].left + 1, edges[k].bottom + 1), QPoint(edges[k].right - 1, edges[k + 1].top - 1)));
    return pictures;
}

// What a user sees of a sheet taken away, in order from the top: each
// picture as "[picture]", and each line of text as it reads, where the file
// has text; a file of pixels alone shows "[text]" for each stretch of rows
// with ink outside the pictures, `scale` pixels to a pixel of the screen.
// Only what lies on the sheet counts.
inline QStringList sheetOrder(const QImage& rendering, const QList<QRect>& pictures,
    const std::optional<QList<TextLine>>& lines, double scale = 1)
{
    struct Item {
        double y;
        QString seen;
    };
    std::vector<Item> items;
    for (const QRect& picture : pictures)
        items.push_back({double(picture.center().y()), QStringLiteral("[picture]")});
    const auto inPictureOrFrame = [&pictures, scale](int y) {
        const int frame = int(std::ceil(3 * scale));
        return std::any_of(pictures.begin(), pictures.end(),
            [y, frame](const QRect& p) { return y >= p.top() - frame && y <= p.bottom() + frame; });
    };
    if (lines) {
        for (const TextLine& line : *lines) {
            if (line.y >= 0 && line.y < rendering.height())
                items.push_back({line.y, line.text});
        }
    } else {
        // Rows of ink a few blank rows apart are one text, dots over letters and all.
        const int lineGap = int(std::ceil(3 * scale));
        int lastInk = -lineGap - 1;
        for (int y = 0; y < rendering.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < rendering.width() && !ink && !inPictureOrFrame(y); ++x)
                ink = inked(rendering.pixel(x, y));
            if (!ink)
                continue;
            if (y - lastInk > lineGap)
                items.push_back({double(y), QStringLiteral("[text]")});
            lastInk = y;
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
    QStringList order;
    for (const Item& item : items)
        order << item.seen;
    return order;
}

// How a sheet's rendering departs from the pictures it should hold, top to
// bottom, each inside its frame; empty where it holds them. Pixels taken
// away are compared one for one, a drawing within a pixel.
inline QString picturesMisfit(const QImage& rendering, const QList<QImage>& expected, bool drawing)
{
    const QList<QRect> pictures = framedPictures(rendering);
    if (pictures.size() != expected.size())
        return QStringLiteral("%1 framed pictures, not %2").arg(pictures.size()).arg(expected.size());
    for (qsizetype k = 0; k < pictures.size(); ++k) {
        const QImage taken = rendering.copy(pictures[k]);
        const QImage wanted = expected[k].convertToFormat(QImage::Format_RGB32);
        if (taken.size() != wanted.size())
            return QStringLiteral("picture %1 is %2x%3").arg(k + 1).arg(taken.width()).arg(taken.height());
        if (drawing ? !sameDrawing(wanted, rendering, pictures[k].topLeft()) : taken != wanted)
            return QStringLiteral("picture %1 shows another drawing").arg(k + 1);
    }
    return {};
}

} // namespace testsupport
