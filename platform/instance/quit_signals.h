// The requests to end the program from outside: SIGTERM, SIGHUP and SIGINT, and the session
// manager's request to save before the session ends. Each arrives as quitRequested() on the
// event loop, where the program ends as after a confirmed exit.
#pragma once

#include <QtCore/QObject>

#include <signal.h>

#include <array>

class QSocketNotifier;

namespace platform {

class QuitSignals : public QObject {
    Q_OBJECT

  public:
    // Needs the application object; there is at most one at a time (a second throws
    // std::runtime_error, as does a failure to set up the pipe). The previous signal dispositions
    // come back when it goes (unless ignoreFromNow() was called).
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // From now on the signals are ignored, also after this goes: the program has saved and
    // ends, and a late signal must not cut that short.
    void ignoreFromNow();

  signals:
    // Once for each signal received and each request of the session manager. During a session
    // end it is emitted before the session manager goes on, so what it saves is saved in time.
    void quitRequested();

  private:
    void drainPipe();
    void watchSessionEnd();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, 3> previous_{};
};

}  // namespace platform
