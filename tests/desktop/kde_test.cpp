// The KDE backend against a stand-in shell on a private bus that records the script; the
// recorded script is then run by a JavaScript engine over stand-in desktops.
#include "platform/desktop/backends.h"
#include "private_bus.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Desktops as the shell's scripting API presents them, each recording its writes; the script
// runs twice, as on two refreshes, and the desktops' settings are printed after each run.
constexpr const char* kScriptHarness = R"(
const fs = require("fs");
const script = fs.readFileSync(process.argv[2], "utf8");
function makeDesktop() {
    const config = {};
    return { config: config, wallpaperPlugin: "org.kde.color", currentConfigGroup: [],
             readConfig(key) { return config[this.currentConfigGroup.join("/") + "/" + key]; },
             writeConfig(key, value) { config[this.currentConfigGroup.join("/") + "/" + key] = value; },
             reloadConfig() {} };
}
const all = [makeDesktop(), makeDesktop()];
global.desktops = () => all;
for (let run = 0; run < 2; run++) {
    new Function(script)();
    console.log(JSON.stringify(all.map(d => [d.wallpaperPlugin, d.config])));
}
)";

// Two desktops on two screens whose numbers do not follow the program's monitor order: screen 0
// is the right one. Each desktop prints the image it was given.
constexpr const char* kScreensHarness = R"(
const fs = require("fs");
const script = fs.readFileSync(process.argv[2], "utf8");
function makeDesktop(screen) {
    const config = {};
    return { screen: screen, config: config, wallpaperPlugin: "org.kde.color",
             currentConfigGroup: [],
             readConfig(key) { return config[this.currentConfigGroup.join("/") + "/" + key]; },
             writeConfig(key, value) { config[this.currentConfigGroup.join("/") + "/" + key] = value; } };
}
const all = [makeDesktop(0), makeDesktop(1)];
global.desktops = () => all;
global.screenGeometry = (id) => [{x: 1920, y: 0, width: 1280, height: 1024},
                                 {x: 0, y: 0, width: 1920, height: 1080}][id];
new Function(script)();
console.log(all.map(d => d.config["Wallpaper/org.kde.image/General/Image"]).join("\n"));
)";

class KdeBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a bus address nothing below can start, so every test of the fixture is skipped
        // rather than failed.
        if (bus_.address().empty()) {
            GTEST_SKIP() << "dbus-daemon (package dbus-daemon) did not start";
        }
        record_ = home_.path() + "scripts";
        shell_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{DESKTOP_TEST_HELPER, "plasma-shell", record_},
            std::map<std::string, std::string>{{"DBUS_SESSION_BUS_ADDRESS", bus_.address()}});
        // The backend is called right after SetUp. Waiting until the shell owns its name keeps a
        // slow start from looking like a missing shell.
        ASSERT_TRUE(bus_.waitForName("org.kde.plasmashell"))
            << "the stand-in shell did not come up";
    }

    // The scripts the shell received, in order.
    std::vector<std::string> Scripts() {
        std::vector<std::string> scripts;
        const std::string text = ReadWholeFile(record_);
        // Each recorded script ends with a 0x1e byte, and text after the last one is dropped. So
        // "A\x1eB\x1e" gives {"A", "B"}, and an empty record gives no scripts.
        for (std::size_t start = 0, end; (end = text.find('\x1e', start)) != std::string::npos;
             start = end + 1) {
            scripts.push_back(text.substr(start, end - start));
        }
        return scripts;
    }

    // What node prints for the harness over `script`; skips when node is missing.
    std::string RunInJavaScript(const std::string& script, const char* harness = kScriptHarness) {
        // An empty result tells callers that node is missing, and they skip the test on it instead
        // of comparing.
        const std::string node = FindProgram("node");
        if (node.empty()) {
            return "";
        }
        WriteWholeFile(home_.path() + "harness.js", harness);
        WriteWholeFile(home_.path() + "script.js", script);
        // node takes the harness as its first argument, so the harness finds the script's path in
        // process.argv[2].
        const ToolRun run =
            RunTool({node, home_.path() + "harness.js", home_.path() + "script.js"});
        EXPECT_EQ(0, run.status) << run.out << run.err;
        // Standard error is appended to the output so that a script error shows up in the failed
        // comparison.
        return run.out + run.err;
    }

    TempHome home_;
    PrivateBus bus_;
    std::string record_;
    std::unique_ptr<ChildProcess> shell_;
};

