// `tintwallctl pack make`: a folder of pictures in several formats, with and without metadata and
// with names in several scripts, made into a pack that the pack library reads as intended.
#include "app/foundation/product.h"
#include "child_process.h"
#include "noise_picture.h"
#include "packs/pack.h"
#include "platform/pictures/picture.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"
#include "tool_run.h"

#include <exiv2/exiv2.hpp>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Puts the tool path given at build time as TINTWALLCTL in front of the arguments and runs it
// through RunTool, whose ToolRun carries the status, out and err used by the tests.
ToolRun Tintwallctl(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), TINTWALLCTL);
    return RunTool(arguments);
}

// A small picture: left half transparent where the format allows, right half red.
QImage HalfRed() {
    // 64×48, with the red area covering x = 32 to 63 over the full height. Transparent fill first,
    // so the left half keeps alpha 0 in formats that store it.
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(32, 0, 32, 48, Qt::red);
    return image;
}

// JPEG and BMP get an opaque RGB32 copy first, because neither is written with the alpha channel
// here.
void WritePicture(const std::string& path, const char* format, QImage image) {
    if (std::string(format) == "jpeg" || std::string(format) == "bmp") {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    QImageWriter writer(QString::fromStdString(path), format);
    // An ASSERT in a void helper only leaves this helper, so the calling test goes on after a
    // failed write.
    ASSERT_TRUE(writer.write(image)) << path << ": " << writer.errorString().toStdString();
}

// Metadata written into a picture file by Exiv2, key by key ("Exif.Image.Artist" and so on).
void WriteMetadata(const std::string& path, const std::map<std::string, std::string>& values) {
    // The file must already exist. readMetadata comes before the edits so that writeMetadata
    // writes the file's existing metadata back together with the new keys.
    auto image = Exiv2::ImageFactory::open(path);
    image->readMetadata();
    // Keys are routed by prefix: "Exif." and "Iptc." keys go to their own containers, and every
    // other key is taken as XMP.
    for (const auto& [key, value] : values) {
        if (key.starts_with("Exif.")) {
            image->exifData()[key] = value;
        } else if (key.starts_with("Iptc.")) {
            image->iptcData()[key] = value;
        } else {
            image->xmpData()[key] = value;
        }
    }
    image->writeMetadata();
}

// One file of the source folder. Entries with metadata are written by Qt first and then tagged,
// and the ones without a format are made by hand in MakeSources.
struct SourcePicture {
    const char* fileName;
    const char* format;  // Qt's writer; nullptr: copied from tests/data
    std::map<std::string, std::string> metadata;
};

// Name order of the folder: the pack's order.
const SourcePicture kSources[] = {
    {"09 - 1890 - Wheatfield.jpg", "jpeg", {}},
    {"1889 - The Starry Night - V. van Gogh.webp", "webp", {}},
    {"1984.gif", nullptr, {}},
    {"broken.png", nullptr, {}},
    {"Camera.jpg", "jpeg", {{"Exif.Image.ImageDescription", "OLYMPUS DIGITAL CAMERA"}}},
    {"Drawing: A|B.emf", nullptr, {}},
    {"iptc.tif",
     "tiff",
     {{"Iptc.Application2.ObjectName", "Le Déjeuner"}, {"Iptc.Application2.Byline", "É. Manet"}}},
    {"notes.txt", nullptr, {}},
    {"olive.jpg",
     "jpeg",
     {{"Exif.Image.ImageDescription", "Olive Trees"},
      {"Exif.Image.Artist", "A. Painter"},
      {"Exif.Photo.DateTimeOriginal", "1889:06:01 10:00:00"}}},
    {"sunflowers.png",
     "png",
     {{"Xmp.dc.title", "Sunflowers"},
      {"Xmp.dc.creator", "V. Gogh"},
      {"Xmp.photoshop.DateCreated", "1888-08"},
      {"Exif.Image.ImageDescription", "not this one"}}},
    {"Ελληνικά - Σχέδιο.bmp", "bmp", {}},
    {"富士山.tiff", "tiff", {}},
};

// The expected captions show the precedence. The XMP title beats the Exif description for the PNG.
// A camera's stock description is not taken as a title, so "Camera" comes from the file name. The
// leading "09" of the wheat field file is not kept as part of its caption, "1984" is quoted, and "
// - " in the Greek file name splits title from author.
struct ExpectedPicture {
    std::int32_t year;
    const char* title;
    const char* author;
    const char* extension;
};

// The pictures read back, numbered 1, 2, ... in this order: "broken.png" fails while written,
// "notes.txt", the FIFO and the link out of the folder are skipped before.
const ExpectedPicture kExpected[] = {
    {1890, "Wheatfield", "", ".jpg"},
    {1889, "The Starry Night", "V. van Gogh", ".jpg"},
    {0, "“1984”", "", ".jpg"},
    {0, "Camera", "", ".jpg"},
    {0, "Drawing∶ A¦B", "", ".emf"},
    {0, "Le Déjeuner", "É. Manet", ".jpg"},
    {1889, "Olive Trees", "A. Painter", ".jpg"},
    {1888, "Sunflowers", "V. Gogh", ".jpg"},
    {0, "Ελληνικά", "Σχέδιο", ".jpg"},
    {0, "富士山", "", ".jpg"},
};

// SetUp points the settings at a file inside the temporary home and creates the pictures folder.
// packFolder is where a make without --out installs its pack.
class PackMakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Product.Fill();
        // The settings file is redirected into the temporary home, so the run never reads or
        // writes a settings file outside it.
        platform::UseProcessSettingsFile(home.configHome() + "Quillmar/Tintwall.reg");
        fs::create_directories(pictures);
    }

    // Writes the Qt-made pictures with their metadata, then adds by hand what Qt cannot make,
    // along with files the tool has to skip: a text file, a FIFO and a link that points out of the
    // folder.
    void MakeSources() {
        for (const SourcePicture& source : kSources) {
            const std::string path = pictures + source.fileName;
            if (source.format != nullptr) {
                WritePicture(path, source.format, HalfRed());
            }
            if (!source.metadata.empty()) {
                WriteMetadata(path, source.metadata);
            }
        }
        // Qt writes no GIF: one red pixel, by hand.
        WriteWholeFile(pictures + "1984.gif",
                       std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                                   35));
        // A PNG whose data break off after the header: it fails only when decoded.
        WriteWholeFile(pictures + "broken.png",
                       std::string("\x89PNG\r\n\x1a\n", 8) + std::string(20, '\x07'));
        // The colon and the bar stay in the file name, so the mended caption "Drawing∶ A¦B" shows
        // that these characters are replaced.
        fs::copy_file(TestDataPath("metafile/shapes.emf"), pictures + "Drawing: A|B.emf");
        WriteWholeFile(pictures + "notes.txt", "not a picture\n");
        // A FIFO named like a JPEG. Opening a FIFO for reading waits for a writer, so the tool has
        // to tell it apart by file type.
        ASSERT_EQ(::mkfifo((pictures + "pipe.jpg").c_str(), 0600), 0);
        WritePicture(home.path() + "elsewhere.jpg", "jpeg", HalfRed());
        // The link target is a real JPEG outside the pictures folder. The link is expected to be
        // skipped because of where it points, not because of its content.
        fs::create_symlink(home.path() + "elsewhere.jpg", pictures + "outside.jpg");
    }

    // home is declared before pictures and packFolder because members are initialised in
    // declaration order and both paths are built from it.
    TempHome home;
    const std::string pictures = home.path() + "pictures/";
    const std::string packFolder = home.dataHome() + "Quillmar/Tintwall/Packs/";
};

