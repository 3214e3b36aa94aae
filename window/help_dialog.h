#pragma once

class QDialog;
class QWidget;

// The window's help, in German, as one text a screen reader reads: what the
// two pictures show, every key, and what the menus offer. Closed with Escape
// or its button; it goes when closed.
QDialog* makeHelpDialog(QWidget* window);
