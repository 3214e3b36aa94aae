#pragma once

#include "plot_areas.h"
#include "sheet.h"
#include "term_count.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class PlotBox;
class QWidget;
class SoundActions;

// What the menus and shortcuts act on: the window and its plot areas, and
// what they take from the window when they act.
struct PlotMenuTarget {
    QWidget* window;
    PlotAreas areas;
    // The plot areas as they are taken away, top to bottom, with what they show now.
    std::function<Sheet(const std::vector<const PlotBox*>& boxes)> sheetOf;
    // The option buttons' states now.
    std::function<fourier::OptionStates()> chosen;
    std::function<SoundActions&()> sound;
    std::function<void()> showBuildUp;
    std::function<void()> escape;
    std::function<void()> showHelp;
    std::function<void()> toggleFullScreen;
};

// Each plot area's context menu (right click, the Menu key, Shift+F10) acts
// on that area; the window's shortcuts act on both.
void wirePlotMenus(const PlotMenuTarget& target);

// The window's shortcuts and what each does, in the menus' order.
std::vector<std::pair<QKeySequence, QString>> windowShortcuts();

// The entries of the upper or the lower plot area's context menu.
QStringList plotMenuEntries(bool upperArea);

// The entry that shows the build-up, as the menus name it.
QString buildUpShowEntry();
