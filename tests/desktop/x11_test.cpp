// The X11 backend against a real Xvfb server: the root pixmap's properties and pixels.
#include "platform/desktop/activation_token.h"
#include "platform/desktop/backends.h"
#include "platform/desktop/work_areas.h"
#include "temp_home.h"
#include "x_server_readback.h"
#include "xvfb_server.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kRootWidth = 320;
constexpr int kRootHeight = 200;

// Each test gets its own Xvfb server, so the root window's properties start unset; the
// unreadable-picture test relies on this.
class X11BackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_ = std::make_unique<XvfbServer>(std::to_string(kRootWidth) + "x" +
                                               std::to_string(kRootHeight) + "x24");
        if (!server_->installed()) {
            GTEST_SKIP() << "Xvfb (package xvfb) is not installed";
        }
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

    xcb_pixmap_t PixmapProperty(const char* name) {
        return RootPixmapProperty(connection_, root_, name);
    }

    // The drawable's pixels as an image, read back from the server.
    QImage Pixels(xcb_drawable_t drawable) {
        return DrawablePixels(connection_, drawable, kRootWidth, kRootHeight);
    }

    // A picture of the screen's size, every pixel different, saved as the BMP file.
    std::string WritePicture(int seed) {
        // Red and green move with the seed, so seed 77 gives a picture different from seed 0:
        // pixel (1, 2) is (1, 4, 3) for seed 0 and (78, 81, 3) for seed 77.
        QImage picture(kRootWidth, kRootHeight, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y,
                                 qRgb((x + seed) & 0xff, (y * 2 + seed) & 0xff, (x ^ y) & 0xff));
            }
        }
        // Every call writes the same path, so a second call overwrites the first file.
        const std::string path = home_.path() + "tintwall.bmp";
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        return path;
    }

    // Places outside the picture must be black. Mismatches are counted, so a wrong image gives one
    // failure rather than one per pixel.
    static void ExpectShows(const QImage& shown, const QImage& picture) {
        ASSERT_FALSE(shown.isNull());
        int wrong = 0;
        for (int y = 0; y < kRootHeight; ++y) {
            for (int x = 0; x < kRootWidth; ++x) {
                const QRgb expected =
                    picture.rect().contains(x, y) ? picture.pixel(x, y) : qRgb(0, 0, 0);
                wrong += (shown.pixel(x, y) & 0xffffff) != (expected & 0xffffff);
            }
        }
        EXPECT_EQ(0, wrong);
    }

    // Sets a CARDINAL property of the root window, as a desktop's window manager does.
    void SetCardinals(const std::string& name, const std::vector<std::uint32_t>& values) {
        SetValues(root_, name, XCB_ATOM_CARDINAL, values);
    }

    // The atom is created if it does not exist yet. The property is replaced with 32-bit items,
    // values.size() of them. The flush sends the request before the backend reads it over its own
    // connection.
    void SetValues(xcb_window_t window, const std::string& name, xcb_atom_t type,
                   const std::vector<std::uint32_t>& values) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(
                connection_, xcb_intern_atom(connection_, 0, name.size(), name.c_str()), nullptr),
            &std::free);
        ASSERT_TRUE(atom);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom->atom, type, 32,
                            values.size(), values.data());
        xcb_flush(connection_);
    }

    // A window at x, y of width by height on the root window.
    xcb_window_t MakeWindow(std::int16_t x, std::int16_t y, std::uint16_t width,
                            std::uint16_t height) {
        // The window is created but never mapped, and it is not flushed here; the flush in a later
        // SetValues sends it ahead of its properties, in order.
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, x, y, width, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }

    TempHome home_;
    std::unique_ptr<XvfbServer> server_;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

// Both root properties must name the same pixmap, and the root window itself must show the
// picture.
TEST_F(X11BackendTest, RootPixmapHoldsThePictureAndIsAnnouncedTwice) {
    const std::string path = WritePicture(0);
    const auto outcome = platform::desktop::SetX11Wallpaper(path, display_);
    ASSERT_TRUE(outcome.applied) << outcome.reason;

    const xcb_pixmap_t pixmap = PixmapProperty("_XROOTPMAP_ID");
    ASSERT_NE(xcb_pixmap_t{XCB_NONE}, pixmap);
    EXPECT_EQ(pixmap, PixmapProperty("ESETROOT_PMAP_ID"));
    const QImage picture(QString::fromStdString(path));
    ExpectShows(Pixels(pixmap), picture);
    ExpectShows(Pixels(root_), picture);
}

