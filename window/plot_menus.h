#pragma once

#include "sheet.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class Form1;
class PlotBox;
class SoundActions;

// The plot areas as they are taken away, top to bottom, with what they show now.
Sheet sheetOf(const Form1& form, const std::vector<const PlotBox*>& boxes);

// Each plot area's context menu (right click, the Menu key, Shift+F10) acts
// on that area; the window's shortcuts act on both.
void wirePlotMenus(Form1& form, SoundActions& sound);

// The window's shortcuts and what each does, in the menus' order.
std::vector<std::pair<QKeySequence, QString>> windowShortcuts();

// The entries of the upper or the lower plot area's context menu.
QStringList plotMenuEntries(bool upperArea);

// The entry that shows the build-up, as the menus name it.
QString buildUpShowEntry();
