// Enhanced records that change the drawing state: mapping, saved states, objects, clipping.
#include "platform/metafile/emf_player.h"

#include "platform/metafile/emf_records.h"
#include "platform/metafile/limits.h"
#include "platform/metafile/region.h"

#include <cmath>

namespace platform::metafile {
namespace {

// Indices with this bit set name stock objects and never touch the slot table; the remaining bits
// pick the stock object.
constexpr std::uint32_t kStockObjectFlag = 0x80000000;
constexpr std::uint32_t kWorldIdentity = 1;
constexpr std::uint32_t kWorldLeftMultiply = 2;
constexpr std::uint32_t kWorldRightMultiply = 3;
constexpr std::uint32_t kWorldSet = 4;
// Any other arc-direction value, unknown ones included, makes arcs counter-clockwise.
constexpr std::uint32_t kClockwise = 2;

// Reads six 32-bit floats in the order m11, m12, m21, m22, dx, dy. Nothing is checked here;
// playMapping tests the result with isUsableTransform.
QTransform readTransform(ByteCursor& in) {
    const double m11 = in.f32();
    const double m12 = in.f32();
    const double m21 = in.f32();
    const double m22 = in.f32();
    const double dx = in.f32();
    const double dy = in.f32();
    return QTransform(m11, m12, m21, m22, dx, dy);
}

// These are the kinds whose failure must clear a slot: in each of them the object index is the
// first field after the 8-byte type and size, which play() reads back.
bool isObjectCreation(std::uint32_t type) {
    switch (type) {
        case emr::kCreatePen:
        case emr::kExtCreatePen:
        case emr::kCreateBrushIndirect:
        case emr::kCreateMonoBrush:
        case emr::kCreateDibPatternBrushPt:
        case emr::kExtCreateFontIndirectW:
        case emr::kCreatePalette:
        case emr::kCreateColorSpace:
        case emr::kCreateColorSpaceW:
            return true;
        default:
            return false;
    }
}

// Drawing records the player does not draw.
bool isUndrawnKind(std::uint32_t type) {
    return type == emr::kExtFloodFill || type == emr::kPolyTextOutA || type == emr::kPolyTextOutW;
}

// Zero extents are refused, as is any extent whose size exceeds kMaxCoordinate; negative extents
// pass.
bool isUsableExtent(double cx, double cy) {
    return cx != 0 && cy != 0 && std::abs(cx) <= kMaxCoordinate && std::abs(cy) <= kMaxCoordinate;
}

}  // namespace

// x is read into its own variable first because the order in which function arguments are
// evaluated is unspecified; this fixes the order x, then y.
QPointF readPoint(ByteCursor& in, bool small) {
    if (small) {
        const double x = in.i16();
        return QPointF(x, in.i16());
    }
    const double x = in.i32();
    return QPointF(x, in.i32());
}

// The box is read as left, top, right, bottom. No order is enforced, so a reversed box gives a
// QRectF with a negative width or height.
QRectF readBox(ByteCursor& in) {
    const QPointF topLeft = readPoint(in, false);
    return QRectF(topLeft, readPoint(in, false));
}

bool EmfPlayer::play(std::uint32_t type, std::span<const std::uint8_t> record) {
    // The reason is reset on each call so that one left by an earlier record never labels this
    // one.
    failure_ = nullptr;
    if (playRecord(type, record)) {
        return true;
    }
    // Handlers that return false without calling fail(), as on a short read, get this generic
    // reason.
    if (failure_ == nullptr) {
        failure_ = "a field out of range";
    }
    if (isObjectCreation(type)) {
        ByteCursor in(record);
        // The index is read again from the raw record because the handler's cursor is gone; 8
        // bytes skip the type and size.
        in.skip(8);
        canvas_.objects().remove(in.u32());
    }
    return false;
}

// put() refusing the index fails the record with this reason.
bool EmfPlayer::store(std::uint32_t index, GdiObject object) {
    return canvas_.objects().put(index, std::move(object)) ||
           fail("object index outside the table");
}

bool EmfPlayer::playRecord(std::uint32_t type, std::span<const std::uint8_t> record) {
    // Handlers get a cursor already past the 8-byte type and size, so they read from their first
    // field.
    if (const Handler handler = handlerFor(type); handler != nullptr) {
        ByteCursor in(record);
        in.skip(8);
        return (this->*handler)(type, in);
    }
    // forEachRecord never visits the first record, so a header that reaches the player is a second
    // one.
    if (type == emr::kHeader) {
        return fail("a second header");
    }
    if (isUndrawnKind(type)) {
        return fail("kind not drawn");
    }
    // Kind 0 and kinds above emr::kLastKnown are unknown; a kind in between that has no handler is
    // accepted and does nothing.
    if (type == 0 || type > emr::kLastKnown) {
        return fail("unknown kind");
    }
    // Comments (EMF+ among them), palettes, colour management and other records that change
    // nothing visible here are passed over.
    return true;
}

bool EmfPlayer::playState(std::uint32_t type, ByteCursor& in) {
    DcState& state = canvas_.state();
    switch (type) {
        case emr::kSetBkMode:
            // Mode numbers are stored as read, without checks.
            state.backgroundMode = in.u32();
            return in.ok();
        case emr::kSetPolyFillMode:
            state.fillMode = in.u32();
            return in.ok();
        case emr::kSetRop2:
            state.rop2 = in.u32();
            return in.ok();
        case emr::kSetTextAlign:
            state.textAlign = in.u32();
            return in.ok();
        case emr::kSetTextColor:
            state.textColor = colorFromRef(in.u32());
            return in.ok();
        case emr::kSetBkColor:
            state.backgroundColor = colorFromRef(in.u32());
            return in.ok();
        case emr::kSetArcDirection:
            state.clockwiseArcs = in.u32() == kClockwise;
            return in.ok();
        case emr::kSaveDc:
            // canvas_.save() returns false past its nesting limit.
            return canvas_.save() || fail("saved states nested too deep");
        case emr::kRestoreDc: {
            // The signed level is handed to the canvas unchecked; only a short record fails here.
            const std::int32_t level = in.i32();
            if (in.ok()) {
                canvas_.restore(level);
            }
            return in.ok();
        }
        case emr::kMoveToEx: {
            const QPointF point = readPoint(in, false);
            if (in.ok()) {
                canvas_.moveTo(point);
            }
            return in.ok();
        }
        default:
            return fail("unknown kind");
    }
}

bool EmfPlayer::playMapping(std::uint32_t type, ByteCursor& in) {
    DcState& state = canvas_.state();
    // The whole state is copied first, so that any rejected change, including an unusable world
    // transform, is undone by one assignment at the end.
    const DcState before = state;
    switch (type) {
        case emr::kSetMapMode: {
            const std::uint32_t mode = in.u32();
            // Modes outside kMapText to kMapAnisotropic are ignored, yet the record still
            // succeeds.
            if (mode >= kMapText && mode <= kMapAnisotropic) {
                state.mapMode = mode;
            }
            break;
        }
        case emr::kSetWindowExtEx:
        case emr::kSetViewportExtEx: {
            const QPointF extent = readPoint(in, false);
            // Unusable extents are dropped silently and the record still counts as played.
            if (isUsableExtent(extent.x(), extent.y())) {
                (type == emr::kSetWindowExtEx ? state.windowExt : state.viewportExt) =
                    QSizeF(extent.x(), extent.y());
            }
            break;
        }
        case emr::kSetWindowOrgEx:
            state.windowOrg = readPoint(in, false);
            break;
        case emr::kSetViewportOrgEx:
            state.viewportOrg = readPoint(in, false);
            break;
        case emr::kScaleWindowExtEx:
        case emr::kScaleViewportExtEx: {
            const double xNum = in.i32();
            const double xDenom = in.i32();
            const double yNum = in.i32();
            const double yDenom = in.i32();
            QSizeF& extent = type == emr::kScaleWindowExtEx ? state.windowExt : state.viewportExt;
            // For example, a window extent of 200 x 100 scaled by 3/2 and 1/4 becomes 300 x 25. A
            // zero denominator, or a result that is zero or past kMaxCoordinate, leaves the extent
            // untouched.
            if (xDenom != 0 && yDenom != 0 &&
                isUsableExtent(extent.width() * xNum / xDenom, extent.height() * yNum / yDenom)) {
                extent = QSizeF(extent.width() * xNum / xDenom, extent.height() * yNum / yDenom);
            }
            break;
        }
        case emr::kSetWorldTransform:
            state.world = readTransform(in);
            break;
        case emr::kModifyWorldTransform: {
            const QTransform change = readTransform(in);
            // With Qt's row-vector convention (p * M), the left-multiply mode applies the change
            // to points before the current world, and the right-multiply mode after it. Unknown
            // modes leave the world as it was.
            switch (in.u32()) {
                case kWorldIdentity:
                    state.world = QTransform();
                    break;
                case kWorldLeftMultiply:
                    state.world = change * state.world;
                    break;
                case kWorldRightMultiply:
                    state.world = state.world * change;
                    break;
                case kWorldSet:
                    state.world = change;
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            return fail("unknown kind");
    }
    // A transform with NaN, infinity or no area cannot be drawn through: the record is passed
    // over and the mapping stays as it was.
    if (in.ok() && isUsableTransform(state.world) && canvas_.mappingChanged()) {
        return true;
    }
    state = before;
    // This is called again after the rollback so the canvas takes up the restored state; its
    // result is not needed.
    canvas_.mappingChanged();
    return fail(in.ok() ? "unusable mapping" : "record too short");
}

bool EmfPlayer::selectObject(std::uint32_t index) {
    if ((index & kStockObjectFlag) != 0) {
        canvas_.select(stockObject(index & ~kStockObjectFlag));
        return true;
    }
    // An index with no object selects nothing, keeps the current object and still succeeds.
    if (const GdiObject* object = canvas_.objects().get(index)) {
        canvas_.select(*object);
    }
    return true;
}

bool EmfPlayer::playObjects(std::uint32_t type, ByteCursor& in) {
    switch (type) {
        case emr::kCreatePen:
            return createPen(in);
        case emr::kExtCreatePen:
            return createExtPen(in);
        case emr::kCreateBrushIndirect:
            return createBrush(in);
        case emr::kCreateMonoBrush:
        case emr::kCreateDibPatternBrushPt:
            return createPatternBrush(in, type == emr::kCreateMonoBrush);
        case emr::kExtCreateFontIndirectW:
            return createFont(in);
        case emr::kCreatePalette:
        case emr::kCreateColorSpace:
        case emr::kCreateColorSpaceW: {
            const std::uint32_t index = in.u32();
            // Palettes and colour spaces occupy their slot with an inert object, so the index
            // holds an object like any other created one; nothing is drawn with it.
            return in.ok() && store(index, GdiInert{});
        }
        case emr::kSelectObject: {
            const std::uint32_t index = in.u32();
            return in.ok() && selectObject(index);
        }
        case emr::kDeleteObject: {
            const std::uint32_t index = in.u32();
            if (in.ok()) {
                canvas_.objects().remove(index);
            }
            return in.ok();
        }
        default:
            return fail("unknown kind");
    }
}

bool EmfPlayer::playClipping(std::uint32_t type, ByteCursor& in) {
    switch (type) {
        case emr::kIntersectClipRect:
        case emr::kExcludeClipRect: {
            const QRectF box = readBox(in);
            if (!in.ok()) {
                return false;
            }
            if (type == emr::kIntersectClipRect) {
                canvas_.intersectClipRect(box);
            } else {
                canvas_.excludeClipRect(box);
            }
            return true;
        }
        case emr::kOffsetClipRgn: {
            const QPointF offset = readPoint(in, false);
            if (in.ok()) {
                canvas_.offsetClip(offset);
            }
            return in.ok();
        }
        case emr::kExtSelectClipRgn: {
            const std::uint32_t size = in.u32();
            const std::uint32_t mode = in.u32();
            // The region data are taken at their declared size; a size past the record's end makes
            // the ok test below fail.
            const auto data = in.take(size);
            if (!in.ok()) {
                return false;
            }
            // A size of zero carries no region, so the canvas receives std::nullopt along with the
            // mode.
            if (size == 0) {
                canvas_.selectClipArea(std::nullopt, mode);
                return true;
            }
            // Region data that cannot be read fail the record and leave the clip unchanged.
            const auto area = readRegionData(data);
            if (area) {
                canvas_.selectClipArea(area, mode);
            }
            return area.has_value();
        }
        case emr::kSelectClipPath: {
            const std::uint32_t mode = in.u32();
            if (in.ok()) {
                canvas_.selectClipPath(mode);
            }
            return in.ok();
        }
        default:
            return fail("unknown kind");
    }
}

}  // namespace platform::metafile
