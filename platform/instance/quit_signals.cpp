// Signals turned into events through a self-pipe: the handler only writes one byte, which is
// what a signal handler may safely do; the event loop reads it and emits quitRequested().
#include "platform/instance/quit_signals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtGui/QGuiApplication>
#include <QtGui/QSessionManager>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGHUP, SIGINT};

std::atomic<int> pipeWriteEnd{-1};

void OnQuitSignal(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t ignored = ::write(pipeWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error(std::string("Cannot watch for quit signals: ") +
                                 std::strerror(errno) + ".");
    }
    int unused = -1;
    if (!pipeWriteEnd.compare_exchange_strong(unused, ends[1])) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw std::runtime_error("Quit signals are already watched.");
    }
    readEnd_ = ends[0];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::drainPipe);
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        ::sigaction(kQuitSignals[i], &action, &previous_[i]);
    }
    watchSessionEnd();
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        ::sigaction(kQuitSignals[i], &previous_[i], nullptr);
    }
    delete notifier_;
    ::close(pipeWriteEnd.exchange(-1));
    ::close(readEnd_);
}

void QuitSignals::ignoreFromNow() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        ::sigaction(kQuitSignals[i], &ignore, nullptr);
        previous_[i] = ignore;
    }
}

void QuitSignals::drainPipe() {
    char bytes[64];
    ssize_t count = 0;
    while ((count = ::read(readEnd_, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            emit quitRequested();
        }
    }
}

// The session manager asks the program to save its data before the session ends; the program
// saves by ending as after a confirmed exit, and lets the session end go on (it cancels nothing).
void QuitSignals::watchSessionEnd() {
#ifndef QT_NO_SESSIONMANAGER
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(
            application, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { emit quitRequested(); }, Qt::DirectConnection);
    }
#endif
}

}  // namespace platform
