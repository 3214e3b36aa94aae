#pragma once

// Helpers for the tests of the whole window.

#include "form1.h"
#include "plot_box.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace testsupport {

// Shows the window and waits until it is on the screen and active: keys
// reach the active window only, as for a user.
[[nodiscard]] inline bool showActive(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

inline int checkedCount(const Form1& form)
{
    return int(std::count_if(form.Options.begin(), form.Options.end(), [](auto* o) { return o->isChecked(); }));
}

// The window system asking for the window to be drawn again.
inline void exposeFromWindowSystem(Form1& form)
{
    QExposeEvent expose{QRegion(form.rect())};
    QCoreApplication::sendEvent(form.windowHandle(), &expose);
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

} // namespace testsupport
