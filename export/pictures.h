#pragma once

#include "sheet.h"

class QWidget;

// What the user does with the sheet: copies it to the clipboard; saves it
// after asking for a file (nothing is written without one); prints it after
// the print dialog. The file proposed is named after the sheet's file stem,
// in the folder a save starts in.
void copyPicture(const Sheet& sheet);
void savePictureAs(QWidget* parent, const Sheet& sheet);
void printPicture(QWidget* parent, const Sheet& sheet);
