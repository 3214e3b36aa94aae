#pragma once

class QString;
class QWidget;

// Tells a screen reader `sentence` at once, wherever the focus is, as speech
// and in braille; nothing changes on screen. `from` is the control whose
// action the sentence reports.
void announce(QWidget* from, const QString& sentence);
