// Monitor discovery through Qt's screens: Qt's offscreen platform given two screens of different
// sizes and pixel ratios by its configuration file.
#include "platform/system/monitor_layout.h"
#include "temp_home.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(MonitorDiscoveryTest, EveryScreenInDevicePixelsThePrimaryFirst) {
    TempHome home;
    const std::string config = home.path() + "screens.json";
    WriteWholeFile(config, R"({"screens": [
        {"name": "LEFT-1", "x": -1280, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
        {"name": "RIGHT-2", "x": 0, "y": 0, "width": 1280, "height": 720, "dpr": 2}]})");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    int argc = 1;
    char name[] = "monitor_discovery_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    ASSERT_EQ(2, QGuiApplication::screens().size()) << "the offscreen platform read no screens";

    const std::vector<platform::Monitor> monitors = platform::ConnectedMonitors();
    ASSERT_EQ(2u, monitors.size());
    const platform::Monitor& primary = monitors[0];
    const platform::Monitor& other = monitors[1];
    EXPECT_EQ(QGuiApplication::primaryScreen()->name().toStdString(), primary.name);
    const platform::Monitor& left = primary.name == "LEFT-1" ? primary : other;
    const platform::Monitor& right = primary.name == "LEFT-1" ? other : primary;
    EXPECT_EQ((platform::ScreenRect{-1280, 0, 0, 1024}), left.rect);
    EXPECT_EQ(1.0, left.pixelRatio);
    // Twice as many device pixels as logical ones, from the corner the window system gives.
    EXPECT_EQ((platform::ScreenRect{0, 0, 2560, 1440}), right.rect);
    EXPECT_EQ(right.rect, right.workArea);
    EXPECT_EQ(2.0, right.pixelRatio);

    const platform::MonitorLayout layout(monitors);
    EXPECT_EQ((platform::ScreenRect{-1280, 0, 2560, 1440}), layout.canvas());
}

}  // namespace