TEST_F(PackMakeTest, EveryPictureReadsBackWithItsCaptionAndDecodes) {
    MakeSources();
    const std::string out = home.path() + "made.zip";
    const ToolRun run = Tintwallctl({"pack", "make", "--out", out, pictures});
    // Status 0 even though four files are skipped. Each skipped file gets its own reason on
    // stderr.
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* skipped :
         {"broken.png: cannot be decoded", "notes.txt: not a picture",
          "pipe.jpg: not a regular file", "outside.jpg: a link to outside the folder"}) {
        EXPECT_NE(run.err.find(skipped), std::string::npos) << skipped << " in " << run.err;
    }
    // --out writes only the named archive, and nothing is installed into the pack folder.
    EXPECT_FALSE(fs::exists(packFolder)) << "--out alone installs nothing";

    PackReading reading;
    const TPack pack(out, &reading);
    ASSERT_EQ(reading.verdict, PackVerdict::Pack);
    // With no --name, the pack takes the folder's last component. The author stays empty because
    // the pictures share no artist.
    EXPECT_EQ(pack.Name, "pictures");
    EXPECT_EQ(pack.Author, "");
    // 12 source entries minus notes.txt and broken.png leave 10. The FIFO and the link are not in
    // kSources.
    ASSERT_EQ(pack.Pictures.size(), std::size(kExpected));
    for (std::size_t i = 0; i < pack.Pictures.size(); ++i) {
        const TPic& picture = pack.Pictures[i];
        const ExpectedPicture& expected = kExpected[i];
        SCOPED_TRACE(picture.EntryName);
        EXPECT_EQ(picture.Number, static_cast<int>(i + 1));
        EXPECT_EQ(picture.Year, expected.year);
        EXPECT_EQ(picture.Title, expected.title);
        EXPECT_EQ(picture.Author, expected.author);
        // Every raster source, whether WebP, GIF, PNG, BMP or TIFF, is stored as ".jpg", while the
        // metafile keeps ".emf".
        EXPECT_TRUE(picture.EntryName.ends_with(expected.extension));
        platform::Picture loaded;
        EXPECT_EQ(pack.LoadPicture(static_cast<int>(i), loaded), 0);
        EXPECT_FALSE(loaded.isEmpty());
    }
    // The PNG's transparent half is flattened on neutral grey, its red half stays red.
    platform::Picture sunflowers;
    // Index 7 is the eighth picture read back: sunflowers.png, after the broken PNG and the text
    // file have dropped out.
    ASSERT_EQ(pack.LoadPicture(7, sunflowers), 0);
    const QImage raster = sunflowers.raster().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(raster.size(), QSize(64, 48));
    // The left half was transparent, so it must come out grey at about 128, within 4 to allow for
    // JPEG loss.
    EXPECT_NEAR(qRed(raster.pixel(8, 24)), 128, 4);
    EXPECT_NEAR(qGreen(raster.pixel(8, 24)), 128, 4);
    EXPECT_GT(qRed(raster.pixel(56, 24)), 230);
    EXPECT_LT(qGreen(raster.pixel(56, 24)), 30);
}