// A picture of another size covers the screen, proportions kept and centred: each row shows
// the colours of the picture's column at that place.
TEST_F(X11BackendTest, PictureOfAnotherSizeCoversTheScreen) {
    // The screen is 1.6 times as wide as high. The 100 x 100 square is scaled to 320 x 320 and cut
    // top and bottom. The 800 x 300 picture is scaled to about 533 x 200, and centring keeps x 106
    // to 426, which still reaches both halves, so every case has red on the left edge and blue on
    // the right.
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"half the size", {160, 100}}, {"square", {100, 100}}, {"larger", {800, 300}}};
    for (const auto& c : cases) {
        // Left half red, right half blue.
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(qRgb(220, 0, 0));
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = picture.width() / 2; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(0, 0, 220));
            }
        }
        // Each case overwrites the same file before setting it.
        const std::string path = home_.path() + "picture.bmp";
        ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        ASSERT_TRUE(platform::desktop::SetX11Wallpaper(path, display_).applied) << c.name;
        const QImage shown = Pixels(PixmapProperty("_XROOTPMAP_ID"));
        ASSERT_FALSE(shown.isNull()) << c.name;
        for (const QPoint corner : {QPoint(0, 0), QPoint(0, kRootHeight - 1)}) {
            EXPECT_EQ(shown.pixel(corner) & 0xffffff, qRgb(220, 0, 0) & 0xffffff) << c.name;
        }
        for (const QPoint corner :
             {QPoint(kRootWidth - 1, 0), QPoint(kRootWidth - 1, kRootHeight - 1)}) {
            EXPECT_EQ(shown.pixel(corner) & 0xffffff, qRgb(0, 0, 220) & 0xffffff) << c.name;
        }
    }
}

TEST_F(X11BackendTest, RewrittenFileUnderTheSameNameIsShownAndTheOldPixmapFreed) {
    const std::string path = WritePicture(0);
    ASSERT_TRUE(platform::desktop::SetX11Wallpaper(path, display_).applied);
    const xcb_pixmap_t first = PixmapProperty("_XROOTPMAP_ID");

    // The second picture must land under the first one's name, so the backend sees the same path
    // with new contents.
    ASSERT_EQ(path, WritePicture(77));
    ASSERT_TRUE(platform::desktop::SetX11Wallpaper(path, display_).applied);
    const xcb_pixmap_t second = PixmapProperty("_XROOTPMAP_ID");
    ExpectShows(Pixels(second), QImage(QString::fromStdString(path)));
    // The backend may reuse the pixmap id; only when it made a new one must the old one be gone,
    // and reading a freed pixmap is expected to give a null image.
    if (first != second) {
        EXPECT_TRUE(Pixels(first).isNull()) << "the first background's pixmap is still alive";
    }
}

TEST_F(X11BackendTest, UnreadablePictureChangesNothing) {
    WriteWholeFile(home_.path() + "broken.bmp", "not a picture");
    const auto outcome = platform::desktop::SetX11Wallpaper(home_.path() + "broken.bmp", display_);
    EXPECT_FALSE(outcome.applied);
    EXPECT_FALSE(outcome.reason.empty());
    // A fresh server has no root pixmap property, so the failed call must not have set one.
    EXPECT_EQ(xcb_pixmap_t{XCB_NONE}, PixmapProperty("_XROOTPMAP_ID"));
}

// The work area properties a desktop sets on the root window are read for its current virtual
// desktop; a display without them gives none.
TEST_F(X11BackendTest, WorkAreaPropertiesAreReadForTheCurrentDesktop) {
    using platform::desktop::ReadX11WorkAreaProperties;
    // On a fresh server neither the per-desktop nor the whole-desktop list exists.
    EXPECT_TRUE(ReadX11WorkAreaProperties(display_).gtk.empty());
    EXPECT_TRUE(ReadX11WorkAreaProperties(display_).net.empty());

    // Current desktop 1 selects _GTK_WORKAREAS_D1 and leaves D0 unread, while _NET_WORKAREA comes
    // back whole, with a rectangle for each desktop.
    SetCardinals("_NET_CURRENT_DESKTOP", {1});
    SetCardinals("_NET_WORKAREA", {0, 0, 320, 200, 0, 20, 320, 180});
    SetCardinals("_GTK_WORKAREAS_D0", {0, 0, 160, 200});
    SetCardinals("_GTK_WORKAREAS_D1", {0, 20, 160, 180, 160, 0, 160, 200});
    const auto properties = ReadX11WorkAreaProperties(display_);
    EXPECT_EQ(properties.currentDesktop, 1u);
    EXPECT_EQ(properties.gtk, (std::vector<std::uint32_t>{0, 20, 160, 180, 160, 0, 160, 200}));
    EXPECT_EQ(properties.net, (std::vector<std::uint32_t>{0, 0, 320, 200, 0, 20, 320, 180}));
    // A display with no server behind it gives empty lists, not a failure.
    EXPECT_TRUE(ReadX11WorkAreaProperties(":99999").net.empty()) << "no such display";
}

