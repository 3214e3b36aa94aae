#pragma once

#include "choices.h"

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

// The window's controls as one table: each one's name and role, place and
// size in twips from the top left of the client area, caption, font size in
// points, and the focus order.

// What each control is for; its kind follows from that.
enum class Role {
    UpperHeading, // a label, naming the upper plot area
    Components, // the upper plot area: the harmonic components
    LowerHeading, // a label, naming the lower plot area
    Sum, // the lower plot area: the partial sum
    Choice, // an option button: one of the choices, in their order
    Draw, // the command button that draws ("Darstellen")
    Exit, // the command button that ends the program
};

enum class ControlKind { Label, PictureBox, OptionButton, CommandButton };

constexpr ControlKind kindOf(Role role)
{
    switch (role) {
    case Role::UpperHeading:
    case Role::LowerHeading:
        return ControlKind::Label;
    case Role::Components:
    case Role::Sum:
        return ControlKind::PictureBox;
    case Role::Choice:
        return ControlKind::OptionButton;
    case Role::Draw:
    case Role::Exit:
        break;
    }
    return ControlKind::CommandButton;
}

struct ControlRow {
    const char* name;
    Role role;
    // UTF-8, to be translated in the context "Form1"; none for the plot
    // areas, and for the option buttons, whose captions are the choices'.
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    double fontPoints;
    int focusOrder;
};

inline constexpr int kTwipsPerPixel = 15; // at 96 dots per inch
inline constexpr int kClientWidthTwips = 10575;
inline constexpr int kClientHeightTwips = 7140;
inline constexpr int kClientLeftTwips = 930;
inline constexpr int kClientTopTwips = 855;
inline constexpr double kWindowFontPoints = 13.5;

// The option buttons, Option1 ... Option7, stand for the choices in their order.
inline constexpr auto kControls = std::to_array<ControlRow>({
    {"Label1", Role::UpperHeading, QT_TRANSLATE_NOOP("Form1", "Die Schwingungen"), 240, 120, 2412, 252, 9.75, 4},
    {"Picture2", Role::Components, nullptr, 360, 360, 6732, 2652, 8.25, 3},
    {"Label3", Role::LowerHeading, QT_TRANSLATE_NOOP("Form1", "DIE ÜBERLAGERUNG:"), 240, 3240, 3372, 252, 9.75, 5},
    {"Picture1", Role::Sum, nullptr, 360, 3600, 6732, 2652, 8.25, 0},
    {"Option1", Role::Choice, nullptr, 7560, 360, 2772, 372, kWindowFontPoints, 6},
    {"Option2", Role::Choice, nullptr, 7560, 840, 2772, 372, kWindowFontPoints, 7},
    {"Option3", Role::Choice, nullptr, 7560, 1320, 2892, 372, kWindowFontPoints, 8},
    {"Option4", Role::Choice, nullptr, 7560, 1800, 2772, 372, kWindowFontPoints, 9},
    {"Option5", Role::Choice, nullptr, 7560, 2280, 2892, 372, kWindowFontPoints, 10},
    {"Option6", Role::Choice, nullptr, 7560, 3600, 2772, 372, kWindowFontPoints, 11},
    {"Option7", Role::Choice, nullptr, 7560, 4080, 2892, 372, kWindowFontPoints, 12},
    {"Command1", Role::Draw, QT_TRANSLATE_NOOP("Form1", "Darstellen"), 7560, 5760, 2772, 495, kWindowFontPoints, 1},
    {"Command3", Role::Exit, QT_TRANSLATE_NOOP("Form1", "&Exit"), 9720, 6600, 732, 372, 12.0, 2},
});

// How many rows have that role.
constexpr std::size_t rowsOf(Role role)
{
    return std::size_t(
        std::count_if(kControls.begin(), kControls.end(), [role](const ControlRow& row) { return row.role == role; }));
}

// One option button for each choice; one control for each other role.
static_assert(rowsOf(Role::Choice) == fourier::kChoices.size(), "one option button for each choice");
static_assert(std::all_of(kControls.begin(), kControls.end(),
    [](const ControlRow& row) { return row.role == Role::Choice || rowsOf(row.role) == 1; }));

// The row of the control with that role; for the option buttons, the first.
constexpr const ControlRow& rowOf(Role role)
{
    return *std::find_if(
        kControls.begin(), kControls.end(), [role](const ControlRow& row) { return row.role == role; });
}

// The names of the option buttons, in the choices' order.
inline constexpr auto kChoiceNames = [] {
    std::array<const char*, fourier::kChoices.size()> names{};
    std::size_t k = 0;
    for (const ControlRow& row : kControls) {
        if (row.role == Role::Choice)
            names[k++] = row.name;
    }
    return names;
}();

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

// A rectangle of the layout as a window laid out right to left has it:
// mirrored across the client area's vertical middle.
constexpr QRect mirroredRect(const QRect& rect)
{
    return {kClientSize.width() - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()};
}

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
