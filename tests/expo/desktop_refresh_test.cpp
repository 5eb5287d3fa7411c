// The one road to the desktop: which monitors, which pictures, which files and which calls.
#include "expo/desktop_refresh.h"
#include "expo_test_support.h"
#include "platform/system/folders.h"
#include "recording_desktop.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using platform::Monitor;

const std::vector<Monitor> kTwoMonitors = {
    Monitor{"DP-1", {0, 0, 160, 100}, {0, 0, 160, 100}, 1.0},
    Monitor{"HDMI-2", {160, 0, 240, 120}, {160, 0, 240, 120}, 1.0},
};

ExpoPicture Titled(const char* title) {
    ExpoPicture picture;
    picture.record = TPic{};
    picture.record->Title = title;
    return picture;
}

TEST(RefreshRulesTest, TheModeChoosesTheMonitorsAndTheirPictures) {
    const auto each = platform::MonitorPictures::PerMonitor;
    const auto oneOverAll = platform::MonitorPictures::OneOverAll;
    const struct {
        int mode;
        platform::MonitorPictures desktop;
        std::size_t monitors;
        const char* secondPicture;
        int draws;
    } cases[] = {
        {kPrimaryMonitorOnly, each, 1, "", 0},        // the primary alone, as designed
        {kEachMonitorItsOwn, each, 2, "drawn", 1},    // every monitor, each its own picture
        {kEveryMonitorTheSame, each, 2, "shown", 0},  // every monitor, the same picture
        {7, each, 1, "", 0},  // a mode the page does not offer counts as the primary alone
        // One picture over the whole desktop: the primary's own is placed among them all.
        {kPrimaryMonitorOnly, oneOverAll, 2, "shown", 0},
        {kEachMonitorItsOwn, oneOverAll, 2, "drawn", 1},
    };
    for (const auto& c : cases) {
        const std::string what = "mode " + std::to_string(c.mode) + ", desktop " +
                                 std::to_string(static_cast<int>(c.desktop));
        const platform::MonitorLayout layout = RefreshLayout(c.mode, kTwoMonitors, c.desktop);
        ASSERT_EQ(c.monitors, layout.monitors().size()) << what;
        EXPECT_EQ(kTwoMonitors[0], layout.monitors()[0]) << what;
        int draws = 0;
        const ExpoPictureSource pictures = RefreshPictures(c.mode, Titled("shown"), [&] {
            ++draws;
            return Titled("drawn");
        });
        for (std::size_t i = 0; i < layout.monitors().size(); ++i) {
            const std::string expected = i == 0 ? "shown" : c.secondPicture;
            EXPECT_EQ(expected, pictures(i).record->Title) << what << ", monitor " << i;
        }
        EXPECT_EQ(c.draws, draws) << what;
    }
}

// Monitors so far apart that no canvas may span them: the primary alone keeps its one exposition
// even where the desktop shows one picture over every monitor.
TEST(RefreshRulesTest, ThePrimaryAloneNeedsNoCanvasThatIsTooLarge) {
    const std::vector<Monitor> farApart = {
        kTwoMonitors[0],
        Monitor{"HDMI-2", {60000, 60000, 60100, 60100}, {60000, 60000, 60100, 60100}, 1.0},
    };
    EXPECT_EQ(1u,
              RefreshLayout(kPrimaryMonitorOnly, farApart, platform::MonitorPictures::OneOverAll)
                  .monitors()
                  .size());
}

class RefreshDesktopTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureGuiApplication(); }

    static void Progress(void* context, std::int32_t value) {
        static_cast<std::vector<std::int32_t>*>(context)->push_back(value);
    }

    TempHome home_;
};

