#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

// The window's controls as one table: place and size in twips from the top
// left of the client area, caption, font size in points, and the focus order.

enum class ControlKind { Label, PictureBox, OptionButton, CommandButton };

struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* caption; // UTF-8, to be translated in the context "Form1"; nullptr for the picture boxes
    int left;
    int top;
    int width;
    int height;
    double fontPoints;
    int focusOrder;
    const char* heading = nullptr; // a picture box's: the label above it, which names it
    bool keepsFormula = false; // an option whose caption keeps its term's formula to itself, a puzzle for the class
};

inline constexpr int kTwipsPerPixel = 15; // at 96 dots per inch
inline constexpr int kClientWidthTwips = 10575;
inline constexpr int kClientHeightTwips = 7140;
inline constexpr int kClientLeftTwips = 930;
inline constexpr int kClientTopTwips = 855;
inline constexpr double kWindowFontPoints = 13.5;

inline constexpr auto kControls = std::to_array<ControlRow>({
    {"Label1", ControlKind::Label, QT_TRANSLATE_NOOP("Form1", "Die Schwingungen"), 240, 120, 2412, 252, 9.75, 4},
    {"Picture2", ControlKind::PictureBox, nullptr, 360, 360, 6732, 2652, 8.25, 3, "Label1"},
    {"Label3", ControlKind::Label, QT_TRANSLATE_NOOP("Form1", "DIE ÜBERLAGERUNG:"), 240, 3240, 3372, 252, 9.75, 5},
    {"Picture1", ControlKind::PictureBox, nullptr, 360, 3600, 6732, 2652, 8.25, 0, "Label3"},
    {"Option1", ControlKind::OptionButton, QT_TRANSLATE_NOOP("Form1", "nur  sin(x)"), 7560, 360, 2772, 372,
        kWindowFontPoints, 6},
    {"Option2", ControlKind::OptionButton, QT_TRANSLATE_NOOP("Form1", "mit   - (1/3)² sin(3x)"), 7560, 840, 2772, 372,
        kWindowFontPoints, 7},
    {"Option3", ControlKind::OptionButton, QT_TRANSLATE_NOOP("Form1", "mit     (1/5)² sin(5x)"), 7560, 1320, 2892, 372,
        kWindowFontPoints, 8},
    {"Option4", ControlKind::OptionButton, QT_TRANSLATE_NOOP("Form1", "mit   - (1/7)² sin(7x)"), 7560, 1800, 2772, 372,
        kWindowFontPoints, 9},
    {"Option5", ControlKind::OptionButton, QT_TRANSLATE_NOOP("Form1", "mit     ????"), 7560, 2280, 2892, 372,
        kWindowFontPoints, 10, nullptr, true},
    {"Option6", ControlKind::OptionButton, QT_TRANSLATE_NOOP("Form1", "15 Terme"), 7560, 3600, 2772, 372,
        kWindowFontPoints, 11},
    {"Option7", ControlKind::OptionButton, QT_TRANSLATE_NOOP("Form1", "30 Terme"), 7560, 4080, 2892, 372,
        kWindowFontPoints, 12},
    {"Command1", ControlKind::CommandButton, QT_TRANSLATE_NOOP("Form1", "Darstellen"), 7560, 5760, 2772, 495,
        kWindowFontPoints, 1},
    {"Command3", ControlKind::CommandButton, QT_TRANSLATE_NOOP("Form1", "&Exit"), 9720, 6600, 732, 372, 12.0, 2},
});

// The row of that name; the table's end where there is none.
constexpr const ControlRow* findRow(std::string_view name)
{
    return std::find_if(kControls.begin(), kControls.end(), [name](const ControlRow& row) { return row.name == name; });
}

// Every picture box is headed by a label of the table.
static_assert(std::all_of(kControls.begin(), kControls.end(), [](const ControlRow& row) {
    return (row.kind == ControlKind::PictureBox) == (row.heading != nullptr)
        && (row.heading == nullptr
            || (findRow(row.heading) != kControls.end() && findRow(row.heading)->kind == ControlKind::Label));
}));

constexpr int twipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect pixelRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

constexpr QRect pixelRect(const ControlRow& c)
{
    return pixelRect(c.left, c.top, c.width, c.height);
}

// Font sizes are given in points; at 96 dots per inch 8.25, 9.75, 12 and
// 13.5 points are 11, 13, 16 and 18 pixels.
inline int fontPixels(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// The client area the table is laid out in: 705 x 476 pixels.
inline constexpr QSize kClientSize = pixelRect(0, 0, kClientWidthTwips, kClientHeightTwips).size();

// How the layout fills a larger client area: enlarged by the largest factor
// at which all of it fits, never below 1, proportions kept, and centred.
struct LayoutScale {
    double factor = 1.0;
    QPoint origin; // of the enlarged layout's top left
    friend bool operator==(const LayoutScale&, const LayoutScale&) = default;
};

inline LayoutScale layoutScale(QSize client)
{
    const double factor = std::max(
        1.0, std::min(double(client.width()) / kClientSize.width(), double(client.height()) / kClientSize.height()));
    const auto margin = [factor](int room, int normal) { return (room - int(std::lround(normal * factor))) / 2; };
    return {factor, QPoint(margin(client.width(), kClientSize.width()), margin(client.height(), kClientSize.height()))};
}

// A rectangle of the layout, enlarged: each edge scaled and rounded, so that
// controls that meet still meet, and factor 1 leaves it as it is.
inline QRect scaledRect(const QRect& rect, const LayoutScale& scale)
{
    const auto edge = [&scale](int at, int origin) { return origin + int(std::lround(at * scale.factor)); };
    const int left = edge(rect.x(), scale.origin.x());
    const int top = edge(rect.y(), scale.origin.y());
    return {left, top, edge(rect.x() + rect.width(), scale.origin.x()) - left,
        edge(rect.y() + rect.height(), scale.origin.y()) - top};
}

inline int scaledFontPixels(double points, double factor)
{
    return static_cast<int>(std::lround(fontPixels(points) * factor));
}

// MS Sans Serif is rarely installed; Liberation Sans is close in shape and
// narrow enough for every caption, and the others are its nearest stand-ins.
// Sizes are in logical pixels, so the texts scale with the screen, and with
// the window's content where it is enlarged.
inline QFont captionFont(double points, double factor = 1.0)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
        QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(scaledFontPixels(points, factor));
    return font;
}
