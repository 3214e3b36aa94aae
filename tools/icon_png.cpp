// Build helper: writes one of the program's icons as a PNG of the given size,
// the format icon themes expect. The large sizes are drawn from the one SVG
// design, rendered by Qt SVG so that no other converter is needed; the small
// sizes are the pixel-drawn window icons, taken as they are.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage render(const QString& svgFile, int size)
{
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_png INPUT.svg|INPUT.xpm SIZE OUTPUT.png\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    bool sizeOk = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeOk);
    if (!sizeOk || size <= 0) {
        std::fprintf(stderr, "icon_png: %s is no size in pixels\n", argv[2]);
        return 2;
    }
    const QImage image = input.endsWith(QLatin1String(".svg")) ? render(input, size) : QImage(input);
    if (image.isNull() || image.width() != size || image.height() != size) {
        std::fprintf(stderr, "icon_png: cannot make a %d px image of %s\n", size, argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
