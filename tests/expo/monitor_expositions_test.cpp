// Expositions for several monitors: each composed at its monitor's size and work area, placed on
// the spanning canvas at its monitor's place, or written as a file of its own.
#include "expo/monitor_expositions.h"
#include "expo_test_support.h"
#include "platform/system/folders.h"
#include "platform/system/random.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using platform::Monitor;
using platform::MonitorLayout;
using platform::ScreenRect;

// A landscape primary with a panel at its bottom, and a smaller portrait monitor up and to its
// left, so that the canvas starts at negative coordinates.
MonitorLayout TwoMonitors() {
    return MonitorLayout({
        Monitor{"DP-1", {0, 0, 320, 200}, {0, 0, 320, 176}, 1.0},
        Monitor{"HDMI-2", {-120, -40, 0, 160}, {-120, -40, 0, 160}, 1.0},
    });
}

class MonitorExpositionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureGuiApplication();
        platform::SeedRandom(11);
    }

    // Each monitor a picture of its own colour; every composed bitmap and work area is kept.
    MonitorComposition Composition() {
        MonitorComposition composition;
        composition.settings = Settings(0, 1);
        composition.pictures = [this](std::size_t index) {
            asked_.push_back(index);
            return ExpoPicture{SolidPicture(40, 30, index == 0 ? Qt::red : Qt::blue), TPic{}};
        };
        composition.observer = [this](std::size_t index, const TExpo& expo) {
            composed_[index] = expo.bitmap().copy();
            workAreas_[index] = expo.workArea();
        };
        return composition;
    }

    TempHome home_;
    std::vector<std::size_t> asked_;
    std::map<std::size_t, QImage> composed_;
    std::map<std::size_t, ScreenRect> workAreas_;
};

