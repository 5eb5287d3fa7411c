// The placeable header with its checksum, the metafile header, and the record loop.
#include "platform/metafile/wmf_metafile.h"

#include "platform/metafile/byte_cursor.h"
#include "platform/metafile/canvas.h"
#include "platform/metafile/limits.h"
#include "platform/metafile/picture_error.h"
#include "platform/metafile/wmf_player.h"
#include "platform/metafile/wmf_records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::metafile {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kChecksumWords = 10;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::size_t kRecordHeaderSize = 6;
// Records start after the 22-byte placeable header and the 9-word metafile header, at byte 40 of
// the file.
constexpr std::size_t kFirstRecordOffset = kPlaceableSize + std::size_t{kHeaderWords} * 2;

[[noreturn]] void refuse() {
    throw PictureError("Metafile is not valid");
}

bool hasValidChecksum(std::span<const std::uint8_t> data) {
    ByteCursor words(data);
    std::uint16_t sum = 0;
    // The checksum is the XOR of the first ten 16-bit words of the placeable header, compared with
    // the eleventh word.
    for (std::size_t i = 0; i < kChecksumWords; ++i) {
        sum ^= words.u16();
    }
    return words.u16() == sum;
}

}  // namespace

WmfMetafile::WmfMetafile(std::span<const std::uint8_t> data) {
    ByteCursor in(data);
    const std::uint32_t key = in.u32();
    in.u16();  // handle, zero on disk
    const std::int16_t left = in.i16();
    const std::int16_t top = in.i16();
    const std::int16_t right = in.i16();
    const std::int16_t bottom = in.i16();
    const std::uint16_t inch = in.u16();
    in.skip(4 + 2);  // reserved, checksum
    const std::uint16_t type = in.u16();
    const std::uint16_t headerWords = in.u16();
    in.skip(2 + 4);  // version, size
    objects_ = in.u16();
    const std::size_t first = kFirstRecordOffset;
    // Each failed check throws PictureError. Reads past the end show only in in.ok(), which is
    // tested first.
    if (!in.ok() || data.size() < first || key != kPlaceableKey || !hasValidChecksum(data) ||
        inch == 0 || (type != 1 && type != 2) || headerWords != kHeaderWords) {
        refuse();
    }
    // Writers use 1440, 1200 or 2540 units per inch; the size is taken at 96 dpi.
    width_ = static_cast<int>(std::abs(int{right} - int{left}) * 96 / inch);
    // The extents are computed in int so that the difference of two 16-bit values cannot wrap. For
    // example, bottom 1440 and top 0 at 1440 units per inch give 96 pixels.
    height_ = static_cast<int>(std::abs(int{bottom} - int{top}) * 96 / inch);
    bounds_ = QRectF(QPointF(left, top), QPointF(right, bottom));
    records_.assign(data.begin() + static_cast<std::ptrdiff_t>(first), data.end());
}

PlayReport WmfMetafile::play(QPainter& painter, const QRectF& target) const {
    PlayReport report;
    // An empty frame or an empty target draws nothing and returns an empty report.
    if (bounds_.width() == 0 || bounds_.height() == 0 || target.isEmpty()) {
        return report;
    }
    // The device is the target itself: the window, starting as the bounding box, is mapped
    // onto it through the viewport.
    Canvas::Setup setup;
    setup.objectSlots = objects_;
    // The canvas is given the target in device coordinates, after the painter's own transform.
    setup.target = painter.transform().mapRect(target);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    {
        // The canvas lives in its own scope, so it ends before painter.restore() brings back the
        // saved clip and transform.
        Canvas canvas(painter, setup);
        DcState& state = canvas.state();
        state.mapMode = kMapAnisotropic;
        state.windowOrg = bounds_.topLeft();
        state.windowExt = bounds_.size();
        state.viewportOrg = target.topLeft();
        state.viewportExt = target.size();
        // Records play only when mappingChanged() returns true for this window and viewport.
        // Otherwise the report stays empty.
        if (canvas.mappingChanged()) {
            WmfPlayer player(canvas);
            report.stopped = playRecords(player, canvas, report);
        }
    }
    painter.restore();
    return report;
}

std::string WmfMetafile::playRecords(WmfPlayer& player, const Canvas& canvas,
                                     PlayReport& report) const {
    const std::span<const std::uint8_t> data(records_);
    std::size_t offset = 0;
    for (std::size_t count = 0; count < kMaxRecords; ++count) {
        if (offset == data.size()) {
            return {};  // no end record: everything there is was drawn
        }
        // The header view is cut to what remains, so a tail shorter than six bytes makes
        // header.ok() false instead of reading past the end.
        ByteCursor header(data.subspan(offset, std::min(kRecordHeaderSize, data.size() - offset)));
        const std::uint32_t words = header.u32();
        const std::uint16_t function = header.u16();
        // An end record ends play whatever size it claims.
        if (header.ok() && function == wmr::kEof) {
            return {};
        }
        // A record must hold its own three-word header and fit in what remains: with 7 bytes left,
        // it can have at most 3 words. Reported offsets add 40 so that they count from the start
        // of the file.
        if (!header.ok() || words < kRecordHeaderSize / 2 || words > (data.size() - offset) / 2) {
            return "a broken record frame at byte " + std::to_string(kFirstRecordOffset + offset);
        }
        const std::size_t size = std::size_t{words} * 2;
        ByteCursor params(data.subspan(offset, size));
        params.skip(kRecordHeaderSize);
        ++report.records;
        // A failed record is tallied under its name, or its hex function number, together with the
        // player's failure text, and play goes on.
        if (!player.play(function, params, words)) {
            const char* name = wmr::recordName(function);
            char number[16];
            std::snprintf(number, sizeof number, "0x%04X", function);
            ++report.skipped[(name ? std::string(name) : "function " + std::string(number)) + ": " +
                             player.failure()];
        }
        // The canvas is checked after every record, so a spent budget stops play at once.
        if (const char* reason = canvas.stopReason()) {
            report.overBudget = std::strcmp(reason, kWorkBudgetReason) == 0;
            return reason;
        }
        offset += size;
    }
    return "the record cap (" + std::to_string(kMaxRecords) + ") was reached";
}

std::string WmfMetafile::describe() const {
    return "placeable Windows metafile, " + std::to_string(width_) + " x " +
           std::to_string(height_) + " pixels at 96 dpi\n";
}

}  // namespace platform::metafile
