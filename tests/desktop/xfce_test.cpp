// The XFCE backend against the real settings daemon on a private bus, with the properties of
// two monitors and two workspaces.
#include "platform/desktop/backends.h"
#include "private_bus.h"
#include "temp_home.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Four last-image properties, two monitors by two workspaces. SetUp gives each one the same old
// path, and the refresh test requires every one of them to move away from it.
const QStringList kImageProperties = {
    "/backdrop/screen0/monitorVirtual-1/workspace0/last-image",
    "/backdrop/screen0/monitorVirtual-1/workspace1/last-image",
    "/backdrop/screen0/monitorHDMI-2/workspace0/last-image",
    "/backdrop/screen0/monitorHDMI-2/workspace1/last-image",
};
// A neighbouring setting that must stay as it is.
const QString kStyleProperty = "/backdrop/screen0/monitorHDMI-2/workspace0/image-style";

// Each test gets its own temporary home, its own bus and its own xfconfd. The daemon's
// XDG_CONFIG_HOME lies in that home, so whatever it stores disappears with the test. Members are
// destroyed in reverse order, so xfconfd_ is released before the bus and the home it depends on.
class XfceBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The extra directories are searched for xfconfd as well. An empty result means it was
        // found nowhere.
        const std::string daemon = FindProgram(
            "xfconfd",
            {"/usr/lib/x86_64-linux-gnu/xfce4/xfconf", "/usr/lib/xfce4/xfconf", "/usr/libexec"});
        // A missing daemon or bus skips the test instead of failing it, because the machine lacks
        // the tool and the code is not at fault.
        if (daemon.empty()) {
            GTEST_SKIP() << "xfconfd (package xfconf) is not installed";
        }
        if (bus_.address().empty()) {
            GTEST_SKIP() << "dbus-daemon (package dbus-daemon) did not start";
        }
        xfconfd_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{daemon},
            std::map<std::string, std::string>{{"DBUS_SESSION_BUS_ADDRESS", bus_.address()},
                                               {"XDG_CONFIG_HOME", home_.configHome()}});
        // The SetProperty calls that follow fail until the daemon owns its name on the private
        // bus.
        ASSERT_TRUE(bus_.waitForName("org.xfce.Xfconf")) << "xfconfd did not come up";
        // Seeding each property with a known path lets the tests see that the backend replaced it.
        for (const QString& property : kImageProperties) {
            Set(property, QString("/usr/share/backgrounds/old.png"));
        }
        // Style 5 is a marker: each test checks at its end that it is still 5, which shows the
        // backend wrote only last-image properties.
        Set(kStyleProperty, 5);
    }

    // Calls SetProperty(channel, property, value) on the xfce4-desktop channel. ASSERT_NE inside a
    // void helper records a fatal failure and returns from the helper only.
    void Set(const QString& property, const QVariant& value) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.xfce.Xfconf", "/org/xfce/Xfconf",
                                                           "org.xfce.Xfconf", "SetProperty");
        // Wrapping the value in QDBusVariant sends it as a D-Bus variant, which SetProperty's
        // signature expects, rather than as its bare type.
        call << QString("xfce4-desktop") << property << QVariant::fromValue(QDBusVariant(value));
        const QDBusMessage reply = bus_.connection().call(call);
        ASSERT_NE(QDBusMessage::ErrorMessage, reply.type()) << reply.errorMessage().toStdString();
    }

    // Returns a null QVariant on an error reply or an empty one, so a missing property reads as an
    // empty string or as 0.
    QVariant Get(const QString& property) {
        QDBusMessage call = QDBusMessage::createMethodCall("org.xfce.Xfconf", "/org/xfce/Xfconf",
                                                           "org.xfce.Xfconf", "GetProperty");
        call << QString("xfce4-desktop") << property;
        const QDBusMessage reply = bus_.connection().call(call);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return QVariant();
        }
        // The reply's single argument is a variant, so it is unwrapped to reach the stored value.
        return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
    }

    TempHome home_;
    PrivateBus bus_;
    std::unique_ptr<ChildProcess> xfconfd_;
};

