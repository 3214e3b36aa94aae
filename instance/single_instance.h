#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

// One window per display and user. The program's first start on a display
// listens on a local socket in the user's private runtime folder; a later
// start there hands its request to it and ends instead of opening a second
// window. The socket vanishes with the first start; one left behind by a
// start that crashed is taken over.

// What a later start asks of the running window.
struct WindowRequest {
    bool fullScreen = false;
    // The later start's Wayland activation token (XDG_ACTIVATION_TOKEN),
    // with which the running window may take the focus.
    QByteArray activationToken;
};

// The socket for the display the application shows on, by Qt's platform
// and, for X11, the display given on the command line (DISPLAY where none
// is); empty where the program does not keep to one window: on a platform
// without a screen (offscreen, minimal), or where the user has no private
// folder for it.
QString instanceSocketPath(const QString& platform, const QString& xDisplay);

// The running window's side: answers later starts' requests as long as it
// lives. A request is one short line; anything else, or nothing within
// moments, ends the connection without effect.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    explicit InstanceServer(std::unique_ptr<QLocalServer> listening);
    ~InstanceServer() override;

signals:
    // A later start asked for the window: to the front, and full screen if
    // fullScreen. Its activation token, if it brought one, is then where
    // Qt's Wayland platform takes it from.
    void windowWanted(bool fullScreen);

private:
    void serve(QLocalSocket* client);

    std::unique_ptr<QLocalServer> m_server;
};

// A start's claim on its display: either a running start took the request,
// or this one serves later starts; neither where the socket cannot be used,
// and the start then runs on its own.
struct DisplayClaim {
    bool handedOver = false;
    std::unique_ptr<InstanceServer> server;
};

DisplayClaim claimDisplay(const QString& socketPath, const WindowRequest& request);
