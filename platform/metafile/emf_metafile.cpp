// The enhanced header and the record loop.
#include "platform/metafile/emf_metafile.h"

#include "platform/metafile/byte_cursor.h"
#include "platform/metafile/canvas.h"
#include "platform/metafile/emf_player.h"
#include "platform/metafile/emf_records.h"
#include "platform/metafile/limits.h"
#include "platform/metafile/picture_error.h"

#include <cmath>
#include <cstring>

namespace platform::metafile {
namespace {

constexpr std::size_t kMinimumSize = 101;
constexpr std::size_t kSignatureOffset = 40;
constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr std::size_t kHeaderFieldsSize = 88;
constexpr std::size_t kRecordHeaderSize = 8;

constexpr std::size_t kHeaderWithMicrometresSize = 108;
constexpr double kScreenPixelsPerMm = 96 / 25.4;

// The reference device's resolution from its size in pixels and in whole millimetres (and in
// micrometres, when given). A header without a sensible device is read as a 96 dpi screen. So is
// one whose sizes are that screen's, rounded: writers that draw at 96 dpi round the device's
// millimetres (LibreOffice writes a 272.5 x 372.5 pixel page as 273 x 373 pixels over 72 x 98 mm,
// 0.7% off), and the frame, converted with the rounded figures, would no longer meet the
// drawing's own edges: a strip of the target stayed uncovered.
double pixelsPerMillimetre(std::int64_t pixels, std::int64_t millimetres,
                           std::int64_t micrometres) {
    if (pixels <= 0 || millimetres <= 0) {
        return kScreenPixelsPerMm;
    }
    const double size = micrometres > 0 ? micrometres / 1000.0 : double(millimetres);
    const double sizeRounding = micrometres > 0 ? 0.0005 : 0.5;
    // Both figures are rounded: pixels to a half, the size to its unit's half.
    if (std::abs(double(pixels) - size * kScreenPixelsPerMm) <=
        0.5 + sizeRounding * kScreenPixelsPerMm) {
        return kScreenPixelsPerMm;
    }
    return double(pixels) / size;
}

[[noreturn]] void refuse() {
    throw PictureError("Metafile is not valid");
}

// Hundredths of a millimetre to pixels at 96 dpi.
std::int64_t pixelsOfFrame(std::int64_t hundredths) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(hundredths) * 96 / 2540));
}

}  // namespace

bool EmfMetafile::isEnhanced(std::span<const std::uint8_t> data) {
    if (data.size() < kMinimumSize) {
        return false;
    }
    ByteCursor cursor(data);
    const std::uint32_t type = cursor.u32();
    cursor.seek(kSignatureOffset);
    return type == emr::kHeader && cursor.u32() == kSignature;
}

EmfMetafile::EmfMetafile(std::span<const std::uint8_t> data) {
    ByteCursor in(data);
    in.u32();
    const std::uint32_t headerSize = in.u32();
    in.skip(16);  // bounds, in device units
    const std::int64_t left = in.i32();
    const std::int64_t top = in.i32();
    const std::int64_t right = in.i32();
    const std::int64_t bottom = in.i32();
    in.skip(4 + 4);  // signature, version
    const std::uint32_t bytes = in.u32();
    in.u32();  // record count
    handles_ = in.u16();
    in.skip(2 + 4 + 4 + 4);
    const std::int64_t devicePixelsX = in.i32();
    const std::int64_t devicePixelsY = in.i32();
    const std::int64_t deviceMmX = in.i32();
    const std::int64_t deviceMmY = in.i32();
    in.skip(4 + 4 + 4);  // pixel format, OpenGL
    // The same size in micrometres, in headers long enough to hold it.
    const bool hasMicrometres = headerSize >= kHeaderWithMicrometresSize;
    const std::int64_t deviceUmX = hasMicrometres ? in.i32() : 0;
    const std::int64_t deviceUmY = hasMicrometres ? in.i32() : 0;
    if (!in.ok() || headerSize < kHeaderFieldsSize || headerSize > data.size() ||
        headerSize % 4 != 0 || right < left || bottom < top) {
        refuse();
    }
    const std::int64_t width = pixelsOfFrame(right - left);
    const std::int64_t height = pixelsOfFrame(bottom - top);
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max()) {
        refuse();
    }
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    pixelsPerMmX_ = pixelsPerMillimetre(devicePixelsX, deviceMmX, deviceUmX);
    pixelsPerMmY_ = pixelsPerMillimetre(devicePixelsY, deviceMmY, deviceUmY);
    frameInDevice_ = QRectF(QPointF(left * pixelsPerMmX_ / 100, top * pixelsPerMmY_ / 100),
                            QPointF(right * pixelsPerMmX_ / 100, bottom * pixelsPerMmY_ / 100));
    // The header's own byte count may be smaller than the data handed in (trailing bytes of an
    // archive entry); it is never trusted to be larger.
    const std::size_t size = bytes >= headerSize && bytes < data.size() ? bytes : data.size();
    data_.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
}

PlayReport EmfMetafile::play(QPainter& painter, const QRectF& target) const {
    PlayReport report;
    if (frameInDevice_.width() <= 0 || frameInDevice_.height() <= 0 || target.isEmpty()) {
        return report;
    }
    Canvas::Setup setup;
    setup.deviceToTarget =
        QTransform::fromTranslate(-frameInDevice_.left(), -frameInDevice_.top()) *
        QTransform::fromScale(target.width() / frameInDevice_.width(),
                              target.height() / frameInDevice_.height()) *
        QTransform::fromTranslate(target.left(), target.top());
    setup.resolution = DeviceResolution{pixelsPerMmX_, pixelsPerMmY_};
    setup.objectSlots = handles_;
    setup.target = painter.transform().mapRect(target);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    {
        Canvas canvas(painter, setup);
        EmfPlayer player(canvas);
        report.stopped =
            forEachRecord([&](std::uint32_t type, std::span<const std::uint8_t> record) {
                ++report.records;
                if (!player.play(type, record)) {
                    const char* name = emr::recordName(type);
                    ++report.skipped[(name ? std::string(name) : "record " + std::to_string(type)) +
                                     ": " + player.failure()];
                }
                return canvas.stopReason() == nullptr;
            });
        if (canvas.stopReason() != nullptr) {
            report.stopped = canvas.stopReason();
            report.overBudget = std::strcmp(canvas.stopReason(), kWorkBudgetReason) == 0;
        }
    }
    painter.restore();
    return report;
}

std::string EmfMetafile::forEachRecord(const RecordVisitor& visit) const {
    const std::span<const std::uint8_t> data(data_);
    std::size_t offset = 0;
    for (std::size_t count = 0; count < kMaxRecords; ++count) {
        if (offset == data.size()) {
            return {};  // no end record: everything there is was drawn
        }
        if (data.size() - offset < kRecordHeaderSize) {
            return "a broken record frame at byte " + std::to_string(offset);
        }
        ByteCursor header(data.subspan(offset, kRecordHeaderSize));
        const std::uint32_t type = header.u32();
        const std::uint32_t size = header.u32();
        if (size < kRecordHeaderSize || size % 4 != 0 || size > data.size() - offset) {
            return "a broken record frame at byte " + std::to_string(offset);
        }
        if (type == emr::kEof) {
            return {};
        }
        if (count > 0 && !visit(type, data.subspan(offset, size))) {
            return "stopped by the player";
        }
        offset += size;
    }
    return "the record cap (" + std::to_string(kMaxRecords) + ") was reached";
}

}  // namespace platform::metafile
