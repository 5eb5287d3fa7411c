// BMP encoding straight from the 32-bit scanlines, without an intermediate image.
#include "expo/bmp_file.h"

#include <cstdint>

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

}  // namespace

std::string EncodeBmp(const QImage& source) {
    const QImage image =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t stride = (width * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * height;
    std::string bytes(kFileHeaderSize + kInfoHeaderSize + imageSize, '\0');
    char* out = bytes.data();
    PutHeaders(out, width, height, imageSize);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        char* pixel = out;
        for (std::uint32_t x = 0; x < width; ++x) {
            *pixel++ = static_cast<char>(qBlue(row[x]));
            *pixel++ = static_cast<char>(qGreen(row[x]));
            *pixel++ = static_cast<char>(qRed(row[x]));
        }
        out += stride;
    }
    return bytes;
}
