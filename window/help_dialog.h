#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QWidget;

// The captions the help quotes, as the window shows them.
struct HelpCaptions {
    QString upperHeading;
    QString lowerHeading; // a colon at its end is left out
    QString draw; // "Darstellen"
    QString exit; // "&Exit": the access key's mark is left out
};

// The help's size at the window's normal size.
inline constexpr QSize kHelpSize(620, 560);

// The window's help, in the program's language, as one text a screen reader
// reads: what the two pictures show (quoting the window's captions), every
// key, and what the menus offer. Closed with Escape or its button, it is
// hidden, to be shown again: a screen reader may still ask about it.
QDialog* makeHelpDialog(QWidget* window, const HelpCaptions& captions);
