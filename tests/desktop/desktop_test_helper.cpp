// Stand-ins started by the desktop tests:
//   record-args FILE ARGS...  appends its arguments to FILE, 0x1f between them, a line each run;
//   plasma-shell FILE         serves the shell's evaluateScript on the session bus and appends
//                             every script it receives to FILE, followed by a 0x1e byte.
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVirtualObject>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kLifetimeMs = 30000;  // a stand-in left behind by a crashed test ends by itself

bool Append(const char* file, const QByteArray& bytes) {
    QFile out(QString::fromLocal8Bit(file));
    return out.open(QIODevice::Append) && out.write(bytes) == bytes.size();
}

int RecordArguments(int argc, char** argv) {
    QByteArray line;
    for (int i = 3; i < argc; ++i) {
        line += (i > 3 ? "\x1f" : "") + QByteArray(argv[i]);
    }
    return Append(argv[2], line + "\n") ? 0 : 1;
}

class ScriptRecorder : public QDBusVirtualObject {
  public:
    explicit ScriptRecorder(const char* file) : file_(file) {}

    QString introspect(const QString&) const override {
        return "<interface name=\"org.kde.PlasmaShell\"><method name=\"evaluateScript\">"
               "<arg name=\"script\" type=\"s\" direction=\"in\"/>"
               "<arg type=\"s\" direction=\"out\"/></method></interface>";
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "evaluateScript" || message.arguments().size() != 1) {
            return false;
        }
        Append(file_, message.arguments().constFirst().toString().toUtf8() + "\x1e");
        connection.send(message.createReply(QString()));
        return true;
    }

  private:
    const char* file_;
};

int ServePlasmaShell(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    ScriptRecorder recorder(argv[2]);
    if (!bus.registerVirtualObject("/PlasmaShell", &recorder) ||
        !bus.registerService("org.kde.plasmashell")) {
        std::fprintf(stderr, "cannot serve the shell on the session bus\n");
        return 1;
    }
    QTimer::singleShot(kLifetimeMs, &application, &QCoreApplication::quit);
    return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "record-args") == 0) {
        return RecordArguments(argc, argv);
    }
    if (argc == 3 && std::strcmp(argv[1], "plasma-shell") == 0) {
        return ServePlasmaShell(argc, argv);
    }
    std::fprintf(stderr,
                 "usage: desktop_test_helper record-args FILE ARGS... | plasma-shell FILE\n");
    return 2;
}
