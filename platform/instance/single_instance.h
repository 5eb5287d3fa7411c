// One running program per user: the first start listens on a local socket in the private runtime
// folder, a later start hands its "show" over to it and ends. The same socket carries the remote
// requests of tintwallctl.
#pragma once

#include "platform/system/private_folder.h"

#include <QtCore/QObject>
#include <QtNetwork/QLocalServer>

#include <chrono>
#include <functional>
#include <string>

class QLocalSocket;
class QTimer;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // Turns a known request line (see remote_protocol.h) into the answer line ("ok" or
    // "error TEXT"). An exception it throws is answered as an error with its text.
    using Handler = std::function<std::string(const std::string& request)>;

    explicit SingleInstance(std::string folder = RuntimeFolder());
    ~SingleInstance() override;

    // Needs the application object. True: this process is the running program and listens from
    // now on. False: another program runs and was handed "show" with this process's activation
    // token (or it did not take it within 2 s); the caller ends with exit code -1. Throws
    // std::runtime_error naming the folder or file when the runtime folder is not private or the
    // socket cannot be set up.
    bool claim();
    // Answers each request line from a peer of the same user through `handler`; peers of other
    // users are dropped unanswered, unknown requests answered with an error. The handler may be
    // called again while it runs when it lets the event loop run.
    void serve(Handler handler);

  private:
    void listen();
    bool handOff(std::chrono::steady_clock::time_point deadline) const;
    void acceptPending();
    void watch(QLocalSocket* peer);
    void answer(QLocalSocket* peer, QTimer* patience);
    std::string answerTo(const std::string& line) const;

    std::string folder_;
    int lockFd_ = -1;
    QLocalServer server_;
    Handler handler_;
};

}  // namespace platform
