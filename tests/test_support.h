#pragma once

// Helpers shared by the tests and the benchmarks.

#include "choices.h"
#include "drawing_run.h"
#include "plot_box.h"
#include "plot_image.h"
#include "shown.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace testsupport {

// The curves' and the axis line's colour, #000080, as the drawing run hands
// it over and as the images hold it.
inline constexpr fourier::Rgb kExpectedCurveColour{0x00, 0x00, 0x80};
inline constexpr QRgb kBlue = qRgb(kExpectedCurveColour.r, kExpectedCurveColour.g, kExpectedCurveColour.b);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);

// A plot area's drawing surface inside its border, in logical pixels.
inline constexpr QSize kSurface(445, 173);

// Tests name a choice by the terms it sums, as its caption does. The
// choice (0 for the first) that sums `terms` terms; a count no choice sums
// ends the test program at once, saying so, so that no test goes on with
// another choice than the one it means.
inline std::size_t optionOf(int terms)
{
    const std::optional<std::size_t> choice = fourier::choiceOf(terms);
    if (!choice)
        qFatal("no option sums %d terms", terms);
    return *choice;
}

// A plot area of the window's size, with the window's coordinate system.
inline void prepare(PlotImage& area, qreal dpr = 1.0)
{
    area.setSurface(kSurface, dpr);
    fourier::setPlotScale(area);
}

// The window's two plot areas as its start leaves them, at a pixel density.
struct PreparedPictures {
    PlotImage picture1; // lower: the sum
    PlotImage picture2; // upper: the components

    explicit PreparedPictures(qreal dpr = 1.0)
    {
        prepare(picture1, dpr);
        prepare(picture2, dpr);
    }

    // "Darstellen" with the option that sums `terms` terms.
    void darstellen(int terms) { fourier::drawingRun(fourier::kTermCounts[optionOf(terms)], picture1, picture2); }
};

// What "Darstellen" with the option that sums `terms` terms leaves on two
// fresh plot areas: picture1 and picture2.
inline std::pair<QImage, QImage> referencePictures(int terms, qreal dpr = 1.0)
{
    PreparedPictures pictures(dpr);
    pictures.darstellen(terms);
    return {pictures.picture1.image(), pictures.picture2.image()};
}

// An environment variable set (or, with no value, unset) for as long as this
// lives; then what was there before is back, also where a check fails on
// the way, so that no later test runs with it.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const std::optional<QByteArray>& value)
        : m_name(name)
        , m_before(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~EnvironmentOverride() { set(m_before); }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    void set(const std::optional<QByteArray>& value) const
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }

    const char* m_name;
    std::optional<QByteArray> m_before;
};

// FNV-1a, 64 bit: one number that changes with any byte fed to it.
inline constexpr std::uint64_t kFnvStart = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t fnv1a(std::uint64_t hash, std::uint8_t byte)
{
    return (hash ^ byte) * 0x100000001b3ULL;
}

inline int countPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    }
    return count;
}

// The rows that hold at least one pixel of the colour, top to bottom.
inline QList<int> rowsHolding(const QImage& image, QRgb colour)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

// What a plot area's drawing surface shows on the screen right now, in device
// pixels: read back from the window system, not rendered afresh.
inline QImage shownOnScreen(const PlotBox* box)
{
    const QWidget* window = box->window();
    const QRect surface(box->mapTo(window, box->contentsRect().topLeft()), box->contentsRect().size());
    const QPixmap grabbed
        = window->screen()->grabWindow(window->winId(), surface.x(), surface.y(), surface.width(), surface.height());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

// Hands the next popup menu or modal dialog to `look` as soon as it shows,
// then closes it; a modal one runs its own event loop, so this is how a
// test sees it. Gives up after five seconds. The application owns the poll,
// so that one still waiting when the test ends goes with it.
inline constexpr const char* kWhenShownPoll = "whenShown poll";

inline void whenShown(const std::function<void(QWidget*)>& look)
{
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setObjectName(QLatin1String(kWhenShownPoll));
    auto triesLeft = std::make_shared<int>(500);
    QObject::connect(poll, &QTimer::timeout, [poll, look, triesLeft] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (!shown && --*triesLeft > 0)
            return;
        poll->stop();
        poll->deleteLater();
        if (shown) {
            look(shown);
            shown->close();
        }
    });
    poll->start(10);
}

// Drops the polls of whenShown() still waiting, whose `look` may refer to a
// test that has ended: a test where no dialog came calls this at its end.
inline void forgetWhenShown()
{
    const auto polls = QCoreApplication::instance()->findChildren<QTimer*>(
        QLatin1String(kWhenShownPoll), Qt::FindDirectChildrenOnly);
    for (QTimer* poll : polls)
        delete poll;
}

// Types a name into a file dialog's name field, as the user does (the
// dialog's selectFile() leaves the field alone once it has the focus);
// false if the dialog has no such field.
[[nodiscard]] inline bool typeFileName(QWidget* dialog, const QString& name)
{
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field == nullptr)
        return false;
    field->setText(name);
    return true;
}

} // namespace testsupport