// A dry run prints the entry name and caption it would use and creates no pack folder. A later
// install refuses to overwrite an existing pack without --replace.
TEST_F(PackMakeTest, DryRunWritesNothingAndTheInstallNeverReplacesUnasked) {
    WritePicture(pictures + "olive.jpg", "jpeg", HalfRed());
    WriteMetadata(pictures + "olive.jpg", {{"Exif.Image.ImageDescription", "Olive Trees"},
                                           {"Exif.Image.Artist", "A. Painter"},
                                           {"Exif.Photo.DateTimeOriginal", "1889:06:01 10:00"}});
    // The date here has no seconds, yet the year 1889 is still read from it.
    const ToolRun dry = Tintwallctl({"pack", "make", "--dry-run", "--name", "Mine", pictures});
    ASSERT_EQ(dry.status, 0) << dry.err;
    EXPECT_NE(dry.out.find("01 - 1889 - Olive Trees - A. Painter.jpg"), std::string::npos)
        << dry.out;
    EXPECT_NE(dry.out.find("caption Olive Trees (1889, A. Painter)"), std::string::npos);
    EXPECT_FALSE(fs::exists(packFolder));

    const std::vector<std::string> make = {"pack",   "make", "--name", "Mine",
                                           "--icon", "4",    pictures};
    // With no --out, the pack is installed into packFolder as "<name>.zip".
    ASSERT_EQ(Tintwallctl(make).status, 0);
    const std::string installed = packFolder + "Mine.zip";
    const TPack pack(installed);
    EXPECT_EQ(pack.Name, "Mine");
    EXPECT_EQ(pack.Icon, 4);
    EXPECT_EQ(pack.Author, "A. Painter") << "the artist all pictures share";
    // The first install into a pack folder that did not exist also places a sampler pack there.
    EXPECT_TRUE(FileExists(packFolder + "Tintwall Sampler.zip")) << "a new pack folder is seeded";

    const std::string before = ReadWholeFile(installed);
    WritePicture(pictures + "second.png", "png", HalfRed());
    const ToolRun again = Tintwallctl(make);
    // Without --replace the second make fails with status 1, says the pack exists, and leaves the
    // installed bytes untouched.
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("exists"), std::string::npos) << again.err;
    EXPECT_EQ(ReadWholeFile(installed), before);

    std::vector<std::string> replace = make;
    // "--replace" goes after "pack" and "make", ahead of the other options.
    replace.insert(replace.begin() + 2, "--replace");
    ASSERT_EQ(Tintwallctl(replace).status, 0);
    // The replaced pack holds both olive.jpg and second.png.
    EXPECT_EQ(TPack(installed).Pictures.size(), 2u);
    // Only .zip files may remain, so no temporary file is left beside the installed pack.
    for (const auto& item : fs::directory_iterator(packFolder)) {
        EXPECT_TRUE(item.path().extension() == ".zip") << "left behind: " << item.path();
    }
}

