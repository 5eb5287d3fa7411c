// The tray icon in a real XEmbed tray (trayer) under Xvfb: it docks, its menu opens on a right
// click, a left click toggles the window, and closing in mode 0 takes it out again.
#include "agent/agent.h"
#include "agent/options.h"
#include "app/foundation/product.h"
#include "main_window.h"
#include "temp_home.h"
#include "tool_run.h"
#include "tray_session.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Owns an xcb reply, which xcb allocates with malloc, so std::free releases it; a null pointer
// means the request failed.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Empty when DISPLAY is unset; SetUp then skips.
std::string Display() {
    const char* display = std::getenv("DISPLAY");
    return display == nullptr ? std::string() : display;
}

// The windows of this process that a tray has taken in: they carry our _NET_WM_PID and their
// parent is no longer the root window.
class DockedWindows {
  public:
    // Connects to the display named by DISPLAY and takes the first screen's root, where every walk
    // starts; _NET_WM_PID is interned once for all later checks.
    DockedWindows() : connection_(xcb_connect(Display().c_str(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        pidAtom_ = Atom("_NET_WM_PID");
    }
    ~DockedWindows() { xcb_disconnect(connection_); }

    // Walks the whole tree anew on each call, so it sees windows that docked or left since the
    // last one.
    std::vector<xcb_window_t> find() {
        std::vector<xcb_window_t> found;
        walk(root_, found);
        return found;
    }

    // The window's top-left corner on the screen.
    std::pair<int, int> position(xcb_window_t window) {
        // Translating the window's origin into root coordinates gives its screen position; a
        // failed request yields (-1, -1).
        const ReplyPtr<xcb_translate_coordinates_reply_t> reply(
            xcb_translate_coordinates_reply(
                connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr),
            &std::free);
        return reply ? std::pair<int, int>(reply->dst_x, reply->dst_y) : std::pair(-1, -1);
    }

  private:
    // only_if_exists is 0, so a missing atom is created; failure gives XCB_ATOM_NONE.
    xcb_atom_t Atom(const char* name) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr),
            &std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // Reads at most one 32-bit CARDINAL and compares it with this process's pid; a missing
    // property, another type or another length all count as not ours.
    bool isOurs(xcb_window_t window) {
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        return reply && xcb_get_property_value_length(reply.get()) == 4 &&
               *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) ==
                   static_cast<std::uint32_t>(getpid());
    }

    bool isMapped(xcb_window_t window) {
        const ReplyPtr<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr),
            &std::free);
        // Viewable means mapped with every ancestor mapped, so a window inside a hidden parent
        // does not count.
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Depth-first over the whole tree. Direct children of the root are never counted, since a
    // window still at top level has not been taken in, but their subtrees are searched because a
    // tray reparents the icon into its own windows. A failed query, e.g. for a window destroyed
    // meanwhile, quietly ends that branch.
    void walk(xcb_window_t window, std::vector<xcb_window_t>& found) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr),
            &std::free);
        if (!tree) {
            return;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (window != root_ && isOurs(children[i]) && isMapped(children[i])) {
                found.push_back(children[i]);
            }
            walk(children[i], found);
        }
    }

    // Owned by this object; the destructor disconnects it.
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

// Pumps this process's event loop before each check, so the tray icon and the window react while
// WaitUntil polls.
bool WaitProcessing(const std::function<bool()>& condition) {
    return WaitUntil([&] {
        QCoreApplication::processEvents();
        return condition();
    });
}

void Click(const std::pair<int, int>& at, int button) {
    // Moves the pointer 4 pixels right of and below the icon's top-left corner so the click lands
    // inside it; button 1 is left, 3 right. A failed ASSERT_EQ here ends only this helper, not the
    // calling test.
    const ToolRun run = RunTool({FindProgram("xdotool"), "mousemove", std::to_string(at.first + 4),
                                 std::to_string(at.second + 4), "click", std::to_string(button)});
    ASSERT_EQ(run.status, 0) << run.err;
}

class XEmbedTrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skips unless DISPLAY, trayer and xdotool are all found.
        if (Display().empty() || FindProgram("trayer").empty() || FindProgram("xdotool").empty()) {
            GTEST_SKIP() << "needs Xvfb, trayer and xdotool (tools/deps/test-program.txt)";
        }
        // A 100 by 24 pixel panel at the top right; the test waits until Qt reports a system tray,
        // so icons built afterwards can dock.
        tray_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{FindProgram("trayer"), "--edge", "top", "--align", "right",
                                     "--widthtype", "pixel", "--width", "100", "--height", "24"});
        ASSERT_TRUE(WaitProcessing(&QSystemTrayIcon::isSystemTrayAvailable)) << "no tray came up";
        Product.Fill();
        PrepareTrayTestHome(home.path());
    }
    // Destroys the window before the fixture's members are torn down.
    void TearDown() override { window.reset(); }

    TempHome home;
    std::unique_ptr<ChildProcess> tray_;
    TestClock clock;
    SilentDialogs dialogs;
    std::unique_ptr<TTWMF> window;
};

TEST_F(XEmbedTrayTest, IconDocksOpensItsMenuTogglesTheWindowAndLeavesInModeZero) {
    {
        TOptions options;
        // Saved before the window is built, so the window starts in mode 0.
        options.AutoChangeIcon = 0;
        options.Save();
    }
    window = std::make_unique<TTWMF>(StartupSwitches{}, clock, dialogs);
    DockedWindows docked;
    ASSERT_TRUE(WaitProcessing([&] { return docked.find().size() == 1; }))
        << "a normal start docks the icon, mode 0 too";
    // Taken once; the later clicks assume the icon stays where it docked.
    const auto icon = docked.position(docked.find().front());

    Click(icon, 3);
    EXPECT_TRUE(WaitProcessing([&] { return window->AgentMenu()->isVisible(); }))
        << "a right click opens the menu";
    // Hidden so the next click goes to the icon rather than to an open menu.
    window->AgentMenu()->hide();

    Click(icon, 1);
    EXPECT_TRUE(WaitProcessing([&] { return window->IsMainWindowShown(); }));
    // A second click hides the window only once it is in front.
    EXPECT_TRUE(WaitProcessing([&] { return window->isActiveWindow(); }));
    Click(icon, 1);
    EXPECT_TRUE(WaitProcessing([&] { return !window->IsMainWindowShown(); }));

    // Shown first so close() takes the window from shown into the background, where mode 0 removes
    // the icon.
    window->ShowMainWindow();
    window->close();
    EXPECT_TRUE(WaitProcessing([&] { return docked.find().empty(); }))
        << "closed into the background in mode 0: no icon";
    // A Show request answers "ok" and brings the icon back.
    EXPECT_EQ(window->PerformRemote({platform::RequestKind::Show, ""}).line(), "ok");
    EXPECT_TRUE(WaitProcessing([&] { return docked.find().size() == 1; }));
}

TEST_F(XEmbedTrayTest, IconComesBackWhenTheTrayRestarts) {
    window = std::make_unique<TTWMF>(StartupSwitches{}, clock, dialogs);
    DockedWindows docked;
    ASSERT_TRUE(WaitProcessing([&] { return docked.find().size() == 1; }));
    // Drops the tray's ChildProcess; the test then waits until no window of this process is
    // docked.
    tray_.reset();
    ASSERT_TRUE(WaitProcessing([&] { return docked.find().empty(); }));
    // A new tray with default geometry must take the same icon in again, without a new window.
    tray_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{FindProgram("trayer"), "--edge", "top", "--align", "right"});
    EXPECT_TRUE(WaitProcessing([&] { return docked.find().size() == 1; }));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing tests needs no X server, so it returns before starting one.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // Started before the QApplication so Qt connects to it; this test needs no private bus.
    const XServer server;
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
