// Monitor geometry as tables: the spanning canvas, each monitor's place on it and its own screen.
#include "platform/system/monitor_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Monitor;
using platform::MonitorLayout;
using platform::ScreenRect;

// Builds a monitor whose rectangle and work area are the same, turning width and height into right
// and bottom edges. For example, At(-1280, -200, 1280, 1024) gives {-1280, -200, 0, 824}. The name
// is empty and the pixel ratio is 1.0.
Monitor At(int left, int top, int width, int height) {
    const ScreenRect rect{left, top, left + width, top + height};
    return Monitor{"", rect, rect, 1.0};
}

// One table row. It holds the monitors in input order, the expected canvas in screen coordinates,
// and each monitor's expected place measured from the canvas's top-left corner, indexed like the
// monitors.
struct LayoutCase {
    const char* name;
    std::vector<Monitor> monitors;
    ScreenRect canvas;
    std::vector<ScreenRect> places;
};

// A place is the monitor's rectangle shifted by minus the canvas corner. In the fourth case the
// canvas starts at (-1280, -200), so the primary {0, 0, 1920, 1080} moves by +1280 and +200 to
// {1280, 200, 3200, 1280}.
TEST(MonitorLayoutTest, CanvasSpansEveryMonitorAndEachSitsAtItsPlace) {
    const LayoutCase cases[] = {
        {"side by side, different sizes",
         {At(0, 0, 1920, 1080), At(1920, 0, 1280, 1024)},
         {0, 0, 3200, 1080},
         {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}}},
        {"the right one portrait",
         {At(0, 0, 2560, 1440), At(2560, 0, 1080, 1920)},
         {0, 0, 3640, 1920},
         {{0, 0, 2560, 1440}, {2560, 0, 3640, 1920}}},
        {"one above the other",
         {At(0, 1080, 1920, 1080), At(320, 0, 1280, 1080)},
         {0, 0, 1920, 2160},
         {{0, 1080, 1920, 2160}, {320, 0, 1600, 1080}}},
        {"a monitor left of and above the primary",
         {At(0, 0, 1920, 1080), At(-1280, -200, 1280, 1024)},
         {-1280, -200, 1920, 1080},
         {{1280, 200, 3200, 1280}, {0, 0, 1280, 1024}}},
        {"three in a row with a gap",
         {At(1000, 0, 800, 600), At(0, 0, 1000, 700), At(1900, 50, 600, 800)},
         {0, 0, 2500, 850},
         {{1000, 0, 1800, 600}, {0, 0, 1000, 700}, {1900, 50, 2500, 850}}},
    };
    for (const LayoutCase& c : cases) {
        const MonitorLayout layout(c.monitors);
        EXPECT_EQ(c.canvas, layout.canvas()) << c.name;
        ASSERT_EQ(c.places.size(), layout.monitors().size()) << c.name;
        // The screen a monitor gets must have its place's size, so screenOf agrees with
        // placeOnCanvas for every index.
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(c.places[i], layout.placeOnCanvas(i)) << c.name << ", monitor " << i;
            const ScreenRect& place = c.places[i];
            const platform::ScreenGeometry screen = layout.screenOf(i);
            EXPECT_EQ(place.right - place.left, screen.width) << c.name << ", monitor " << i;
            EXPECT_EQ(place.bottom - place.top, screen.height) << c.name << ", monitor " << i;
        }
    }
}

// The work area is reported relative to the monitor's own top-left corner and cut to the monitor.
// In the second case, left -1232 minus the corner's -1280 gives 48, and bottom 824 minus the top
// -200 gives 1024.
TEST(MonitorLayoutTest, WorkAreaIsTheMonitorsOwnRelativeToItsCorner) {
    struct WorkCase {
        const char* name;
        Monitor monitor;
        ScreenRect expected;
    };
    const WorkCase cases[] = {
        {"panel at the bottom",
         {"", {1920, 0, 3200, 1024}, {1920, 0, 3200, 984}, 1.0},
         {0, 0, 1280, 984}},
        {"panel at the left of a monitor with a negative origin",
         {"", {-1280, -200, 0, 824}, {-1232, -200, 0, 824}, 1.0},
         {48, 0, 1280, 1024}},
        {"a work area reaching past the monitor is cut to it",
         {"", {0, 0, 1920, 1080}, {0, 32, 3200, 1080}, 1.0},
         {0, 32, 1920, 1080}},
        {"a work area on another monitor leaves this one whole",
         {"", {0, 0, 1920, 1080}, {1920, 0, 3200, 1000}, 1.0},
         {0, 0, 1920, 1080}},
    };
    for (const WorkCase& c : cases) {
        // A tiny monitor far away takes index 0, so the case's monitor is always index 1 and a
        // neighbour is present to check against.
        const MonitorLayout layout({At(5000, 5000, 10, 10), c.monitor});
        EXPECT_EQ(c.expected, layout.screenOf(1).workArea) << c.name;
        // A panel on one monitor moves nothing on another.
        EXPECT_EQ((ScreenRect{0, 0, 10, 10}), layout.screenOf(0).workArea) << c.name;
    }
}

// A zero width or a negative height (At(800, 0, 640, -1) has bottom -1) drops the monitor. An
// empty list gives a default canvas.
TEST(MonitorLayoutTest, MonitorsWithoutAreaAreLeftOut) {
    const MonitorLayout layout({At(0, 0, 0, 1080), At(0, 0, 800, 600), At(800, 0, 640, -1)});
    ASSERT_EQ(1u, layout.monitors().size());
    EXPECT_EQ((ScreenRect{0, 0, 800, 600}), layout.canvas());
    EXPECT_EQ((ScreenRect{}), MonitorLayout({}).canvas());
}

}  // namespace