// The struts of the managed windows on the current virtual desktop or on all are read with each
// window's place; a window on another virtual desktop, and one that is not managed, reserve none.
TEST_F(X11BackendTest, WindowStrutsAreReadWithTheWindowsPlace) {
    using platform::desktop::ReadX11WorkAreaProperties;
    EXPECT_TRUE(ReadX11WorkAreaProperties(display_).struts.empty());

    // In _NET_WM_STRUT_PARTIAL order, this reserves 20 rows at the bottom for x 0 to 159 only.
    const std::vector<std::uint32_t> panelStrut = {0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 159};
    const xcb_window_t panel = MakeWindow(0, 180, 160, 20);
    // Desktop 0xffffffff puts the panel on every desktop. Its older _NET_WM_STRUT is set as well,
    // yet only the partial values are expected back.
    SetValues(panel, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {0xffffffff});
    SetValues(panel, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, panelStrut);
    SetValues(panel, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, 0, 99});
    // The dock is on desktop 1, the current one, and has only the older strut.
    const xcb_window_t dock = MakeWindow(0, 0, 10, 200);
    SetValues(dock, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {1});
    SetValues(dock, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {10, 0, 0, 0});
    // This window is managed but sits on desktop 0, not the current one, so it must be skipped.
    const xcb_window_t elsewhere = MakeWindow(0, 0, 320, 30);
    SetValues(elsewhere, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {0});
    SetValues(elsewhere, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, 30, 0});
    // This window is left out of _NET_CLIENT_LIST below, so its strut must be ignored.
    const xcb_window_t unmanaged = MakeWindow(300, 0, 20, 200);
    SetValues(unmanaged, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 20, 0, 0});
    SetCardinals("_NET_CURRENT_DESKTOP", {1});
    // The struts are expected in the list's order, panel then dock.
    SetValues(root_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, {panel, dock, elsewhere});

    const auto properties = ReadX11WorkAreaProperties(display_);
    EXPECT_EQ(properties.rootWidth, std::uint32_t{kRootWidth});
    EXPECT_EQ(properties.rootHeight, std::uint32_t{kRootHeight});
    ASSERT_EQ(properties.struts.size(), 2u);
    EXPECT_EQ(properties.struts[0].values, panelStrut) << "the partial strut comes first";
    // The window's place is given as left, top, right, bottom, so MakeWindow(0, 180, 160, 20)
    // reads as {0, 180, 160, 200}.
    EXPECT_EQ(properties.struts[0].window, (platform::ScreenRect{0, 180, 160, 200}));
    EXPECT_EQ(properties.struts[1].values, (std::vector<std::uint32_t>{10, 0, 0, 0}));
    EXPECT_EQ(properties.struts[1].window, (platform::ScreenRect{0, 0, 10, 200}));
}

TEST_F(X11BackendTest, TheActivationTokenBecomesTheWindowsStartupId) {
    TempHome home;
    // Points DISPLAY at the test server for the call below.
    home.setEnv("DISPLAY", display_);
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Waiting for this reply is a round trip, so the server has made the window before the token
    // is written over another connection.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    platform::UseActivationToken("xcb", window, "launcher-7_TIME12345");
    const char name[] = "_NET_STARTUP_ID";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, sizeof name - 1, name),
                              nullptr),
        &std::free);
    ASSERT_TRUE(atom);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> value(
        xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr),
        &std::free);
    ASSERT_TRUE(value);
    // The property value is not null-terminated, so the string is built from its length.
    EXPECT_EQ(std::string(static_cast<const char*>(xcb_get_property_value(value.get())),
                          xcb_get_property_value_length(value.get())),
              "launcher-7_TIME12345");

    // The variable is unset first, so the check below passes only if the call itself set it.
    home.setEnv("XDG_ACTIVATION_TOKEN", std::nullopt);
    platform::UseActivationToken("wayland", 0, "wayland-token");
    EXPECT_STREQ(std::getenv("XDG_ACTIVATION_TOKEN"), "wayland-token");
}

}  // namespace
