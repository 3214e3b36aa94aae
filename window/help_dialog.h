#pragma once

class QDialog;
class QWidget;

// The window's help, in the program's language, as one text a screen reader
// reads: what the two pictures show (quoting the window's captions), every
// key, and what the menus offer. Closed with Escape or its button; it goes
// when closed.
QDialog* makeHelpDialog(QWidget* window);
