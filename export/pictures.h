#pragma once

#include "sheet.h"

class QWidget;
class SaveSession;

// What the user does with the sheet: copies it to the clipboard; saves it
// after asking for a file (nothing is written without one); prints it after
// the print dialog. The file proposed is named after the sheet's file stem,
// in the folder the session's saves start in.
void copyPicture(const Sheet& sheet);
void savePictureAs(QWidget* parent, SaveSession& session, const Sheet& sheet);
void printPicture(QWidget* parent, SaveSession& session, const Sheet& sheet);
