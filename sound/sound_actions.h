#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;
class SaveSession;
class SoundPlayer;

// What the user does with sound, over a window: hear the sum of n terms or
// the build-up from one term to thirty, stop it, save either as a WAV file.
// Playing never waits for the sound; where none can be heard, one message
// says so and the window goes on.
class SoundActions : public QObject {
public:
    // Saving chooses its files in `session`, which outlives this.
    SoundActions(QWidget* window, SaveSession& session);

    void playSum(int n);
    void playBuildUp();
    // The build-up for a show of pictures that follows what the player
    // reports of it; where it cannot be heard, the show goes on alone and
    // nothing is said. Returns the play's number.
    quint64 playBuildUpForShow();
    void stop();
    bool playing() const;
    const SoundPlayer& player() const { return *m_player; }
    void saveSumAs(int n, const QString& fileStem);
    void saveBuildUpAs();

private:
    void reportNoOutput(quint64 play);

    QWidget* m_window;
    SaveSession& m_session;
    SoundPlayer* m_player;
    quint64 m_showPlay = 0;
    QPointer<QMessageBox> m_noOutput;
};
