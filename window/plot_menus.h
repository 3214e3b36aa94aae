#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class PlotBox;
class QWidget;
class ShownRun;

// Each plot area's context menu (right click, the Menu key, Shift+F10) acts
// on that area; the window's shortcuts act on both. Every entry calls on
// `run`; `window` takes the shortcuts.
void wirePlotMenus(QWidget* window, PlotBox* components, PlotBox* sum, ShownRun& run);

// The window's shortcuts and what each does, in the menus' order.
std::vector<std::pair<QKeySequence, QString>> windowShortcuts();

// The entries of the upper or the lower plot area's context menu.
QStringList plotMenuEntries(bool upperArea);

// The entry that shows the build-up, as the menus name it.
QString buildUpShowEntry();
