// The tray icon as a StatusNotifierItem under Xvfb, with a watcher of our own on a private
// session bus: it registers, shows the designed menu, follows the icon mode, toggles the window
// on activation, and registers again when the watcher comes back.
#include "agent/agent.h"
#include "agent/options.h"
#include "app/foundation/product.h"
#include "main_window.h"
#include "private_bus.h"
#include "temp_home.h"
#include "tray_session.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace {

constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";

// Set by main to the bus it started and cleared after the tests; SetUp skips every test while it
// is null or has no address.
PrivateBus* Bus = nullptr;

// Pumps this process's event loop before each check, so D-Bus replies and signals for objects
// living here are delivered while WaitUntil polls.
bool WaitProcessing(const std::function<bool()>& condition) {
    return WaitUntil([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

// Calls without blocking the event loop: the item lives in this process.
std::optional<QDBusMessage> Call(const QDBusMessage& message) {
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(message);
    // Gives nullopt both when the call does not finish within WaitUntil's limit and when it ends
    // in a D-Bus error, so callers cannot tell the two apart.
    if (!WaitProcessing([&] { return pending.isFinished(); }) || pending.isError()) {
        return std::nullopt;
    }
    return pending.reply();
}

// Reads one property through org.freedesktop.DBus.Properties.Get; the reply's first argument is a
// variant wrapping the value, which is unwrapped before returning.
std::optional<QVariant> ItemProperty(const QString& service, const char* name) {
    QDBusMessage get = QDBusMessage::createMethodCall(service, kItemPath,
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QString::fromLatin1(kItemInterface) << QString::fromLatin1(name);
    const auto reply = Call(get);
    if (!reply || reply->arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply->arguments().front().value<QDBusVariant>().variant();
}

// The pixels of the largest picture of IconPixmap, a(iiay).
QByteArray LargestPixmap(const QVariant& value) {
    const QDBusArgument argument = value.value<QDBusArgument>();
    QByteArray largest;
    int largestWidth = 0;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        // Only a strictly wider picture replaces the kept one, so ties go to the first: widths 16,
        // 22, 22 keep the first 22-wide bytes. Height plays no part, and an empty array gives
        // empty bytes.
        if (width > largestWidth) {
            largestWidth = width;
            largest = bytes;
        }
    }
    argument.endArray();
    return largest;
}

// The labels of the item's menu, in order, from the dbusmenu interface.
QStringList MenuLabels(const QString& service, const QString& menuPath) {
    QDBusMessage layout =
        QDBusMessage::createMethodCall(service, menuPath, "com.canonical.dbusmenu", "GetLayout");
    // Asks for the layout from the root item (id 0) at unlimited depth (-1), limited to the label
    // and type properties.
    layout << 0 << -1 << QStringList{"label", "type"};
    const auto reply = Call(layout);
    QStringList labels;
    if (!reply || reply->arguments().size() < 2) {
        return labels;
    }
    // The reply is (revision, layout); the layout is a structure of id, properties and children,
    // each child being a variant holding the same structure.
    const QDBusArgument root = reply->arguments()[1].value<QDBusArgument>();
    int id = 0;
    QVariantMap properties;
    root.beginStructure();
    root >> id >> properties;
    // Only the root's direct children are read; nested submenus stay inside each child's structure
    // and are not visited.
    root.beginArray();
    while (!root.atEnd()) {
        QDBusVariant child;
        root >> child;
        const QDBusArgument item = child.variant().value<QDBusArgument>();
        int childId = 0;
        QVariantMap childProperties;
        item.beginStructure();
        item >> childId >> childProperties;
        item.endStructure();
        // Separators become "-" so the expected list shows where they fall.
        labels << (childProperties.value("type").toString() == "separator"
                       ? QStringLiteral("-")
                       : childProperties.value("label").toString());
    }
    root.endArray();
    root.endStructure();
    return labels;
}

// The watcher as a child process; its reports arrive through a pipe.
class WatcherProcess {
  public:
    WatcherProcess() {
        int pipe[2];
        // If pipe2 fails the object holds no process and reports_ stays -1, so nextRegistration
        // then finds nothing. O_CLOEXEC keeps both ends out of other children started later.
        if (pipe2(pipe, O_CLOEXEC) != 0) {
            return;
        }
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{SNI_WATCHER, std::to_string(pipe[1])},
            std::map<std::string, std::string>{}, pipe[1]);
        // Closing this process's copy leaves the watcher as the only holder of the write end.
        close(pipe[1]);
        reports_ = pipe[0];
    }
    // The child is released before the read end is closed; after a failed pipe2 there is nothing
    // to close.
    ~WatcherProcess() {
        process_.reset();
        if (reports_ >= 0) {
            close(reports_);
        }
    }
    // The service of the next item that registers; empty when none came.
    QString nextRegistration() {
        std::string line;
        // Polls the pipe in 50 ms reads with events pumped between them until a line comes or
        // WaitUntil gives up; a line without the "registered " prefix also yields an empty string.
        WaitProcessing([&] {
            line = ReadLineFrom(reports_, std::chrono::milliseconds(50));
            return !line.empty();
        });
        const std::string prefix = "registered ";
        return line.rfind(prefix, 0) == 0 ? QString::fromStdString(line.substr(prefix.size()))
                                          : QString();
    }

  private:
    std::unique_ptr<ChildProcess> process_;
    int reports_ = -1;
};

class SniTrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // DISPLAY is set only when main's XServer started Xvfb.
        if (std::getenv("DISPLAY") == nullptr || Bus == nullptr || Bus->address().empty()) {
            GTEST_SKIP() << "needs Xvfb and dbus-daemon (tools/deps/test-program.txt)";
        }
        Product.Fill();
        PrepareTrayTestHome(home.path());
    }
    // Destroys the window before the fixture's members are torn down.
    void TearDown() override { window.reset(); }

    TempHome home;
    TestClock clock;
    SilentDialogs dialogs;
    std::unique_ptr<TTWMF> window;
};

TEST_F(SniTrayTest, ItemRegistersShowsItsMenuFollowsTheModeAndComesBack) {
    auto watcher = std::make_unique<WatcherProcess>();
    // The test waits for the watcher's name before building the window, so the item's first
    // registration reaches this watcher.
    ASSERT_TRUE(Bus->waitForName("org.kde.StatusNotifierWatcher"));
    window = std::make_unique<TTWMF>(StartupSwitches{}, clock, dialogs);
    const QString service = watcher->nextRegistration();
    ASSERT_FALSE(service.isEmpty()) << "the icon registers with the watcher";

    EXPECT_EQ(ItemProperty(service, "ToolTip").has_value(), true);
    const auto menuPath = ItemProperty(service, "Menu");
    ASSERT_TRUE(menuPath.has_value());
    // The Menu property is an object path naming where the dbusmenu interface lives.
    const QStringList labels = MenuLabels(service, menuPath->value<QDBusObjectPath>().path());
    EXPECT_EQ(labels, (QStringList{"Re_fresh!", "_Random!", "-", "_Next >", "< _Back", "-",
                                   "_Settings...", "_Art...", "_Exit"}))
        << labels.join('|').toStdString();

    const auto picture = ItemProperty(service, "IconPixmap");
    ASSERT_TRUE(picture.has_value());
    // After AutoChangeIcon is set to 2 and the agent asked to update, polls until the largest
    // IconPixmap picture is non-empty and differs from the one read before the change.
    Options->AutoChangeIcon = 2;
    window->agent()->UpdateIcon();
    // Shadows the fixture's clock member in this test; it holds pixels, not a TAgentClock.
    QByteArray clock;
    EXPECT_TRUE(WaitProcessing([&] {
        const auto now = ItemProperty(service, "IconPixmap");
        clock = now ? LargestPixmap(*now) : QByteArray();
        return !clock.isEmpty() && clock != LargestPixmap(*picture);
    })) << "mode 2 shows the clock";

    QDBusMessage activate =
        QDBusMessage::createMethodCall(service, kItemPath, kItemInterface, "Activate");
    // Activate takes the x and y of the click.
    activate << 10 << 10;
    ASSERT_TRUE(Call(activate).has_value());
    EXPECT_TRUE(WaitProcessing([&] { return window->IsMainWindowShown(); }))
        << "activation toggles the window";

    // The old watcher is destroyed first so its name comes free; the same item must register again
    // with the new one, without a new window.
    watcher.reset();
    watcher = std::make_unique<WatcherProcess>();
    EXPECT_FALSE(watcher->nextRegistration().isEmpty())
        << "a watcher that starts again gets the icon again";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing tests needs neither an X server nor a bus, so it returns before starting them.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // XServer sets DISPLAY and the bus address is put in the environment before the QApplication
    // exists, so QDBusConnection::sessionBus() in this process uses the private bus.
    const XServer server;
    PrivateBus bus;
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    Bus = &bus;
    int result = 0;
    {
        // The inner block destroys the application before Bus is cleared and before the bus and
        // the server end.
        QApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    Bus = nullptr;
    return result;
}
