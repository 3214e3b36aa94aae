#pragma once

#include "plot_areas.h"
#include "shown.h"

#include <span>

class QRadioButton;

// What a screen reader is told beyond a control's name: what each option
// button stands for (the choices in their order), and what each plot area
// shows now.
void describeChoices(std::span<QRadioButton* const> options);
void describePlotAreas(const PlotAreas& areas, const fourier::Shown& shown);
