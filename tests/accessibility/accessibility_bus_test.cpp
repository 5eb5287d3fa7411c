// The Packs page through the accessibility bus: the program under an X server and a session bus
// of the test's own, the bus launcher started on it, and a script that walks the window's
// accessible tree and presses Next through the accessible action interface.
#include "child_process.h"
#include "private_bus.h"
#include "temp_home.h"
#include "tool_run.h"
#include "tray_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Where Debian and other distributions keep the bus launcher.
const std::vector<std::string> kLauncherFolders = {"/usr/libexec", "/usr/lib/at-spi2-core",
                                                   "/usr/lib/at-spi2"};

TEST(AccessibilityBus, PacksPageNamesRolesStatesAndNext) {
    const XServer server;
    if (server.display().empty()) {
        GTEST_SKIP() << "the accessibility bus cannot start: Xvfb is not installed";
    }
    TempHome home;
    home.setEnv("XDG_RUNTIME_DIR", std::nullopt);
    PrepareTrayTestHome(home.path());
    const PrivateBus bus;
    if (bus.address().empty()) {
        GTEST_SKIP() << "the accessibility bus cannot start: no private session bus (dbus-daemon)";
    }
    home.setEnv("DBUS_SESSION_BUS_ADDRESS", bus.address());
    const std::string launcher = FindProgram("at-spi-bus-launcher", kLauncherFolders);
    if (launcher.empty()) {
        GTEST_SKIP() << "the accessibility bus cannot start: at-spi-bus-launcher (at-spi2-core) "
                        "is not installed";
    }
    const ChildProcess busLauncher({launcher, "--launch-immediately"});
    if (!bus.waitForName(QStringLiteral("org.a11y.Bus"))) {
        GTEST_SKIP() << "the accessibility bus cannot start: " << launcher
                     << " did not take org.a11y.Bus";
    }
    // The system's python3, the one Debian's python3-pyatspi is installed for.
    const std::string python = FindProgram("python3", {"/usr/bin"});
    ASSERT_FALSE(python.empty()) << "python3 is not installed";

    // English names whatever the user's locale; the bridge on without a desktop asking for it.
    ChildProcess program(
        {TINTWALL},
        {{"LANGUAGE", "en"}, {"QT_ACCESSIBILITY", "1"}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
    ASSERT_TRUE(program.started());
    ToolOptions options = WithTimeout(40);
    const ToolRun run =
        RunTool({python, PACKS_PAGE_SCRIPT, std::to_string(program.pid())}, options);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("pressed Next"), std::string::npos) << run.out;
}

}  // namespace
