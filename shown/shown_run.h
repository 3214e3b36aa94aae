#pragma once

#include "descriptions.h"
#include "save_file.h"
#include "sheet.h"
#include "shown.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>

class BuildUpShow;
class PlotBox;
class QWidget;
class SoundActions;

// What the window shows and all that is done with it: the run drawn last
// and the axis line, the pictures and the sounds taken away or heard, and
// the build-up shown. Menus and keys call its slots; the window tells it of
// each drawing run and repaint, draws the steps the show asks for, and
// answers its requests for the help and for full screen.
class ShownRun : public QObject {
    Q_OBJECT

public:
    // A plot area with the heading that names it.
    struct Picture {
        const PlotBox* box;
        QString heading;
    };

    // `step` chooses the option of that many terms and draws it, as the user
    // does; the window and the pictures outlive this.
    ShownRun(QWidget* window, Picture components, Picture sum, const QFont& headingFont,
        std::function<void(int terms)> step);

    const fourier::Shown& shown() const { return m_shown; }
    // The window has drawn a run of that many terms.
    void drawn(int terms);
    // The window has drawn the axis line again.
    void axisDrawn();

    // The pictures as they are taken away, top to bottom, each under its
    // heading, with what they show now.
    Sheet sheet(fourier::PictureContent content) const;

    BuildUpShow& buildUpShow() const { return *m_show; }
    bool soundOrShowRunning() const;

public slots:
    void copy(fourier::PictureContent content);
    void saveAs(fourier::PictureContent content);
    void print(fourier::PictureContent content);
    // The sum of the run shown; before any run there is none to hear.
    void playSum();
    void saveSumSound();
    void playBuildUp();
    void saveBuildUpSound();
    void showBuildUp();
    // Ends the sound and the build-up shown, where they run.
    void stop();
    // Stops what sounds or is shown; where nothing is, asks to leave full screen.
    void escape();
    void requestHelp() { emit helpWanted(); }
    void requestFullScreenToggle() { emit fullScreenToggleWanted(); }

signals:
    void shownChanged(const fourier::Shown& shown);
    void helpWanted();
    void fullScreenToggleWanted();
    void fullScreenLeaveWanted();

private:
    void setShown(const fourier::Shown& shown);
    bool sayNothingDrawn();

    QWidget* m_window;
    Picture m_components;
    Picture m_sum;
    QFont m_headingFont;
    fourier::Shown m_shown;
    SaveSession m_saves;
    SoundActions* m_sound;
    BuildUpShow* m_show;
};
