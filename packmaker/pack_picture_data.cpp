// Storing or converting one picture for a pack entry.
#include "packmaker/pack_picture_data.h"

#include "platform/metafile/emf_metafile.h"
#include "platform/metafile/picture_error.h"
#include "platform/pictures/picture_file.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace packmaker {
namespace {

constexpr std::uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};
constexpr std::uint8_t kPlaceableKey[] = {0xD7, 0xCD, 0xC6, 0x9A};
// Where transparency is flattened: grey that neither a dark nor a light exposition makes stand out.
constexpr QRgb kNeutralGrey = qRgb(128, 128, 128);
// Qt refuses to allocate more than this for one decoded image (its default is smaller than some
// pictures a pack may hold before they are scaled down).
constexpr int kReaderAllocationMegabytes = 1024;
// Decoding only to check: the smallest scale the JPEG decoder offers.
const QSize kCheckSize(1, 1);

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> data, const std::uint8_t (&prefix)[N]) {
    return data.size() >= N && std::memcmp(data.data(), prefix, N) == 0;
}

QByteArray AsByteArray(std::span<const std::uint8_t> data) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                   static_cast<qsizetype>(data.size()));
}

// The largest size of the picture's proportions within kMaxPicturePixels.
QSize WithinPixelLimit(QSize size) {
    const double pixels = static_cast<double>(size.width()) * size.height();
    if (pixels <= static_cast<double>(kMaxPicturePixels)) {
        return size;
    }
    const double scale = std::sqrt(static_cast<double>(kMaxPicturePixels) / pixels);
    return QSize(std::max(1, static_cast<int>(size.width() * scale)),
                 std::max(1, static_cast<int>(size.height() * scale)));
}

// An sRGB image without transparency, in a format the JPEG writer takes.
QImage Flattened(QImage image) {
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb &&
        image.format() != QImage::Format_Grayscale8 &&
        image.format() != QImage::Format_Grayscale16) {
        image.convertToColorSpace(QColorSpace::SRgb);
    }
    if (image.format() == QImage::Format_Grayscale8) {
        image.setColorSpace(QColorSpace());
        return image;
    }
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(kNeutralGrey);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// The JPEG of an image; empty with `problem` set when it cannot be written.
std::string JpegOf(const QImage& image, std::string& problem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        problem = "cannot be written as JPEG: " + writer.errorString().toStdString();
        return {};
    }
    return bytes.toStdString();
}

// Decodes with Qt's readers, upright and within the pixel limit.
QImage ReadImage(std::span<const std::uint8_t> data, std::string& problem) {
    QByteArray bytes = AsByteArray(data);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kReaderAllocationMegabytes);
    const QSize size = reader.size();
    if (size.isValid() && WithinPixelLimit(size) != size) {
        reader.setScaledSize(WithinPixelLimit(size));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        problem = "cannot be decoded: " + reader.errorString().toStdString();
    }
    return image;
}

EntryData Converted(QImage image) {
    EntryData entry;
    if (image.isNull()) {
        return entry;
    }
    const QSize target = WithinPixelLimit(image.size());
    if (target != image.size()) {
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    entry.bytes = JpegOf(Flattened(std::move(image)), entry.problem);
    entry.extension = ".jpg";
    return entry;
}

// The stored data checked by the decoders the program shows pack pictures with.
EntryData Checked(EntryData entry) {
    try {
        platform::PictureFromBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(entry.bytes.data()),
                      entry.bytes.size()),
            kCheckSize);
    } catch (const platform::PictureError& error) {
        return {{}, {}, std::string("Tintwall cannot show it: ") + error.what()};
    }
    return entry;
}

}  // namespace

PictureKind KindOfPicture(std::span<const std::uint8_t> data) {
    if (StartsWith(data, kJpegStart)) {
        return {".jpg", false, {}};
    }
    if (platform::metafile::EmfMetafile::isEnhanced(data)) {
        return {".emf", false, {}};
    }
    if (StartsWith(data, kPlaceableKey)) {
        return {".wmf", false, {}};
    }
    QByteArray bytes = AsByteArray(data);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format.isEmpty()) {
        return {{}, false, "not a picture format Tintwall can read or convert"};
    }
    return {".jpg", true, {}};
}

EntryData MakeEntryData(std::string data) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.data()),
                                              data.size());
    const PictureKind kind = KindOfPicture(bytes);
    if (!kind.problem.empty()) {
        return {{}, {}, kind.problem};
    }
    std::string problem;
    if (kind.converted) {
        EntryData entry = Converted(ReadImage(bytes, problem));
        if (entry.bytes.empty()) {
            return {{}, {}, problem.empty() ? entry.problem : problem};
        }
        return Checked(std::move(entry));
    }
    if (kind.extension != ".jpg") {
        return Checked({std::move(data), kind.extension, {}});
    }
    platform::Picture picture;
    try {
        picture = platform::PictureFromBytes(bytes, kCheckSize);
    } catch (const platform::PictureError& error) {
        return {{}, {}, std::string("Tintwall cannot show it: ") + error.what()};
    }
    const QSize size(picture.width(), picture.height());
    if (WithinPixelLimit(size) == size) {
        return {std::move(data), ".jpg", {}};
    }
    try {
        // Decoded at the smallest of the decoder's scales that still covers the target, upright.
        return Checked(
            Converted(platform::PictureFromBytes(bytes, WithinPixelLimit(size)).raster()));
    } catch (const platform::PictureError& error) {
        return {{}, {}, std::string("cannot be scaled down: ") + error.what()};
    }
}

}  // namespace packmaker
