#pragma once

#include <functional>

class Form1;
class QApplication;
class QString;

// The whole program: checks that a window can be shown, makes the
// application and the window, and runs until the program ends. whenShown, if
// given, is called once the window is shown, before the event loop runs.
int runProgram(int argc, char** argv, const std::function<void(QApplication&, Form1&)>& whenShown = {});

// Qt's own settings (the file dialog's history and last folder) go to
// `folder` for the rest of the run: the program keeps nothing from one run
// to the next.
void keepQtSettingsIn(const QString& folder);
