#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class SoundActions;

// "Aufbau zeigen": the window steps through the choices in their order, each
// step as a user takes it (the option chosen, then the drawing run), while
// the build-up sounds: each picture comes when its step begins to be heard,
// and those still to come when the sound has been heard to its end. Where
// nothing can be heard, a picture a second. It ends on the last choice, or
// where another sound cuts in.
class BuildUpShow : public QObject {
    Q_OBJECT

public:
    // `step` chooses the option of that many terms and draws it.
    BuildUpShow(SoundActions& sound, std::function<void(int terms)> step, QObject* parent);

    // From the first step, cutting off whatever sounds.
    void start();
    // Ends the show where it is, and silences it.
    void stop();
    bool running() const { return m_next >= 0; }

signals:
    // The step of that many terms has been drawn.
    void stepShown(int terms);

private:
    bool isOwnPlay(quint64 play);
    void follow(quint64 play, qint64 heardSamples);
    void goOnAlone(quint64 play);
    void finish(quint64 play);
    void stepAlone();
    void showNext();
    void end();

    SoundActions& m_sound;
    std::function<void(int)> m_step;
    QTimer m_clock;
    quint64 m_play = 0;
    int m_next = -1; // the step to come; -1 when no show runs
};
