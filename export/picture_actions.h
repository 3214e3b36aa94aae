#pragma once

class QWidget;
class SaveSession;
struct Sheet;

// What the user does with the sheet (pictures.h): copy, save, print. That
// code, with Qt's SVG and print support that only it needs, is a module of
// its own, loaded on the first use, so that the window starts without it.
struct PictureActions {
    void (*copy)(const Sheet& sheet);
    void (*saveAs)(QWidget* parent, SaveSession& session, const Sheet& sheet);
    void (*print)(QWidget* parent, SaveSession& session, const Sheet& sheet);
};

// What the module exports. The name carries the version of PictureActions,
// Sheet and SaveSession, so that a module left over from another build is
// not mistaken for one.
extern "C" const PictureActions* fourier_picture_actions_3();
inline constexpr char kPictureActionsSymbol[] = "fourier_picture_actions_3";

// The module's actions, loaded on the first call. Where the module cannot be
// loaded, null, after a message over `parent` has said so.
const PictureActions* pictureActions(QWidget* parent);
