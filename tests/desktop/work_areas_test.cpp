// Work areas from the desktop's own sources, read from recorded property values and sway replies.
#include "platform/desktop/work_areas.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using platform::Monitor;
using platform::ScreenRect;
using platform::desktop::WorkAreas;

namespace {

const std::string kFixtures = DESKTOP_FIXTURES;

// The CARDINAL properties of an `xprop -root` listing, by name.
std::map<std::string, std::vector<std::uint32_t>> XpropValues(const std::string& text) {
    std::map<std::string, std::vector<std::uint32_t>> properties;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t kind = line.find("(CARDINAL) = ");
        if (kind == std::string::npos) {
            continue;
        }
        std::istringstream values(line.substr(kind + 13));
        std::vector<std::uint32_t>& list = properties[line.substr(0, kind)];
        for (std::string value; std::getline(values, value, ',');) {
            list.push_back(static_cast<std::uint32_t>(std::stoul(value)));
        }
    }
    return properties;
}

// Two monitors as Qt gives them, with Qt's own (panel-blind) work areas.
std::vector<Monitor> TwoMonitors() {
    return {Monitor{"DP-1", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.0},
            Monitor{"HDMI-1", {1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}, 1.0}};
}

std::vector<ScreenRect> WorkAreasOf(const std::vector<Monitor>& monitors) {
    std::vector<ScreenRect> areas;
    for (const Monitor& monitor : monitors) {
        areas.push_back(monitor.workArea);
    }
    return areas;
}

TEST(WorkAreas, RootPropertiesGiveEachMonitorItsOwnFreeArea) {
    auto recorded = XpropValues(ReadWholeFile(kFixtures + "two-monitors-panels.xprop"));
    platform::desktop::X11WorkAreaProperties properties;
    properties.currentDesktop = recorded["_NET_CURRENT_DESKTOP"].at(0);
    properties.net = recorded["_NET_WORKAREA"];
    const std::vector<std::uint32_t> perMonitor = recorded["_GTK_WORKAREAS_D1"];
    const struct {
        const char* name;
        std::vector<std::uint32_t> gtk;
        std::vector<ScreenRect> expected;
    } cases[] = {
        // Each rectangle goes to the monitor it lies on, whatever the list's order.
        {"per monitor", perMonitor, {{0, 24, 1920, 1056}, {1920, 0, 3200, 1024}}},
        // The one rectangle of the current desktop, cut to each monitor: the second monitor
        // loses the primary's top panel too, which only the per-monitor list knows better.
        {"whole desktop", {}, {{0, 24, 1920, 1056}, {1920, 24, 3200, 1024}}},
        // A monitor the per-monitor list leaves out takes the whole desktop's rectangle.
        {"per monitor, one missing",
         {perMonitor.begin() + 4, perMonitor.end()},
         {{0, 24, 1920, 1056}, {1920, 24, 3200, 1024}}},
        // Values from another program are distrusted: a size beyond any desktop, a rectangle on
        // no monitor and a partial rectangle are ignored.
        {"hostile values",
         {0, 0, 0xffffffff, 100, 9000, 9000, 10, 10, 1920, 0},
         {{0, 24, 1920, 1056}, {1920, 24, 3200, 1024}}},
    };
    for (const auto& c : cases) {
        std::vector<Monitor> monitors = TwoMonitors();
        properties.gtk = c.gtk;
        platform::desktop::TakeWorkAreas(monitors,
                                         platform::desktop::X11WorkAreas(monitors, properties));
        EXPECT_EQ(WorkAreasOf(monitors), c.expected) << c.name;
    }

    // Without any property, and with a current desktop the list has no rectangle for, Qt's own
    // work areas stay.
    std::vector<Monitor> monitors = TwoMonitors();
    properties.gtk = {};
    properties.currentDesktop = 2;
    platform::desktop::TakeWorkAreas(monitors,
                                     platform::desktop::X11WorkAreas(monitors, properties));
    EXPECT_EQ(monitors, TwoMonitors());
}

// XFCE 4.18 on Xorg's dummy driver with two monitors, its panel at the top of the primary: only
// the whole desktop's rectangle is published.
TEST(WorkAreas, RecordedXfcePropertiesCutToEachMonitor) {
    auto recorded = XpropValues(ReadWholeFile(kFixtures + "xfce-4.18-two-monitors.xprop"));
    platform::desktop::X11WorkAreaProperties properties;
    properties.currentDesktop = recorded["_NET_CURRENT_DESKTOP"].at(0);
    properties.net = recorded["_NET_WORKAREA"];
    std::vector<Monitor> monitors = {
        Monitor{"DUMMY0", {0, 0, 1280, 720}, {0, 0, 1280, 720}, 1.0},
        Monitor{"DUMMY1", {1280, 0, 2304, 768}, {1280, 0, 2304, 768}, 1.0}};
    platform::desktop::TakeWorkAreas(monitors,
                                     platform::desktop::X11WorkAreas(monitors, properties));
    EXPECT_EQ(WorkAreasOf(monitors),
              (std::vector<ScreenRect>{{0, 27, 1280, 720}, {1280, 27, 2304, 768}}));
}

// sway's workspace rectangles are logical pixels: the second output, at scale 2, has its bar's
// 21 logical rows as 42 device rows, counted from its own corner.
TEST(WorkAreas, SwayWorkspacesGiveEachOutputItsFreeAreaInDevicePixels) {
    const std::string reply = ReadWholeFile(kFixtures + "sway-workspaces-two-outputs.json");
    ASSERT_FALSE(reply.empty());
    const std::vector<Monitor> outputs = {
        Monitor{"HEADLESS-1", {0, 0, 1280, 720}, {0, 0, 1280, 720}, 1.0},
        Monitor{"HEADLESS-2", {1280, 0, 2304, 768}, {1280, 0, 2304, 768}, 2.0}};
    const WorkAreas areas = platform::desktop::SwayWorkAreas(outputs, reply);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0], (ScreenRect{0, 23, 1280, 720}));
    EXPECT_EQ(areas[1], (ScreenRect{1280, 0, 2304, 726}));

    // An output sway does not name, and a reply that is not one, say nothing.
    const std::vector<Monitor> other = {Monitor{"DP-3", {0, 0, 800, 600}, {0, 0, 800, 600}, 1.0}};
    EXPECT_EQ(platform::desktop::SwayWorkAreas(other, reply), WorkAreas(1));
    EXPECT_EQ(platform::desktop::SwayWorkAreas(outputs, "{\"error\""), WorkAreas(2));
}

}  // namespace
