// A minimal StatusNotifierItem watcher with a host, as a desktop panel provides one: it owns
// org.kde.StatusNotifierWatcher on the session bus and writes "registered SERVICE" to the
// descriptor given as its argument for every item that registers.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

  public:
    explicit Watcher(int reportFd) : reportFd_(reportFd) {}

    QStringList items() const { return items_; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

  public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message) {
        // Items may register by path alone; the sender then names the service.
        const QString name = service.startsWith('/') ? message.service() : service;
        items_ << name;
        const QByteArray line = "registered " + name.toUtf8() + "\n";
        if (write(reportFd_, line.constData(), line.size()) < 0) {
            std::perror("sni_watcher");
        }
        emit StatusNotifierItemRegistered(name);
    }
    void RegisterStatusNotifierHost(const QString&) {}

  signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();

  private:
    int reportFd_;
    QStringList items_;
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sni_watcher REPORT_FD\n");
        return 2;
    }
    Watcher watcher(std::atoi(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/StatusNotifierWatcher", &watcher,
                            QDBusConnection::ExportAllContents) ||
        !bus.registerService("org.kde.StatusNotifierWatcher")) {
        std::fprintf(stderr, "sni_watcher: cannot own the watcher's name\n");
        return 1;
    }
    return QCoreApplication::exec();
}

#include "sni_watcher.moc"
