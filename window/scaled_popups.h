#pragma once

#include <QObject>
#include <QSize>

class QDialog;
class QWidget;
class ScaledStyle;

// What the window opens while its content is enlarged, at the same factor:
// its context menus, the message boxes opened over it, whoever makes them
// (the window, the sounds' and the pictures' modules, saving), and its help.
// Their fonts and the style's sizes grow with the factor, and the help's
// size within the screen. At the normal size all is as the application
// shows it.
//
// Menus and messages are made anew each time, all over the program: while
// the content is enlarged, a filter on the application gives each one the
// window's style and an enlarged font as Qt polishes it, before it takes
// its size. Only those opened from the window, or from what is shown at its
// scale, are touched; the application's own font and style stay as they
// are, and with them Qt's file and print dialogs, which are the desktop's.
class ScaledPopups : public QObject {
public:
    // `style` is the window's own, set to the factor; both outlive this.
    ScaledPopups(QWidget* window, ScaledStyle* style);

    void setScale(qreal factor);
    // A dialog the window keeps, before it is shown: at the factor now, its
    // text and its `normal` size enlarged, within the screen.
    void fit(QDialog* dialog, QSize normal) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openedHere(const QWidget* popup) const;
    QFont enlargedFont(const QWidget* window) const;

    QWidget* m_window;
    ScaledStyle* m_style;
    qreal m_factor = 1.0;
};
