// Two monitors on a real Xvfb server: the canvas spanning them becomes the root pixmap, which
// covers both, and each monitor's area shows the exposition composed for that monitor.
#include "app/foundation/product.h"
#include "expo/monitor_expositions.h"
#include "platform/desktop/backends.h"
#include "platform/system/random.h"
#include "temp_home.h"
#include "x_server_readback.h"
#include "xvfb_server.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Xvfb cannot place screens side by side (its Xinerama heads all start at 0,0), so the server has
// one root as large as the desktop of the two monitors: 320 x 200 and, right of it, a portrait
// 160 x 240.
constexpr int kRootWidth = 480;
// The root is as wide as both monitors side by side (320 + 160 = 480) and as tall as the taller
// one, the portrait monitor's 240 rows, so the first monitor leaves a 320 x 40 strip below it that
// belongs to no monitor.
constexpr int kRootHeight = 240;

class X11MonitorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test starts its own server with a 480x240 screen at 24 bits and Xinerama switched
        // on.
        server_ = std::make_unique<XvfbServer>(
            std::to_string(kRootWidth) + "x" + std::to_string(kRootHeight) + "x24",
            std::vector<std::string>{"+xinerama"});
        if (!server_->installed()) {
            GTEST_SKIP() << "Xvfb (package xvfb) is not installed";
        }
        // QGuiApplication keeps the argc and argv it is given for its whole life, so they are
        // static and outlive every test.
        static int argc = 1;
        static char name[] = "x11_monitors_test";
        static char* argv[] = {name, nullptr};
        // The lambda runs once per process, so Product.Fill and the single QGuiApplication are
        // made once and shared by all tests of this binary, with Product.Fill run first.
        static const QGuiApplication* application = [] {
            Product.Fill();
            return new QGuiApplication(argc, argv);
        }();
        (void)application;
        // An empty display name means the server did not come up; the fixture then stops before
        // connecting.
        ASSERT_FALSE(server_->display().empty()) << "Xvfb did not come up";
        display_ = server_->display();
        connection_ = xcb_connect(display_.c_str(), nullptr);
        ASSERT_EQ(0, xcb_connection_has_error(connection_));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    void TearDown() override {
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
    }

    xcb_pixmap_t RootPixmap() { return RootPixmapProperty(connection_, root_, "_XROOTPMAP_ID"); }

    QImage Pixels(xcb_drawable_t drawable) {
        return DrawablePixels(connection_, drawable, kRootWidth, kRootHeight);
    }

    TempHome home_;
    std::unique_ptr<XvfbServer> server_;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

// Counts pixels whose RGB differs, with alpha masked off. Images of different sizes give one more
// than any possible count, for example 320 x 200 gives 64001, so an expected 0 fails.
int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height() + 1;
    }
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            different += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
        }
    }
    return different;
}

TEST_F(X11MonitorsTest, RootPixmapCoversBothMonitorsEachWithItsOwnExposition) {
    using platform::Monitor;
    // The first monitor's work area is 24 rows shorter than its screen (176 of 200); the second
    // starts at x 320 and spans 160 x 240.
    const platform::MonitorLayout layout({
        Monitor{"screen-1", {0, 0, 320, 200}, {0, 0, 320, 176}, 1.0},
        Monitor{"screen-2", {320, 0, 480, 240}, {320, 0, 480, 240}, 1.0},
    });
    platform::SeedRandom(21);
    std::map<std::size_t, QImage> composed;
    MonitorComposition composition;
    // Every monitor gets an empty picture. The observer stores a deep copy of each composed bitmap
    // by monitor index, so the image stays valid after the exposition is gone.
    composition.pictures = [](std::size_t) { return ExpoPicture{}; };
    composition.observer = [&](std::size_t index, const TExpo& expo) {
        composed[index] = expo.bitmap().copy();
    };
    // With two monitors the exposition must be spanned, and its first file is the one canvas
    // covering both monitors.
    const MonitorExpositionFiles files = WriteSpannedExposition(layout, composition);
    ASSERT_TRUE(files.spanned);

    const auto outcome = platform::desktop::SetX11Wallpaper(files.pictures[0].path, display_);
    ASSERT_TRUE(outcome.applied) << outcome.reason;
    const QImage shown = Pixels(RootPixmap());
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(2u, composed.size());
    // Each monitor's stretch of the root pixmap is cut out by x, y, width and height and must
    // match that monitor's composed bitmap exactly.
    EXPECT_EQ(0, DifferentPixels(composed[0], shown.copy(0, 0, 320, 200)));
    EXPECT_EQ(0, DifferentPixels(composed[1], shown.copy(320, 0, 160, 240)));
    // The second monitor's top 160 x 200 compared with the first monitor's top-left corner of the
    // same size must differ, otherwise one exposition could have been drawn twice.
    EXPECT_NE(0, DifferentPixels(composed[1].copy(0, 0, 160, 200), shown.copy(0, 0, 160, 200)))
        << "the two monitors show different expositions";
    EXPECT_EQ(0, DifferentPixels(shown, Pixels(root_))) << "the root window shows the pixmap";
}

}  // namespace