TEST_F(MonitorExpositionsTest, SpannedCanvasHoldsEachExpositionAtItsMonitorsPlace) {
    const MonitorLayout layout = TwoMonitors();
    const QImage canvas = ComposeSpannedCanvas(layout, Composition());

    EXPECT_EQ(QSize(440, 240), canvas.size());
    EXPECT_EQ((std::vector<std::size_t>{0, 1}), asked_) << "one picture per monitor, in order";
    ASSERT_EQ(2u, composed_.size());
    EXPECT_EQ(QSize(320, 200), composed_[0].size());
    EXPECT_EQ(QSize(120, 200), composed_[1].size());
    EXPECT_EQ((ScreenRect{0, 0, 320, 176}), workAreas_[0]) << "the panel moves only its monitor";
    EXPECT_EQ((ScreenRect{0, 0, 120, 200}), workAreas_[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        const ScreenRect place = layout.placeOnCanvas(i);
        EXPECT_EQ(composed_[i], canvas.copy(place.left, place.top, place.right - place.left,
                                            place.bottom - place.top))
            << "monitor " << i;
    }
    // Below the portrait monitor and above the primary no monitor shows anything.
    EXPECT_EQ(qRgb(0, 0, 0), canvas.pixel(10, 239));
    EXPECT_EQ(qRgb(0, 0, 0), canvas.pixel(439, 10));
}

TEST_F(MonitorExpositionsTest, EachMonitorGetsAFileOfItsOwnSize) {
    WriteWholeFile(DataFolder() + "tintwall-3.bmp", "BM");  // a third monitor, unplugged since
    const MonitorExpositionFiles files = WriteMonitorExpositions(TwoMonitors(), Composition());
    EXPECT_FALSE(FileExists(DataFolder() + "tintwall-3.bmp"));

    EXPECT_FALSE(files.spanned);
    ASSERT_EQ(2u, files.pictures.size());
    EXPECT_EQ((platform::MonitorPicture{"DP-1", 0, 0, DataFolder() + "tintwall.bmp"}),
              files.pictures[0]);
    EXPECT_EQ((platform::MonitorPicture{"HDMI-2", -120, -40, DataFolder() + "tintwall-2.bmp"}),
              files.pictures[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        const QImage written(QString::fromStdString(files.pictures[i].path));
        EXPECT_EQ(composed_[i], written.convertToFormat(QImage::Format_RGB32)) << "monitor " << i;
    }
}

// The files of monitors no longer connected go; the canvas replaces every monitor's file.
TEST_F(MonitorExpositionsTest, SpannedFileIsTheCanvasAndNoMonitorFileStays) {
    for (const char* left : {"tintwall-2.bmp", "tintwall-3.bmp"}) {
        WriteWholeFile(DataFolder() + left, "BM");
    }
    const MonitorExpositionFiles files = WriteSpannedExposition(TwoMonitors(), Composition());
    EXPECT_FALSE(FileExists(DataFolder() + "tintwall-2.bmp"));
    EXPECT_FALSE(FileExists(DataFolder() + "tintwall-3.bmp"));
    EXPECT_TRUE(files.spanned);
    ASSERT_EQ(1u, files.pictures.size());
    EXPECT_EQ(DataFolder() + "tintwall.bmp", files.pictures[0].path);
    EXPECT_EQ(QSize(440, 240), QImage(QString::fromStdString(files.pictures[0].path)).size());
}

// A desktop that shows one picture over every monitor: only the primary's exposition is composed;
// it is on the primary pixel for pixel, and centred on the other monitor at its own size, cropped
// to it, as a desktop centres one picture on each monitor.
TEST_F(MonitorExpositionsTest, ThePrimaryAloneIsOnItsPlaceAndCentredOnTheOthers) {
    const MonitorLayout layout = TwoMonitors();
    const MonitorExpositionFiles files = WritePrimaryOverDesktop(layout, Composition());
    EXPECT_TRUE(files.spanned);
    EXPECT_EQ(std::vector<std::size_t>{0}, asked_) << "one picture, the primary's";
    ASSERT_EQ(1u, composed_.size());
    ASSERT_EQ(1u, files.pictures.size());
    const QImage canvas = QImage(QString::fromStdString(files.pictures[0].path))
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(QSize(440, 240), canvas.size());
    const ScreenRect primary = layout.placeOnCanvas(0);
    EXPECT_EQ(composed_[0], canvas.copy(primary.left, primary.top, 320, 200));
    const ScreenRect other = layout.placeOnCanvas(1);
    EXPECT_EQ(composed_[0].copy(100, 0, 120, 200), canvas.copy(other.left, other.top, 120, 200))
        << "the primary's middle, centred on the narrower monitor";
    EXPECT_EQ(qRgb(0, 0, 0), canvas.pixel(10, 239)) << "where no monitor is";
}

// Two full-HD monitors a million pixels apart: their bounding box could never be allocated, and
// is far over the limit anyway. Nothing is composed and the old wallpaper stays.
TEST_F(MonitorExpositionsTest, CanvasOverThePixelLimitIsRefusedBeforeComposing) {
    const MonitorLayout farApart({
        Monitor{"DP-1", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.0},
        Monitor{"HDMI-2",
                {1000000, 1000000, 1001920, 1001080},
                {1000000, 1000000, 1001920, 1001080},
                1.0},
    });
    WriteWholeFile(DataFolder() + "tintwall.bmp", "old");
    EXPECT_THROW(WriteSpannedExposition(farApart, Composition()), CanvasError);
    EXPECT_TRUE(asked_.empty());
    EXPECT_EQ(ReadWholeFile(DataFolder() + "tintwall.bmp"), "old");

    // Side by side within the limit the same monitors make a canvas.
    const MonitorLayout sideBySide({
        Monitor{"DP-1", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.0},
        Monitor{"HDMI-2", {1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}, 1.0},
    });
    EXPECT_EQ(ComposeSpannedCanvas(sideBySide, Composition()).size(), QSize(3840, 1080));
}

TEST_F(MonitorExpositionsTest, ABitmapThatCouldNotBeMadeNeverReplacesTheWallpaper) {
    WriteWholeFile(DataFolder() + "tintwall.bmp", "old");
    EXPECT_THROW(WriteExpositionFile(QImage(), "tintwall.bmp"), FileCreateError);
    EXPECT_EQ(ReadWholeFile(DataFolder() + "tintwall.bmp"), "old");
}

}  // namespace
