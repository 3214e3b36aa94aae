#include "form1_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Keys on the keypad count as the same keys.
bool unmodified(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

Form1Keys::Form1Keys(std::span<QRadioButton* const> options, std::span<QPushButton* const> buttons, QObject* parent)
    : QObject(parent)
    , m_options(options.begin(), options.end())
    , m_buttons(buttons.begin(), buttons.end())
{
    // Unchosen options still take the focus when clicked.
    for (QRadioButton* option : m_options) {
        auto follow = [option](bool checked) { option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); };
        follow(option->isChecked());
        connect(option, &QRadioButton::toggled, option, follow);
        option->installEventFilter(this);
    }
    for (QPushButton* button : m_buttons)
        button->installEventFilter(this);
}

bool Form1Keys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return stepThroughOptions(watched, key) || pressFocusedButton(watched, key);
}

// The arrow keys wrap around, as in any option group. (Left and right would
// otherwise go by screen position, which skips options of different widths.)
bool Form1Keys::stepThroughOptions(QObject* watched, const QKeyEvent& key)
{
    const auto current = std::find(m_options.begin(), m_options.end(), watched);
    if (current == m_options.end() || !unmodified(key))
        return false;
    int step = 0;
    if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Right)
        step = 1;
    else if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Left)
        step = -1;
    if (step == 0)
        return false;
    const int count = int(m_options.size());
    QRadioButton* next = m_options[(int(current - m_options.begin()) + step + count) % count];
    next->setChecked(true);
    next->setFocus(Qt::TabFocusReason);
    return true;
}

// A held key presses once: a repeat would start the same run again and again.
bool Form1Keys::pressFocusedButton(QObject* watched, const QKeyEvent& key)
{
    const auto button = std::find(m_buttons.begin(), m_buttons.end(), watched);
    if (button == m_buttons.end() || !unmodified(key) || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter))
        return false;
    if (!key.isAutoRepeat())
        (*button)->click();
    return true;
}
