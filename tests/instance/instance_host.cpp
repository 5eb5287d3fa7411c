// A stand-in for the running program in the single-instance tests. `instance_host LOG` claims
// the runtime folder, appends "listening", each request line and "saved" (on quit or a quit
// signal) to LOG, and answers "ok" (or "error ..." for the requests named in
// INSTANCE_HOST_FAILING); INSTANCE_HOST_NOFILE lowers its limit of open files. A start that
// cannot reach the running one appends "not reached". `instance_host --raw SOCKET LINE` is a bare
// client that skips every check of its own, for playing a foreign peer; it prints the answer or
// "no answer".
#include "platform/instance/program_socket.h"
#include "platform/instance/quit_signals.h"
#include "platform/instance/single_instance.h"

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void AppendLine(const std::string& log, const std::string& line) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const std::string bytes = line + "\n";
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::perror(log.c_str());
    }
    ::close(fd);
}

bool IsFailing(const std::string& request) {
    const char* failing = std::getenv("INSTANCE_HOST_FAILING");
    return failing != nullptr && request == failing;
}

int EnvironmentNumber(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? 0 : std::atoi(value);
}

int RawRequest(const std::string& socketPath, const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    platform::ProgramConnection connection(socketPath);
    if (connection.outcome() != platform::ProgramConnection::Outcome::Connected) {
        std::printf("cannot connect\n");
        return 1;
    }
    // A program that drops the peer may do so before the line is even sent.
    const bool sent = connection.sendLine(line, deadline);
    const auto answer = sent ? connection.readLine(deadline) : std::nullopt;
    std::printf("%s\n", answer ? answer->c_str() : "no answer");
    return 0;
}

int Host(int argc, char** argv) {
    if (const int files = EnvironmentNumber("INSTANCE_HOST_NOFILE"); files > 0) {
        const rlimit limit{static_cast<rlim_t>(files), static_cast<rlim_t>(files)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    QCoreApplication application(argc, argv);
    const std::string log = argv[1];
    platform::SingleInstance instance;
    const platform::SingleInstance::Claim claim = instance.claim();
    if (claim != platform::SingleInstance::Claim::Running) {
        if (claim == platform::SingleInstance::Claim::NotReached) {
            AppendLine(log, "not reached");
        }
        return -1;
    }
    AppendLine(log, "listening");
    const auto save = [&log] {
        AppendLine(log, "saved");
        QCoreApplication::quit();
    };
    platform::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &platform::QuitSignals::quitRequested, save);
    instance.serve([&](const platform::RemoteRequest& typed) {
        const std::string request = platform::RequestLine(typed);
        AppendLine(log, request);
        if (IsFailing(request)) {
            return platform::RemoteAnswer::Failed("no picture before the first");
        }
        if (typed.kind == platform::RequestKind::Quit) {
            QMetaObject::invokeMethod(&application, save, Qt::QueuedConnection);
        }
        return platform::RemoteAnswer::Done();
    });
    return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--raw") {
        return RawRequest(argv[2], argv[3]);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: instance_host LOG | --raw SOCKET LINE\n");
        return 2;
    }
    try {
        return Host(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "instance_host: %s\n", error.what());
        return 1;
    }
}
