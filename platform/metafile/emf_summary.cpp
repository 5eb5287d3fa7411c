// What an enhanced file holds, for `tintwallctl render --verbose`: drawing records, the state
// they need, and comments, among them EMF+ records, which are not drawn.
#include "platform/metafile/byte_cursor.h"
#include "platform/metafile/emf_metafile.h"
#include "platform/metafile/emf_records.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace platform::metafile {
namespace {

// "EMF+" as a comment's identifier: the comment carries EMF+ records.
constexpr std::uint32_t kEmfPlusIdentifier = 0x2B464D45;

// Records that put something on the picture; the others set up state and objects.
constexpr std::array kDrawingRecords = {
    emr::kPolyBezier,
    emr::kPolygon,
    emr::kPolyline,
    emr::kPolyBezierTo,
    emr::kPolylineTo,
    emr::kPolyPolyline,
    emr::kPolyPolygon,
    emr::kSetPixelV,
    emr::kAngleArc,
    emr::kEllipse,
    emr::kRectangle,
    emr::kRoundRect,
    emr::kArc,
    emr::kChord,
    emr::kPie,
    emr::kLineTo,
    emr::kArcTo,
    emr::kPolyDraw,
    emr::kFillPath,
    emr::kStrokeAndFillPath,
    emr::kStrokePath,
    emr::kFillRgn,
    emr::kFrameRgn,
    emr::kInvertRgn,
    emr::kPaintRgn,
    emr::kBitBlt,
    emr::kStretchBlt,
    emr::kSetDiBitsToDevice,
    emr::kStretchDiBits,
    emr::kExtTextOutA,
    emr::kExtTextOutW,
    emr::kPolyBezier16,
    emr::kPolygon16,
    emr::kPolyline16,
    emr::kPolyBezierTo16,
    emr::kPolylineTo16,
    emr::kPolyPolyline16,
    emr::kPolyPolygon16,
    emr::kPolyDraw16,
    emr::kSmallTextOut,
    emr::kAlphaBlend,
    emr::kTransparentBlt,
    emr::kMaskBlt,
    emr::kPlgBlt,
    emr::kGradientFill,
};

bool isDrawing(std::uint32_t type) {
    return std::find(kDrawingRecords.begin(), kDrawingRecords.end(), type) != kDrawingRecords.end();
}

bool isEmfPlus(std::span<const std::uint8_t> record) {
    ByteCursor in(record);
    in.skip(8 + 4);  // type, size, data size
    return in.u32() == kEmfPlusIdentifier && in.ok();
}

}  // namespace

std::string EmfMetafile::describe() const {
    std::size_t drawing = 0;
    std::size_t state = 0;
    std::size_t emfPlus = 0;
    std::size_t comments = 0;
    forEachRecord([&](std::uint32_t type, std::span<const std::uint8_t> record) {
        if (type == emr::kComment) {
            ++(isEmfPlus(record) ? emfPlus : comments);
        } else if (isDrawing(type)) {
            ++drawing;
        } else {
            ++state;
        }
        return true;
    });
    std::ostringstream text;
    text << "enhanced metafile, " << width() << " x " << height() << " pixels at 96 dpi\n"
         << "records: " << drawing << " drawing, " << state << " of state and objects, " << comments
         << " comments (skipped), " << emfPlus << " EMF+ (not drawn)\n";
    if (drawing == 0 && emfPlus > 0) {
        text << "it holds only EMF+ records, which are not drawn (as on the system the format "
                "comes from, the classic records are what is drawn): the picture stays empty\n";
    }
    return text.str();
}

}  // namespace platform::metafile
