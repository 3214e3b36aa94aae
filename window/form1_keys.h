#pragma once

#include <QObject>

#include <span>
#include <vector>

class QKeyEvent;
class QPushButton;
class QRadioButton;

// The window's keyboard beyond what each control does by itself, as on the
// desktops the program comes from: Tab enters the option group once, at the
// chosen option, and the arrow keys step through the group in its order;
// Return and Enter press the command button that has the focus. Neither
// button becomes a default button, so elsewhere Return and Enter do nothing.
class Form1Keys : public QObject {
public:
    Form1Keys(std::span<QRadioButton* const> options, std::span<QPushButton* const> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stepThroughOptions(QObject* watched, const QKeyEvent& key);
    bool pressFocusedButton(QObject* watched, const QKeyEvent& key);

    std::vector<QRadioButton*> m_options;
    std::vector<QPushButton*> m_buttons;
};
