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

// The two monitors of Xorg's dummy driver as the real-shell script sets them up.
std::vector<Monitor> DummyMonitors() {
    return {Monitor{"DUMMY0", {0, 0, 1280, 720}, {0, 0, 1280, 720}, 1.0},
            Monitor{"DUMMY1", {1280, 0, 2304, 768}, {1280, 0, 2304, 768}, 1.0}};
}

// XFCE 4.18 on Xorg's dummy driver with two monitors, its panel at the top of the primary: only
// the whole desktop's rectangle is published.
TEST(WorkAreas, RecordedXfcePropertiesCutToEachMonitor) {
    auto recorded = XpropValues(ReadWholeFile(kFixtures + "xfce-4.18-two-monitors.xprop"));
    platform::desktop::X11WorkAreaProperties properties;
    properties.currentDesktop = recorded["_NET_CURRENT_DESKTOP"].at(0);
    properties.net = recorded["_NET_WORKAREA"];
    std::vector<Monitor> monitors = DummyMonitors();
    platform::desktop::TakeWorkAreas(monitors,
                                     platform::desktop::X11WorkAreas(monitors, properties));
    EXPECT_EQ(WorkAreasOf(monitors),
              (std::vector<ScreenRect>{{0, 27, 1280, 720}, {1280, 27, 2304, 768}}));
}

// A window's strut alone, without its place.
platform::desktop::X11Strut Strut(std::vector<std::uint32_t> values) {
    return platform::desktop::X11Strut{std::move(values), std::nullopt};
}

// LXQt's panel sits at the bottom of the primary, which is shorter than the root window: its strut
// counts from the root window's bottom and reaches only the primary, while the one _NET_WORKAREA
// rectangle takes its rows from both monitors. Just after it starts, the panel counts its strut
// from its monitor's bottom, which reaches no monitor: its window shows where it is.
TEST(WorkAreas, RecordedLxqtPanelStrutCutsOnlyItsMonitor) {
    auto recorded = XpropValues(ReadWholeFile(kFixtures + "lxqt-1.2-two-monitors.xprop"));
    platform::desktop::X11WorkAreaProperties properties;
    properties.net = recorded["_NET_WORKAREA"];
    properties.rootWidth = recorded["_NET_DESKTOP_GEOMETRY"].at(0);
    properties.rootHeight = recorded["_NET_DESKTOP_GEOMETRY"].at(1);
    const ScreenRect panel{0, 688, 1280, 720};  // xwininfo of the panel's window
    std::vector<std::uint32_t> starting = recorded["_NET_WM_STRUT_PARTIAL"];
    starting[3] = 32;
    const struct {
        const char* name;
        platform::desktop::X11Strut strut;
        std::vector<ScreenRect> expected;
    } cases[] = {
        {"strut",
         {recorded["_NET_WM_STRUT_PARTIAL"], std::nullopt},
         {{0, 0, 1280, 688}, {1280, 0, 2304, 768}}},
        {"starting strut and window",
         platform::desktop::X11Strut{starting, panel},
         {{0, 0, 1280, 688}, {1280, 0, 2304, 768}}},
        // The older strut, without a range, takes its room along the whole bottom edge.
        {"strut along the whole edge",
         {recorded["_NET_WM_STRUT"], std::nullopt},
         {{0, 0, 1280, 688}, {1280, 0, 2304, 688}}},
    };
    for (const auto& c : cases) {
        properties.struts = {c.strut};
        std::vector<Monitor> monitors = DummyMonitors();
        platform::desktop::TakeWorkAreas(monitors,
                                         platform::desktop::X11WorkAreas(monitors, properties));
        EXPECT_EQ(WorkAreasOf(monitors), c.expected) << c.name;
    }
}

TEST(WorkAreas, StrutsTakeTheirRoomFromEachEdgeOfTheMonitorsTheyReach) {
    using platform::desktop::X11Strut;
    const struct {
        const char* name;
        std::vector<X11Strut> struts;
        WorkAreas expected;
    } cases[] = {
        {"a dock on each edge of the second monitor",
         {Strut({0, 30, 0, 0, 0, 0, 0, 767, 0, 0, 0, 0}),
          Strut({0, 0, 24, 0, 0, 0, 0, 0, 1280, 2303, 0, 0}),
          Strut({0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 1280, 2303})},
         {ScreenRect{0, 0, 1280, 720}, ScreenRect{1280, 24, 2274, 728}}},
        {"a left strut along the whole edge, and the widest of two",
         {Strut({20, 0, 0, 0}), Strut({50, 0, 0, 0, 100, 200, 0, 0, 0, 0, 0, 0})},
         {ScreenRect{50, 0, 1280, 720}, ScreenRect{1280, 0, 2304, 768}}},
        // A window that reserves nothing takes no room, wherever it lies.
        {"a window without room",
         {X11Strut{{0, 0, 0, 0}, ScreenRect{0, 0, 1280, 100}}},
         WorkAreas(2)},
        // Values from another program are distrusted: too few values, a range that ends before
        // it begins, and widths of nothing reserve no room.
        {"hostile values",
         {Strut({0, 0, 0}), Strut({0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 900, 100}), Strut({0, 0, 0, 0})},
         WorkAreas(2)},
        // A strut that leaves a monitor nothing leaves it Qt's own.
        {"a strut over a whole monitor",
         {Strut({0, 0, 0xffffffff, 0, 0, 0, 0, 0, 0, 1279, 0, 0})},
         {std::nullopt, ScreenRect{1280, 0, 2304, 768}}},
        {"no struts", {}, WorkAreas(2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::desktop::StrutWorkAreas(DummyMonitors(), c.struts, 2304, 768),
                  c.expected)
            << c.name;
    }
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
