// The exposition file: BMP layout, read back pixel for pixel, replacement and failures.
#include "expo_test_support.h"

#include "expo/bmp_file.h"
#include "platform/system/folders.h"
#include "platform/system/random.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include <sys/resource.h>

namespace {

// Each test gets a fresh TempHome member. It is built before SetUp runs and kept until the test
// ends, and written paths are compared with its dataHome().
class OutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureGuiApplication();
        // A fixed seed makes any choice drawn from platform's random source repeat on every run,
        // so the composed bitmaps are the same each time.
        platform::SeedRandom(5);
    }
    TempHome home_;
};

// Reads a little-endian 32-bit value: bytes go from offset + 3 down to offset, each shifted in
// below the last, so 36 00 00 00 gives 54. Needs four bytes at offset.
std::uint32_t Read32(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + static_cast<std::size_t>(i)]);
    }
    return value;
}

TEST(BmpFile, LayoutAndPixelsOfOddWidths) {
    // Widths 1, 3 and 5 give rows of 3, 9 and 15 bytes that need padding to 4, 12 and 16; width 4
    // gives 12 bytes and needs none.
    for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(5, 3), QSize(4, 4)}) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                image.setPixel(x, y, qRgb(x * 40, y * 70, 200 - x - y));
            }
        }
        const std::string bytes = EncodeBmp(image);
        // Row length in bytes rounded up to a multiple of four: width 5 gives 15 + 3 = 18, masked
        // down to 16.
        const std::uint32_t stride = (static_cast<std::uint32_t>(size.width()) * 3 + 3) & ~3u;
        ASSERT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Read32(bytes, 2), bytes.size());
        // Pixel data starts after the 14-byte file header and the 40-byte info header checked
        // next; offset 28 holds the bits per pixel.
        EXPECT_EQ(Read32(bytes, 10), 54u);
        EXPECT_EQ(Read32(bytes, 14), 40u);
        EXPECT_EQ(bytes[28], 24);
        // No palette and no trailing bytes, so a 5x3 image is 54 + 16 * 3 = 102 bytes.
        EXPECT_EQ(bytes.size(), 54 + stride * static_cast<std::uint32_t>(size.height()));
        // Bottom row first, blue-green-red.
        const std::size_t last = 54 + stride * static_cast<std::size_t>(size.height() - 1);
        const QRgb topLeft = image.pixel(0, 0);
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[last]), qBlue(topLeft));
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[last + 2]), qRed(topLeft));
        // Qt's own BMP reader decodes the bytes; converting to RGB32 makes the == compare two
        // images of the same format.
        const QImage back = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                             static_cast<int>(bytes.size()), "BMP")
                                .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(back, image) << size.width() << "x" << size.height();
    }
}

TEST_F(OutputTest, WrittenFileReadsBackPixelForPixel) {
    // The 257-pixel width needs 771 bytes a row, padded to 772, so the written file also exercises
    // row padding.
    const platform::Picture picture = SolidPicture(60, 45, QColor(200, 120, 40));
    std::vector<std::int32_t> reports;
    TExpo expo(
        &picture, nullptr,
        [](void* context, std::int32_t value) {
            static_cast<std::vector<std::int32_t>*>(context)->push_back(value);
        },
        &reports, Settings(0, 1), MakeScreen(257, 130));
    expo.Compose();
    const std::string path = expo.WriteWallpaperFile();
    EXPECT_EQ(path, home_.dataHome() + "Quillmar/Tintwall/tintwall.bmp");
    EXPECT_EQ(reports.back(), 100);
    QImage back(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), expo.bitmap());
}

// Order is whatever directory_iterator yields, which does not matter because the checks compare
// against a single name. Throws if the folder is missing.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST_F(OutputTest, TwoRefreshesLeaveOneFileWithTheSecond) {
    std::string second;
    for (int run = 0; run < 2; ++run) {
        // Heights 48 and 49 give bitmaps of different sizes, so the file's content shows which run
        // wrote it.
        TExpo expo(nullptr, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(64, 48 + run));
        expo.Compose();
        expo.WriteWallpaperFile();
        second = EncodeBmp(expo.bitmap());
    }
    // Only one name may remain, so the second write leaves no extra file beside the first.
    EXPECT_EQ(FolderEntries(DataFolder()), std::vector<std::string>{"tintwall.bmp"});
    EXPECT_EQ(ReadWholeFile(DataFolder() + "tintwall.bmp"), second);
}

// Keeps every file write of this process below a size limit for its lifetime.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored before the limit drops, so a write past the limit fails with an error
    // instead of ending the process. Only the soft limit changes; the hard one stays.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limits and then the earlier handler, undoing the constructor in reverse
    // order.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    // The whole limit pair read at construction, hard limit included, so the destructor can put it
    // back unchanged.
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(OutputTest, FailedWriteRaisesAndKeepsTheOldFile) {
    TExpo first(nullptr, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(20, 10));
    first.Compose();
    const std::string path = first.WriteWallpaperFile();
    const std::string old = ReadWholeFile(path);
    // 20x10 writes 54 + 60 * 10 = 654 bytes, below the 1000-byte limit; 200x100 needs 54 + 600 *
    // 100 = 60054 bytes, so only this second write fails.
    TExpo second(nullptr, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(200, 100));
    second.Compose();
    {
        // A full disk, as far as this process can tell (works whatever the user's rights).
        const FileSizeLimit limit(1000);
        // If another exception type escapes, the FileSizeLimit destructor still runs during
        // unwinding and googletest reports the test as failed.
        try {
            second.WriteWallpaperFile();
            ADD_FAILURE() << "no error raised";
        } catch (const FileCreateError& error) {
            // The message names the final file path.
            EXPECT_EQ(std::string(error.what()), "Cannot create file " + path);
        }
    }
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(FolderEntries(DataFolder()), std::vector<std::string>{"tintwall.bmp"});
}

TEST_F(OutputTest, DataFolderThatCannotBeMadeRaises) {
    // A plain file where the data folder's parent should be.
    WriteWholeFile(home_.path() + "blocked", "x");
    // No folder can be made beneath a regular file, so the data folder cannot come to exist.
    home_.setEnv("XDG_DATA_HOME", home_.path() + "blocked");
    TExpo expo(nullptr, nullptr, nullptr, nullptr, Settings(0, 1), MakeScreen(20, 10));
    expo.Compose();
    EXPECT_THROW(expo.WriteWallpaperFile(), FileCreateError);
    // The blocking file keeps its content, so the failed attempt did not write over it.
    EXPECT_EQ(ReadWholeFile(home_.path() + "blocked"), "x");
}

}  // namespace
