// The monitor option's rules for a refresh: which monitors, which pictures, which files.
#include "desktop_exposition.h"
#include "app/foundation/product.h"
#include "platform/system/folders.h"
#include "temp_home.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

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
    const struct {
        int mode;
        std::size_t monitors;
        const char* secondPicture;
        int draws;
    } cases[] = {
        {0, 1, "", 0},       // the primary alone, as designed
        {1, 2, "drawn", 1},  // every monitor, each its own picture
        {2, 2, "shown", 0},  // every monitor, the same picture
        {7, 1, "", 0},       // a mode the page does not offer counts as the primary alone
    };
    for (const auto& c : cases) {
        const platform::MonitorLayout layout = RefreshLayout(c.mode, kTwoMonitors);
        ASSERT_EQ(c.monitors, layout.monitors().size()) << "mode " << c.mode;
        EXPECT_EQ(kTwoMonitors[0], layout.monitors()[0]) << "mode " << c.mode;
        int draws = 0;
        const ExpoPictureSource pictures = RefreshPictures(c.mode, Titled("shown"), [&] {
            ++draws;
            return Titled("drawn");
        });
        for (std::size_t i = 0; i < layout.monitors().size(); ++i) {
            const std::string expected = i == 0 ? "shown" : c.secondPicture;
            EXPECT_EQ(expected, pictures(i).record->Title)
                << "mode " << c.mode << ", monitor " << i;
        }
        EXPECT_EQ(c.draws, draws) << "mode " << c.mode;
    }
}

class RefreshFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "desktop_exposition_test";
        static char* argv[] = {name, nullptr};
        static const QGuiApplication* application = [] {
            Product.Fill();
            return new QGuiApplication(argc, argv);
        }();
        (void)application;
        composition_.pictures = [](std::size_t) { return ExpoPicture{}; };
    }

    TempHome home_;
    MonitorComposition composition_;
};

// Desktops with a setting per monitor get a file per monitor; the others one spanned canvas; the
// primary alone keeps the one exposition, set for the whole desktop as ever.
TEST_F(RefreshFilesTest, FilesFollowTheDesktopAndTheMode) {
    const struct {
        const char* desktop;
        int mode;
        std::vector<std::string> files;
        std::vector<std::string> names;
        bool spanned;
    } cases[] = {
        {"KDE", 2, {"tintwall.bmp", "tintwall-2.bmp"}, {"DP-1", "HDMI-2"}, false},
        {"XFCE", 1, {"tintwall.bmp", "tintwall-2.bmp"}, {"DP-1", "HDMI-2"}, false},
        {"GNOME", 2, {"tintwall.bmp"}, {""}, true},
        {"GNOME", 0, {"tintwall.bmp"}, {""}, false},
        {"KDE", 0, {"tintwall.bmp"}, {""}, false},
    };
    for (const auto& c : cases) {
        home_.setEnv("XDG_CURRENT_DESKTOP", c.desktop);
        const std::string what = std::string(c.desktop) + ", mode " + std::to_string(c.mode);
        const MonitorExpositionFiles files =
            WriteRefreshExpositions(RefreshLayout(c.mode, kTwoMonitors), c.mode, composition_);
        EXPECT_EQ(c.spanned, files.spanned) << what;
        ASSERT_EQ(c.files.size(), files.pictures.size()) << what;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            EXPECT_EQ(DataFolder() + c.files[i], files.pictures[i].path) << what;
            EXPECT_EQ(c.names[i], files.pictures[i].name) << what;
        }
        const QSize first = QImage(QString::fromStdString(files.pictures[0].path)).size();
        EXPECT_EQ(c.spanned ? QSize(240, 120) : QSize(160, 100), first) << what;
    }
}

}  // namespace
