#pragma once

// Helpers for the tests of the whole window.

#include "form1.h"
#include "plot_box.h"
#include "test_support.h"

#include <QAction>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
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

// The room a label or button leaves for its caption, and the room the
// caption's text takes there, in the control's coordinates.
struct CaptionSpace {
    QRect room;
    QRect needed;
};

inline CaptionSpace captionSpace(QWidget* control)
{
    QString shown;
    QRect room;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        shown = label->text();
        room = label->contentsRect();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        shown = QString(button->text()).remove('&');
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(button);
        room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    }
    const QFontMetrics metrics(control->font());
    return {room, metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, shown)};
}

// The entry of a plot area's context menu with this text; none if it has none.
inline QAction* menuEntry(const PlotBox* box, const QString& text)
{
    const QList<QAction*> actions = box->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == text; });
    return found == actions.end() ? nullptr : *found;
}

} // namespace testsupport