TEST_F(KdeBackendTest, ShellReceivesAScriptForEveryDesktop) {
    const std::string path = home_.path() + "Tintwall/tintwall.bmp";
    const auto outcome = platform::desktop::SetKdeWallpaper(path, bus_.connection());
    ASSERT_TRUE(outcome.applied) << outcome.reason;
    const std::vector<std::string> scripts = Scripts();
    ASSERT_EQ(1u, scripts.size());
    EXPECT_EQ(platform::desktop::KdeWallpaperScript(path), scripts[0]);

    const std::string url = "file://" + path;
    // The harness keeps each desktop's config between its two runs. The second run sees what the
    // first wrote and must name the same file with a "./" in its path, so the two refreshes give
    // two different strings.
    const std::string other = "file://" + home_.path() + "Tintwall/./tintwall.bmp";
    const std::string printed = RunInJavaScript(scripts[0]);
    if (printed.empty()) {
        GTEST_SKIP() << "node (package nodejs) is not installed to run the script";
    }
    const std::string group = "Wallpaper/org.kde.image/General/Image";
    // For each run the harness prints one JSON array holding [plugin, config] for each desktop.
    // Both desktops must end on org.kde.image, changed from the org.kde.color they start with.
    const std::string first = "[\"org.kde.image\",{\"" + group + "\":\"" + url + "\"}]";
    const std::string second = "[\"org.kde.image\",{\"" + group + "\":\"" + other + "\"}]";
    EXPECT_EQ("[" + first + "," + first + "]\n[" + second + "," + second + "]\n", printed);
}

// Each desktop shows the picture of the monitor at its screen's position.
TEST_F(KdeBackendTest, EachDesktopGetsThePictureOfItsScreensMonitor) {
    const std::string primary = home_.path() + "tintwall.bmp";
    const std::string second = home_.path() + "tintwall-2.bmp";
    // DP-1 sits at x 0 and HDMI-2 at x 1920. In the harness, screen 0 lies at x 1920 and screen 1
    // at x 0. So desktop 0 must get HDMI-2's picture and desktop 1 must get DP-1's, which is the
    // order expected below.
    const auto outcome = platform::desktop::SetKdeWallpapers(
        {{"DP-1", 0, 0, primary}, {"HDMI-2", 1920, 0, second}}, bus_.connection());
    ASSERT_TRUE(outcome.applied) << outcome.reason;
    const std::vector<std::string> scripts = Scripts();
    ASSERT_EQ(1u, scripts.size());
    const std::string printed = RunInJavaScript(scripts[0], kScreensHarness);
    if (printed.empty()) {
        GTEST_SKIP() << "node (package nodejs) is not installed to run the script";
    }
    EXPECT_EQ("file://" + second + "\nfile://" + primary + "\n", printed);
}

TEST_F(KdeBackendTest, FileNameCannotBreakOutOfTheScript) {
    // The name holds a double quote, a statement, a line comment, a backslash, a newline and an
    // apostrophe. Pasted unchanged into a string literal of the script, these would end or rewrite
    // it.
    const std::string path = home_.path() + "a\"; desktops = null; //\\\n'x\xe2\x80\xa8.bmp";
    ASSERT_TRUE(platform::desktop::SetKdeWallpaper(path, bus_.connection()).applied);
    const std::vector<std::string> scripts = Scripts();
    ASSERT_EQ(1u, scripts.size());
    const std::string printed = RunInJavaScript(scripts[0]);
    if (printed.empty()) {
        GTEST_SKIP() << "node (package nodejs) is not installed to run the script";
    }
    // Two printed lines mean that both runs finished, so the assignment to desktops inside the
    // name never took effect. The percent-encoded name shows the form in which the path reaches
    // the script.
    EXPECT_EQ(2u, std::count(printed.begin(), printed.end(), '\n')) << printed;
    EXPECT_NE(std::string::npos,
              printed.find("a%22;%20desktops%20=%20null;%20//%5C%0A'x%E2%80%A8.bmp"))
        << printed;
}

TEST(KdeBackendWithoutShell, ExplainsTheMissingShell) {
    PrivateBus bus;
    if (bus.address().empty()) {
        GTEST_SKIP() << "dbus-daemon (package dbus-daemon) did not start";
    }
    // The bus is up but no process owns the shell's name, and the reason has to say so.
    const auto outcome = platform::desktop::SetKdeWallpaper("/tmp/x.bmp", bus.connection());
    EXPECT_FALSE(outcome.applied);
    EXPECT_NE(std::string::npos, outcome.reason.find("Plasma shell is not running"))
        << outcome.reason;
}

}  // namespace