// Desktops with a setting per monitor get a file per monitor; the others one spanned canvas; the
// primary alone keeps the one exposition, set for the whole desktop as ever (no monitor named),
// except where one picture covers every monitor: there it goes on the canvas at its place.
// The lock screen gets the first file when asked, after the wallpaper.
TEST_F(RefreshDesktopTest, FilesAndCallsFollowTheDesktopAndTheMode) {
    const std::string data = DataFolder();
    const auto each = platform::MonitorPictures::PerMonitor;
    const auto spanned = platform::MonitorPictures::SpannedOrEach;
    const auto oneOverAll = platform::MonitorPictures::OneOverAll;
    const struct {
        platform::MonitorPictures desktop;
        int mode;
        std::size_t monitors;
        bool lockScreen;
        std::vector<std::string> calls;
        QSize first;
    } cases[] = {
        {each,
         kEveryMonitorTheSame,
         2,
         false,
         {"monitors [DP-1 0,0 " + data + "tintwall.bmp] [HDMI-2 160,0 " + data + "tintwall-2.bmp]"},
         {160, 100}},
        {each,
         kEachMonitorItsOwn,
         2,
         true,
         {"monitors [DP-1 0,0 " + data + "tintwall.bmp] [HDMI-2 160,0 " + data + "tintwall-2.bmp]",
          "lock screen " + data + "tintwall.bmp"},
         {160, 100}},
        {spanned,
         kEveryMonitorTheSame,
         2,
         true,
         {"spanned " + data + "tintwall.bmp", "lock screen " + data + "tintwall.bmp"},
         {240, 120}},
        {spanned,
         kPrimaryMonitorOnly,
         2,
         false,
         {"monitors [ 0,0 " + data + "tintwall.bmp]"},
         {160, 100}},
        {each,
         kPrimaryMonitorOnly,
         2,
         false,
         {"monitors [ 0,0 " + data + "tintwall.bmp]"},
         {160, 100}},
        {oneOverAll,
         kPrimaryMonitorOnly,
         2,
         false,
         {"spanned " + data + "tintwall.bmp"},
         {240, 120}},
        {oneOverAll,
         kPrimaryMonitorOnly,
         1,
         false,
         {"monitors [ 0,0 " + data + "tintwall.bmp]"},
         {160, 100}},
        // One monitor connected: its name goes whatever the mode.
        {each,
         kEveryMonitorTheSame,
         1,
         false,
         {"monitors [ 0,0 " + data + "tintwall.bmp]"},
         {160, 100}},
    };
    for (const auto& c : cases) {
        const std::string what = "desktop " + std::to_string(static_cast<int>(c.desktop)) +
                                 ", mode " + std::to_string(c.mode) + ", " +
                                 std::to_string(c.monitors) + " monitors";
        RecordingDesktop desktop(c.desktop);
        std::vector<std::int32_t> progress;
        RefreshRequest request;
        request.monitorMode = c.mode;
        request.alsoLockScreen = c.lockScreen;
        request.monitors.assign(kTwoMonitors.begin(),
                                kTwoMonitors.begin() + static_cast<long>(c.monitors));
        request.draw = [] { return ExpoPicture{}; };
        request.progress = &Progress;
        request.context = &progress;
        request.desktop = &desktop;
        const RefreshOutcome outcome = RefreshDesktop(request);
        EXPECT_EQ(c.calls, desktop.calls) << what;
        EXPECT_TRUE(outcome.wallpaper.applied) << what;
        EXPECT_EQ(c.lockScreen, outcome.lockScreen.applied) << what;
        ASSERT_FALSE(outcome.files.pictures.empty()) << what;
        const QSize first = QImage(QString::fromStdString(outcome.files.pictures[0].path)).size();
        EXPECT_EQ(c.first, first) << what;
        ASSERT_FALSE(progress.empty()) << what;
        EXPECT_EQ(-100, progress.front()) << what << ": the bar starts once";
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()))
            << what << ": the bar only moves forward, over every monitor";
        EXPECT_EQ(100, progress.back()) << what << ": once the files are written";
    }
}

// A file that cannot be written sets nothing: the desktop keeps its picture.
TEST_F(RefreshDesktopTest, AFileThatCannotBeWrittenSetsNothing) {
    std::filesystem::create_directories(DataFolder() + "tintwall.bmp/x");
    RecordingDesktop desktop;
    RefreshRequest request;
    request.alsoLockScreen = true;
    request.monitors = {kTwoMonitors[0]};
    request.desktop = &desktop;
    EXPECT_THROW(RefreshDesktop(request), FileCreateError);
    EXPECT_TRUE(desktop.calls.empty());
}

// The window runs the desktop step aside, the others at once; either way it is one step.
TEST_F(RefreshDesktopTest, TheDesktopStepRunsAllCallsOnce) {
    RecordingDesktop desktop;
    int steps = 0;
    RefreshRequest request;
    request.alsoLockScreen = true;
    request.monitors = {kTwoMonitors[0]};
    request.desktop = &desktop;
    request.desktopStep = [&](const std::function<platform::WallpaperResult()>& set) {
        ++steps;
        EXPECT_TRUE(desktop.calls.empty()) << "nothing set before the step";
        return set();
    };
    RefreshDesktop(request);
    EXPECT_EQ(1, steps);
    EXPECT_EQ(2u, desktop.calls.size());
}

}  // namespace
