#pragma once

#include "plot_areas.h"
#include "shown.h"

#include <span>

class QRadioButton;

class QWidget;

// What a screen reader is told beyond a control's caption: what each option
// button stands for (the choices in their order), under another name where
// its caption is not to be read out as it shows, and what each plot area
// shows now.
void describeChoices(std::span<QRadioButton* const> options);
// The options, children of `window`, as one named group; before the window shows.
void groupOptions(QWidget* window, std::span<QRadioButton* const> options);
void describePlotAreas(const PlotAreas& areas, const fourier::Shown& shown);