// The same path is set twice. Each stored string must name that file (equivalent) yet differ as
// text from what the previous refresh left, so the backend must spell the path differently on each
// refresh.
TEST_F(XfceBackendTest, EveryMonitorAndWorkspaceChangesOnEveryRefresh) {
    const std::string path = home_.path() + "tintwall.bmp";
    // The file has to exist because std::filesystem::equivalent compares existing files; its
    // content does not matter here.
    WriteWholeFile(path, "BM");
    // Starting from the seeded value means the first refresh must change it too.
    QStringList previous(kImageProperties.size(), "/usr/share/backgrounds/old.png");
    for (int refresh = 0; refresh < 2; ++refresh) {
        const auto outcome = platform::desktop::SetXfceWallpaper(path, bus_.connection());
        ASSERT_TRUE(outcome.applied) << outcome.reason;
        for (int i = 0; i < kImageProperties.size(); ++i) {
            const QString shown = Get(kImageProperties[i]).toString();
            EXPECT_TRUE(std::filesystem::equivalent(shown.toStdString(), path))
                << shown.toStdString();
            EXPECT_NE(previous[i], shown)
                << "refresh " << refresh << " left " << shown.toStdString();
            previous[i] = shown;
        }
    }
    EXPECT_EQ(5, Get(kStyleProperty).toInt());
}

// A picture per monitor: each monitor's properties (every workspace) get its own; a monitor the
// program does not know (one unplugged since) gets the primary's.
TEST_F(XfceBackendTest, EachMonitorsPropertiesGetItsOwnPicture) {
    // DP-9 appears in no MonitorPicture, so its property must receive the primary's picture. It
    // does not contain "HDMI-2", so the expectation below picks primary for it.
    const QString unknown = "/backdrop/screen0/monitorDP-9/workspace0/last-image";
    Set(unknown, QString("/usr/share/backgrounds/old.png"));
    const std::string primary = home_.path() + "tintwall.bmp";
    const std::string second = home_.path() + "tintwall-2.bmp";
    WriteWholeFile(primary, "BM");
    WriteWholeFile(second, "BM");
    // Two monitors, Virtual-1 at 0,0 and HDMI-2 at 1920,0, each with its own file.
    const std::vector<platform::MonitorPicture> pictures = {{"Virtual-1", 0, 0, primary},
                                                            {"HDMI-2", 1920, 0, second}};
    for (int refresh = 0; refresh < 2; ++refresh) {
        const auto outcome = platform::desktop::SetXfceWallpapers(pictures, bus_.connection());
        ASSERT_TRUE(outcome.applied) << outcome.reason;
        for (const QString& property : kImageProperties + QStringList{unknown}) {
            const std::string shown = Get(property).toString().toStdString();
            // Every HDMI-2 property, on either workspace, expects the second file. Every other
            // property, the unknown one included, expects the primary.
            const std::string& expected = property.contains("HDMI-2") ? second : primary;
            EXPECT_TRUE(std::filesystem::equivalent(shown, expected))
                << property.toStdString() << " shows " << shown << " on refresh " << refresh;
        }
    }
    EXPECT_EQ(5, Get(kStyleProperty).toInt());
}

TEST_F(XfceBackendTest, ChannelWithoutImagesIsReportedNotGuessed) {
    Set(kStyleProperty, 3);
    QDBusMessage reset = QDBusMessage::createMethodCall("org.xfce.Xfconf", "/org/xfce/Xfconf",
                                                        "org.xfce.Xfconf", "ResetProperty");
    // The final true makes the reset recursive: the whole /backdrop/screen0 tree goes, so no
    // last-image property remains for the backend to find.
    reset << QString("xfce4-desktop") << QString("/backdrop/screen0") << true;
    ASSERT_NE(QDBusMessage::ErrorMessage, bus_.connection().call(reset).type());
    const auto outcome =
        platform::desktop::SetXfceWallpaper(home_.path() + "tintwall.bmp", bus_.connection());
    EXPECT_FALSE(outcome.applied);
    // The backend must fail and name the property kind it looked for, instead of making up
    // property paths.
    EXPECT_NE(std::string::npos, outcome.reason.find("last-image")) << outcome.reason;
}

// No fixture and no xfconfd: the bus runs but nobody owns org.xfce.Xfconf, and the reason must say
// so.
TEST(XfceBackendWithoutService, ExplainsTheMissingService) {
    PrivateBus bus;
    if (bus.address().empty()) {
        GTEST_SKIP() << "dbus-daemon (package dbus-daemon) did not start";
    }
    const auto outcome = platform::desktop::SetXfceWallpaper("/tmp/x.bmp", bus.connection());
    EXPECT_FALSE(outcome.applied);
    EXPECT_NE(std::string::npos, outcome.reason.find("xfconfd) is not running")) << outcome.reason;
}

}  // namespace
