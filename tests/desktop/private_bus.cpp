// The private bus: a session-style dbus-daemon that prints its address through a pipe.
#include "private_bus.h"

#include <QtDBus/QDBusConnectionInterface>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Numbers each bus's Qt connection name. Qt hands back the existing connection for a name already
// in use, so two buses sharing one name would both reach the earlier daemon.
int nextBusNumber = 0;

// A session bus that starts no service on demand, so that a test sees exactly the components
// it started itself and never the system's installed ones.
constexpr const char* kBusConfig =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";

// Returns the path of a new file under /tmp that holds kBusConfig. It returns "" when the file
// cannot be created or fully written, which leaves the bus without an address.
std::string WriteConfig() {
    char name[] = "/tmp/tintwall-test-bus-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) {
        return "";
    }
    const std::string text = kBusConfig;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return written ? name : "";
}

}  // namespace

PrivateBus::PrivateBus() : connectionName_(QString("tintwall-test-bus-%1").arg(++nextBusNumber)) {
    const std::string program = FindProgram("dbus-daemon");
    configFile_ = WriteConfig();
    int addressPipe[2];
    // If any piece is missing, the constructor returns with address_ empty, which address()
    // documents as the sign of a bus that did not come up.
    if (program.empty() || configFile_.empty() || pipe2(addressPipe, O_CLOEXEC) != 0) {
        return;
    }
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{program, "--config-file=" + configFile_, "--nofork", "--nosyslog",
                                 "--print-address=" + std::to_string(addressPipe[1])},
        std::map<std::string, std::string>{}, addressPipe[1]);
    // The parent's copy of the write end is closed. If the daemon exits without printing, the read
    // below then ends at end of file instead of waiting out the ten seconds.
    close(addressPipe[1]);
    address_ = ReadLineFrom(addressPipe[0], std::chrono::seconds(10));
    close(addressPipe[0]);
}

// The named connection is dropped in the destructor body, which runs before daemon_ is destroyed
// along with the other members.
PrivateBus::~PrivateBus() {
    QDBusConnection::disconnectFromBus(connectionName_);
    if (!configFile_.empty()) {
        unlink(configFile_.c_str());
    }
}

QDBusConnection PrivateBus::connection() const {
    return QDBusConnection::connectToBus(QString::fromStdString(address_), connectionName_);
}

bool PrivateBus::waitForName(const QString& name) const {
    QDBusConnection bus = connection();
    // Polls until some process has registered the name or WaitUntil gives up.
    return WaitUntil([&] { return bus.interface()->isServiceRegistered(name).value(); });
}
