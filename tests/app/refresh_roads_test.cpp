// One road to the desktop: the window's refresh, the start without a display and
// tintwallctl compose --install, each asked for the same, write the same files and tell the
// desktop the same.
#include "agent/options.h"
#include "compose_arguments.h"
#include "compose_exposition.h"
#include "exposition_job.h"
#include "fake_agent_clock.h"
#include "packs/pack_list.h"
#include "packs_page.h"
#include "platform/desktop/desktop_monitors.h"
#include "platform/system/folders.h"
#include "platform/system/monitor_layout.h"
#include "recording_desktop.h"
#include "window_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

class SilentDialogs : public TUserDialogs {
  public:
    bool ConfirmExit() override { return false; }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowProblem(const std::string& text) override { errors.push_back(text); }
    bool ConfirmRemovePack(const std::string&, const std::string&) override { return false; }
    std::string ChoosePackToInstall(QWidget*) override { return {}; }
    std::vector<std::string> errors;
};

// What a road left: the desktop's calls and the files in the data folder with their sizes.
struct RoadEnd {
    std::vector<std::string> calls;
    std::map<std::string, QSize> files;
    bool operator==(const RoadEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RoadEnd& end) {
    for (const std::string& call : end.calls) {
        out << call << "\n";
    }
    for (const auto& [name, size] : end.files) {
        out << name << " " << size.width() << "x" << size.height() << "\n";
    }
    return out;
}

class RefreshRoadsTest : public WindowFixture<SilentDialogs, FakeAgentClock> {
  protected:
    RefreshRoadsTest() : WindowFixture({{TINTWALL_SAMPLER_PACK, "Sampler.zip"}}) {}

    // One monitor with a name, which a refresh of one monitor does not pass on. The platform
    // reads its screens when the application is made, which this program's one test does here.
    void SetUp() override {
        const std::string screens = home.path() + "screens.json";
        WriteWholeFile(screens, R"({"screens": [{"name": "DP-1", "x": 0, "y": 0,
            "width": 320, "height": 200, "dpr": 1}]})");
        home.setEnv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
        WindowFixture::SetUp();
    }

    // The files of the road just taken, which are then removed for the next road.
    RoadEnd collect(const RecordingDesktop& desktop) {
        RoadEnd end{desktop.calls, {}};
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("tintwall", 0) == 0 && entry.path().extension() == ".bmp") {
                end.files[name] = QImage(QString::fromStdString(entry.path().string())).size();
                std::filesystem::remove(entry.path());
            }
        }
        return end;
    }

    RoadEnd windowRefresh() {
        RecordingDesktop desktop;
        window = std::make_unique<TTWMF>(StartupSwitches{}, clock, dialogs, desktop);
        window->packsPage().SelectPicture(3);
        window->ExpoRefreshExecute();
        const RoadEnd end = collect(desktop);
        window.reset();
        return end;
    }

    RoadEnd startWithoutDisplay(const platform::ScreenGeometry& screen) {
        RecordingDesktop desktop;
        TOptions options;
        Options = &options;
        TPackList packs;
        packs.Load(home.path() + "packs/");
        ComposeRandomExposition(packs, screen, desktop);
        Options = nullptr;
        return collect(desktop);
    }

    RoadEnd toolInstall(std::vector<std::string> arguments) {
        RecordingDesktop desktop;
        const tintwallctl::ComposeArguments parsed = tintwallctl::ParseComposeArguments(arguments);
        EXPECT_EQ(0, tintwallctl::ComposeExposition(parsed, std::nullopt, desktop));
        return collect(desktop);
    }

    // Stores the options every road reads.
    void storeOptions(std::int32_t monitorMode, bool alsoLockScreen) {
        TOptions options;
        options.MonitorMode = monitorMode;
        options.AlsoLockScreen = alsoLockScreen;
        options.Save();
    }
};

TEST_F(RefreshRoadsTest, EveryRoadWritesAndSetsTheSame) {
    // The one screen of the offscreen platform, as the monitor of every road.
    ASSERT_EQ("DP-1", platform::DesktopMonitors().at(0).name);
    const platform::ScreenGeometry screen =
        platform::MonitorLayout(platform::DesktopMonitors()).screenOf(0);
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const platform::ScreenRect& area = screen.workArea;
    const std::string workArea = std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                                 std::to_string(area.right) + "," + std::to_string(area.bottom);
    const std::string pack = home.path() + "packs/Sampler.zip";
    const std::string data = DataFolder();
    for (const bool alsoLockScreen : {false, true}) {
        for (const std::int32_t mode : {kPrimaryMonitorOnly, kEveryMonitorTheSame}) {
            storeOptions(mode, alsoLockScreen);
            const std::string what =
                "mode " + std::to_string(mode) + (alsoLockScreen ? ", with the lock screen" : "");
            RoadEnd expected{{"monitors [ 0,0 " + data + "tintwall.bmp]"},
                             {{"tintwall.bmp", QSize(screen.width, screen.height)}}};
            if (alsoLockScreen) {
                expected.calls.push_back("lock screen " + data + "tintwall.bmp");
            }
            EXPECT_EQ(expected, windowRefresh()) << what << ": the window";
            EXPECT_EQ(expected, startWithoutDisplay(screen)) << what << ": without a display";
            EXPECT_EQ(expected, toolInstall({"--pack", pack, "--index", "3", "--screen", size,
                                             "--workarea", workArea, "--install"}))
                << what << ": tintwallctl compose --install";
            EXPECT_EQ(expected,
                      toolInstall({"--pack", pack, "--index", "3", "--all-monitors", "--install"}))
                << what << ": tintwallctl compose --all-monitors --install";
        }
    }
    EXPECT_TRUE(dialogs.errors.empty()) << dialogs.errors.front();
}

}  // namespace
