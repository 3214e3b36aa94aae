#pragma once

#include <span>

class QRadioButton;
class QString;
class QWidget;

// Presents `options`, children of `window`, to screen readers as one group
// named `name`, as if they sat in a group box: a screen reader names the
// group as the focus enters it. Nothing moves on screen. Called before the
// window is shown.
void groupForScreenReaders(QWidget* window, std::span<QRadioButton* const> options, const QString& name);
