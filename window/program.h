#pragma once

#include <functional>

class Form1;
class QApplication;

// The whole program: checks that a window can be shown, makes the
// application and the window, and runs until the program ends. whenShown, if
// given, is called once the window is shown, before the event loop runs.
int runProgram(int argc, char** argv, const std::function<void(QApplication&, Form1&)>& whenShown = {});
