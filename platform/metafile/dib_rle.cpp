// Run-length decoding: encoded runs, absolute runs, line ends, deltas and the bitmap's end.
#include "platform/metafile/dib_rle.h"

#include "platform/metafile/byte_cursor.h"

#include <algorithm>

namespace platform::metafile {
namespace {

// Escape codes follow a zero count byte. Any other second byte, 3 or more, starts an absolute run
// of that many pixels.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Tracks the position in run order. y_ counts rows from the bottom, so put writes scan line
// height-1-y_. x_ may pass the width, and pixels there are dropped.
class RunWriter {
  public:
    RunWriter(QImage& image, const std::vector<QRgb>& palette) : image_(image), palette_(palette) {}

    bool done() const { return y_ >= image_.height(); }
    int room() const { return std::max(0, image_.width() - x_); }
    void put(std::uint8_t index) {
        if (x_ < image_.width() && !done()) {
            reinterpret_cast<QRgb*>(image_.scanLine(image_.height() - 1 - y_))[x_] =
                palette_[index] | 0xFF000000u;
        }
        ++x_;
    }
    // Clamped at the width, so a large delta cannot move x_ beyond the row end.
    void skip(int columns) { x_ = std::min(x_ + columns, image_.width()); }
    void nextLine(int lines = 1) {
        x_ = 0;
        y_ += lines;
    }

  private:
    QImage& image_;
    const std::vector<QRgb>& palette_;
    int x_ = 0;
    int y_ = 0;
};

std::uint8_t nibble(std::uint8_t byte, int i) {
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

// An absolute run of `count` pixels, stored in whole 16-bit words.
void absoluteRun(ByteCursor& in, int count, bool fourBits, RunWriter& out) {
    // 4-bit runs pack two pixels per byte. For example, 5 pixels take 3 bytes, plus one pad byte
    // to reach a word boundary.
    const int bytes = fourBits ? (count + 1) / 2 : count;
    const auto data =
        in.take(static_cast<std::size_t>(std::min<std::size_t>(bytes, in.remaining())));
    // The pad byte is skipped only when present, so data that ends early does not fail the cursor.
    in.skip(bytes % 2 != 0 && in.remaining() > 0 ? 1 : 0);
    for (int i = 0; i < count && static_cast<std::size_t>(fourBits ? i / 2 : i) < data.size();
         ++i) {
        out.put(fourBits ? nibble(data[static_cast<std::size_t>(i / 2)], i)
                         : data[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

void decodeRunLengths(std::span<const std::uint8_t> bits, bool fourBits,
                      const std::vector<QRgb>& palette, QImage& image) {
    image.fill(Qt::transparent);
    RunWriter out(image, palette);
    ByteCursor in(bits);
    // Each command needs two bytes; a single trailing byte is ignored.
    while (in.remaining() >= 2 && !out.done()) {
        const std::uint8_t count = in.u8();
        const std::uint8_t value = in.u8();
        if (count > 0) {
            // Pixels past the row's end are dropped without walking them.
            const int drawn = std::min<int>(count, out.room());
            for (int i = 0; i < drawn; ++i) {
                // In 4-bit mode an encoded run alternates the high and low nibble of value. For
                // example, 0x12 with count 3 gives the indices 1, 2, 1.
                out.put(fourBits ? nibble(value, i) : value);
            }
            out.skip(count - drawn);
            continue;
        }
        switch (value) {
            case kEndOfLine:
                out.nextLine();
                break;
            case kEndOfBitmap:
                return;
            case kDelta: {
                const std::uint8_t right = in.u8();
                const std::uint8_t up = in.u8();
                if (up > 0) {
                    // A delta moves up rows but keeps the column. The column is saved first
                    // because nextLine resets x to 0.
                    const int column = image.width() - out.room();
                    out.nextLine(up);
                    out.skip(column);
                }
                out.skip(right);
                break;
            }
            default:
                absoluteRun(in, value, fourBits, out);
                break;
        }
    }
}

}  // namespace platform::metafile
