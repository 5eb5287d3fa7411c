// BMP encoding straight from the 32-bit scanlines, without an intermediate image.
#include "expo/bmp_file.h"

#include "platform/pictures/parallel_rows.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 96 dpi expressed in pixels per metre, the resolution a screen bitmap claims.
constexpr std::uint32_t kPixelsPerMetre = 3780;

void Put16(char*& out, std::uint16_t value) {
    *out++ = static_cast<char>(value & 0xFF);
    *out++ = static_cast<char>(value >> 8);
}

void Put32(char*& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        *out++ = static_cast<char>(value >> shift & 0xFF);
    }
}

void PutHeaders(char*& out, std::uint32_t width, std::uint32_t height, std::uint32_t imageSize) {
    *out++ = 'B';
    *out++ = 'M';
    Put32(out, kFileHeaderSize + kInfoHeaderSize + imageSize);
    Put32(out, 0);  // two reserved words
    Put32(out, kFileHeaderSize + kInfoHeaderSize);
    Put32(out, kInfoHeaderSize);
    Put32(out, width);
    Put32(out, height);  // positive: rows run from the bottom up
    Put16(out, 1);       // planes
    Put16(out, 24);      // bits per pixel
    Put32(out, 0);       // uncompressed
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // important colours
}

// Rows are converted into a buffer of about this size (on every core) and handed on, so the file
// never needs a second copy of the whole picture in memory.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

QImage RgbImage(const QImage& source) {
    return source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
               ? source
               : source.convertToFormat(QImage::Format_RGB32);
}

void PutRow(const QRgb* row, std::uint32_t width, char* out) {
    for (std::uint32_t x = 0; x < width; ++x) {
        *out++ = static_cast<char>(qBlue(row[x]));
        *out++ = static_cast<char>(qGreen(row[x]));
        *out++ = static_cast<char>(qRed(row[x]));
    }
}

}  // namespace

bool WriteBmp(const QImage& source, const platform::ByteSink& put) {
    const QImage image = RgbImage(source);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t stride = (width * 3 + 3) & ~3u;
    char headers[kFileHeaderSize + kInfoHeaderSize];
    char* out = headers;
    PutHeaders(out, width, height, stride * height);
    if (!put(std::string_view(headers, sizeof headers))) {
        return false;
    }
    const std::size_t rowsPerPiece = std::max<std::size_t>(1, kPieceBytes / std::max(stride, 1u));
    // Padding bytes stay zero: every row writes only its pixels.
    std::string piece(std::min<std::size_t>(rowsPerPiece, height) * stride, '\0');
    for (int y = image.height() - 1; y >= 0;) {
        const int rows = static_cast<int>(std::min<std::size_t>(rowsPerPiece, y + 1));
        const int bottom = y;
        platform::ForEachRowBand(0, rows, [&](int first, int last) {
            for (int row = first; row < last; ++row) {
                PutRow(reinterpret_cast<const QRgb*>(image.constScanLine(bottom - row)), width,
                       piece.data() + static_cast<std::size_t>(row) * stride);
            }
        });
        y -= rows;
        if (!put(std::string_view(piece.data(), static_cast<std::size_t>(rows) * stride))) {
            return false;
        }
    }
    return true;
}

std::string EncodeBmp(const QImage& image) {
    std::string bytes;
    WriteBmp(image, [&bytes](std::string_view piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}
