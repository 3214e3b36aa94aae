#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class PlotBox;
class QWidget;
class ShownRun;

// Each plot area's context menu (right click, the Menu key, Shift+F10) acts
// on that area, and opening it ends the build-up shown. The window's
// shortcuts do what the entries showing them do: those that take a picture
// take the one that has the focus, both where neither has. Every entry calls
// on `run`; `window` takes the shortcuts.
void wirePlotMenus(QWidget* window, PlotBox* components, PlotBox* sum, ShownRun& run);

// The window's shortcuts and what each does, in the menus' order.
std::vector<std::pair<QKeySequence, QString>> windowShortcuts();

// The window's shortcuts that take a picture.
QList<QKeySequence> pictureShortcuts();

// The entries of the upper or the lower plot area's context menu.
QStringList plotMenuEntries(bool upperArea);

// The entry that shows the build-up, as the menus name it.
QString buildUpShowEntry();