// 200 pictures force three-digit numbers. Name order reads "p10" as 10, so index 9 is p10 and not
// p100.
TEST_F(PackMakeTest, TwoHundredPicturesKeepTheFolderOrder) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int i = 1; i <= 200; ++i) {
        WritePicture(pictures + "p" + std::to_string(i) + ".jpg", "jpeg", image);
    }
    const std::string out = home.path() + "many.zip";
    ASSERT_EQ(Tintwallctl({"pack", "make", "--out", out, pictures}).status, 0);
    const TPack pack(out);
    ASSERT_EQ(pack.Pictures.size(), 200u);
    EXPECT_EQ(pack.Pictures[0].EntryName, "001 - p1.jpg");
    EXPECT_EQ(pack.Pictures[9].EntryName, "010 - p10.jpg");
    EXPECT_EQ(pack.Pictures[199].EntryName, "200 - p200.jpg");
}

// A make killed halfway (kill -9) leaves neither a pack nor a temporary file where the pack was
// to go.
TEST_F(PackMakeTest, AMakeKilledHalfwayLeavesNothing) {
    // Noise converts slowly enough for the kill to land while the pictures are made.
    const QImage noise = NoisePicture(2000, 1500, 3);
    // One slow picture is written once and copied 15 times, which gives 16 pictures for the make
    // to convert.
    WritePicture(pictures + "p1.png", "png", noise);
    for (int i = 2; i <= 16; ++i) {
        fs::copy_file(pictures + "p1.png", pictures + "p" + std::to_string(i) + ".png");
    }
    const std::string out = home.path() + "out/";
    fs::create_directories(out);
    ChildProcess make({TINTWALLCTL, "pack", "make", "--out", out + "killed.zip", pictures});
    // The kill has to land while the child is still working, so the test waits 500 ms and then
    // requires the child to still be running.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(make.running()) << "the make ended before it could be killed";
    ASSERT_EQ(::kill(make.pid(), SIGKILL), 0);
    ASSERT_TRUE(WaitUntil([&] { return !make.running(); }));
    // The output folder was empty before the make, so an empty folder now shows that neither
    // killed.zip nor a temporary file was left there.
    EXPECT_TRUE(fs::is_empty(out));
}

TEST_F(PackMakeTest, NothingUsableMakesNoPack) {
    WriteWholeFile(pictures + "notes.txt", "text\n");
    const std::string out = home.path() + "none.zip";
    const ToolRun run = Tintwallctl({"pack", "make", "--out", out, pictures});
    // A folder with nothing usable ends with status 1 and the message "no pictures", and no file
    // is written.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no pictures"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
    // An icon of 12 is refused with status 2, apart from the status 1 of a make that runs and
    // fails.
    EXPECT_EQ(Tintwallctl({"pack", "make", "--icon", "12", pictures}).status, 2);
}

}  // namespace
