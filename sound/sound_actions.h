#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;
class SoundPlayer;

// What the user does with sound, over a window: hear the sum of n terms or
// the build-up from one term to thirty, stop it, save either as a WAV file.
// Playing never waits for the sound; where none can be heard, one message
// says so and the window goes on.
class SoundActions : public QObject {
public:
    explicit SoundActions(QWidget* window);

    void playSum(int n);
    void playBuildUp();
    void stop();
    void saveSumAs(int n, const QString& fileStem);
    void saveBuildUpAs();

private:
    void reportNoOutput();

    QWidget* m_window;
    SoundPlayer* m_player;
    QPointer<QMessageBox> m_noOutput;
};
