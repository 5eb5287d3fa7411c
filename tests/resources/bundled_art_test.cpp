// The art pack that ships with the program: its description, every picture's caption and
// decoding, and the painter that made it giving the same pixels for the same seed.
#include "app/foundation/product.h"
#include "packs/pack.h"
#include "platform/pictures/picture.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"
#include "tool_run.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The pack is read from the resources folder of the source tree.
const std::string kSourceDir = TINTWALL_SOURCE_DIR;
const std::string kBundledPack = kSourceDir + "/resources/packs/Tintwall Sampler.zip";

class BundledArtTest : public ::testing::Test {
  protected:
    // Product.Fill runs first, and settings go to a file inside the temporary home rather than the
    // user's own.
    void SetUp() override {
        Product.Fill();
        platform::UseProcessSettingsFile(home.configHome() + "Quillmar/Tintwall.reg");
    }

    TempHome home;
};

TEST_F(BundledArtTest, DescriptionAndCaptionsReadAsIntended) {
    const TPack pack(kBundledPack);
    // Checks the pack's description: its name, author, icon 0, label and preview picture 1.
    EXPECT_EQ(pack.Name, "Tintwall Sampler");
    EXPECT_EQ(pack.Author, "Quillmar Studio");
    EXPECT_EQ(pack.Icon, 0);
    EXPECT_EQ(pack.Label, "Sixteen paintings and three drawings made for Tintwall");
    EXPECT_EQ(pack.PreviewPicture, 1);

    // In display order. A title holding " - " or a stray number would change its caption.
    const std::vector<std::string> captions = {
        "Evening over the Fells (2025, Quillmar Studio)",
        "Balance (2025, Quillmar Studio)",
        "Currents (2025, Quillmar Studio)",
        "Bloom (2025, Quillmar Studio)",
        "Still Lake (2025, Quillmar Studio)",
        "Five Arches (2025, Quillmar Studio)",
        "Silk Road (2026, Quillmar Studio)",
        "Marble (2026, Quillmar Studio)",
        "Ochre Hills (2026, Quillmar Studio)",
        "Tiles at Noon (2026, Quillmar Studio)",
        "High Ground (2026, Quillmar Studio)",
        "Estuary (2026, Quillmar Studio)",
        "Morning Mist (2026, Quillmar Studio)",
        "Glass Panes (2026, Quillmar Studio)",
        "Tides (2026, Quillmar Studio)",
        "Ember (2026, Quillmar Studio)",
        "Harbour at Dusk (2026, Quillmar Studio)",
        "Orchard in Spring (2026, Quillmar Studio)",
        "Paper Lanterns (2026, Quillmar Studio)",
    };
    ASSERT_EQ(pack.Pictures.size(), captions.size());
    for (size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(pack.Pictures[i].Caption(50), captions[i]) << pack.Pictures[i].EntryName;
        // Number must be the 1-based position in the list.
        EXPECT_EQ(pack.Pictures[i].Number, static_cast<int>(i) + 1) << pack.Pictures[i].EntryName;
    }
}

// True when `image` holds more than one colour: a drawing that played, not a blank page.
bool HasContent(const QImage& image) {
    // Compares every pixel with the top-left one and returns at the first difference, so a
    // one-colour image gives false.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(BundledArtTest, EveryPictureDecodesAtItsIntendedSize) {
    int argc = 0;
    // A QGuiApplication is created, here with argc 0 and no argv, before loading and painting the
    // pictures.
    const QGuiApplication application(argc, nullptr);
    const TPack pack(kBundledPack);
    ASSERT_FALSE(pack.Pictures.empty());
    int metafiles = 0;
    for (size_t i = 0; i < pack.Pictures.size(); ++i) {
        const std::string& entry = pack.Pictures[i].EntryName;
        platform::Picture picture;
        ASSERT_EQ(pack.LoadPicture(static_cast<int>(i), picture), 0) << entry;
        // JPEG entries must decode as raster images at least 1600 pixels on the longer side.
        if (entry.ends_with(".jpg")) {
            ASSERT_TRUE(picture.isRaster()) << entry;
            EXPECT_GE(std::max(picture.width(), picture.height()), 1600) << entry;
            continue;
        }
        ++metafiles;
        // Every other entry must be a metafile at least 400 on its shorter side. Drawn into a
        // white 160×120 image, it must change at least one pixel.
        ASSERT_TRUE(picture.isMetafile()) << entry;
        EXPECT_GE(std::min(picture.width(), picture.height()), 400) << entry;
        QImage drawn(160, 120, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        picture.draw(painter, drawn.rect());
        painter.end();
        EXPECT_TRUE(HasContent(drawn)) << entry << " draws nothing";
    }
    // Exactly three entries are metafiles.
    EXPECT_EQ(metafiles, 3);
}

// The painter needs python3 with numpy and Pillow (tools/deps/art-pictures.txt).
bool PainterCanRun() {
    // Status 0 only when python3 can import both modules.
    return RunTool({"/usr/bin/python3", "-c", "import numpy, PIL"}).status == 0;
}

// Paints pictures 1 (a landscape) and 3 (flowing lines) small into `folder`; their files' bytes.
std::vector<std::string> PaintSmall(const std::string& folder) {
    // Paints at width 240 with only pictures 1 and 3. The paths are sorted so both runs list their
    // files in the same order before the bytes are compared.
    const ToolRun run = RunTool({"/usr/bin/python3", kSourceDir + "/tools/art/paint.py", folder,
                                 "--width", "240", "--only", "1", "3"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        paths.push_back(file.path().string());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> bytes;
    for (const std::string& path : paths) {
        bytes.push_back(ReadWholeFile(path));
    }
    return bytes;
}

// Two runs must give byte-identical files, the two pictures must differ, and each file must begin
// with the JPEG start marker FF D8 FF.
TEST_F(BundledArtTest, ThePainterGivesTheSamePicturesForTheSameSeeds) {
    if (!PainterCanRun()) {
        GTEST_SKIP() << "python3 with numpy and Pillow is not installed";
    }
    const std::vector<std::string> first = PaintSmall(home.path() + "first");
    const std::vector<std::string> second = PaintSmall(home.path() + "second");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], first[1]) << "two seeds, two pictures";
    for (const std::string& jpeg : first) {
        EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
    }
}

}  // namespace
