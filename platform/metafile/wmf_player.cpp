// Windows metafile records that change the drawing state, create objects and clip.
#include "platform/metafile/wmf_player.h"

#include "platform/metafile/dib.h"
#include "platform/metafile/region.h"
#include "platform/metafile/wmf_records.h"

namespace platform::metafile {
namespace {

// The face name is read from at most this many bytes, and it also ends at the first zero byte or
// at the end of the record.
constexpr std::size_t kFaceNameBytes = 32;

// Style 1 gives a null brush and style 2 a hatched brush that keeps its hatch index. Every other
// style value, such as 0 or one not known here, gives a solid brush in the record's colour.
GdiBrush brushOf(std::uint16_t style, std::uint32_t color, std::uint16_t hatch) {
    switch (style) {
        case 1:
            return GdiBrush{BrushKind::Null, colorFromRef(color), 0, {}};
        case 2:
            return GdiBrush{BrushKind::Hatched, colorFromRef(color), hatch, {}};
        default:
            return GdiBrush{BrushKind::Solid, colorFromRef(color), 0, {}};
    }
}

// Records that fill the lowest free slot of the object table.
bool isObjectCreation(std::uint16_t function) {
    // play() fills the slot of a failed record only for the kinds listed here. If a kind that
    // calls create() in playObjects is missing from this list, a failed record of that kind leaves
    // no slot, and every later object index points one object off.
    switch (function) {
        case wmr::kCreatePenIndirect:
        case wmr::kCreateBrushIndirect:
        case wmr::kCreateFontIndirect:
        case wmr::kDibCreatePatternBrush:
        case wmr::kCreatePatternBrush:
        case wmr::kCreatePalette:
        case wmr::kCreateRegion:
            return true;
        default:
            return false;
    }
}

// Drawing records the player does not draw: flood fills, region frames and blits of
// device-dependent bitmaps.
bool isUndrawnKind(std::uint16_t function) {
    // None of these kinds has a route in handlerFor, so they reach unhandledReason and are
    // reported rather than passed over in silence.
    return function == wmr::kFloodFill || function == wmr::kExtFloodFill ||
           function == wmr::kFrameRegion || function == wmr::kBitBlt ||
           function == wmr::kStretchBlt;
}

// Records whose settings the player does not apply (see wmf_records.h).
bool isUnreadKind(std::uint16_t function) {
    // kSetMapMode belongs to the same group in wmf_records.h but is not listed, because it has a
    // route to playState.
    switch (function) {
        case wmr::kSetTextCharExtra:
        case wmr::kSetTextJustification:
        case wmr::kSetViewportOrg:
        case wmr::kSetViewportExt:
        case wmr::kOffsetViewportOrg:
        case wmr::kScaleViewportExt:
            return true;
        default:
            return false;
    }
}

// Palettes, escapes and settings with nothing to show on a 32-bit picture.
bool changesNothingShown(std::uint16_t function) {
    // These kinds get a null reason, so play() returns true for them and no failure is reported.
    switch (function) {
        case wmr::kRealizePalette:
        case wmr::kSetPalEntries:
        case wmr::kSetRelAbs:
        case wmr::kSetStretchBltMode:
        case wmr::kResizePalette:
        case wmr::kSetLayout:
        case wmr::kSetMapperFlags:
        case wmr::kSelectPalette:
        case wmr::kAnimatePalette:
        case wmr::kEscape:
            return true;
        default:
            return false;
    }
}

// Why a record that no handler took is passed over, or null when passing it over is all there
// is to do.
const char* unhandledReason(std::uint16_t function) {
    // The lists are checked in this order. A function that is in none of them and has no route,
    // whatever its number, is reported as "unknown kind".
    if (isUndrawnKind(function)) {
        return "kind not drawn";
    }
    if (isUnreadKind(function)) {
        return "kind not read";
    }
    // A null reason makes playRecord return true.
    return changesNothingShown(function) ? nullptr : "unknown kind";
}

}  // namespace

// The rectangle is built from its two corners without being normalised. For example, stored values
// bottom 40, right 30, top 10, left 5 give (5,10)–(30,40), which is 25 wide and 30 high. A bottom
// above the top gives a negative height.
QRectF readReversedBox(ByteCursor& in) {
    const double bottom = in.i16();
    const double right = in.i16();
    const double top = in.i16();
    const double left = in.i16();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// y is read in a separate statement first because the order in which C++ evaluates the two
// arguments of QPointF is unspecified.
QPointF readReversedPoint(ByteCursor& in) {
    const double y = in.i16();
    return QPointF(in.i16(), y);
}

// Height and width come before the corner. For example, stored values 20, 50, 3, 4 give a
// rectangle at (4,3) that is 50 wide and 20 high.
QRectF readReversedPlacement(ByteCursor& in) {
    const double height = in.i16();
    const double width = in.i16();
    return QRectF(readReversedPoint(in), QSizeF(width, height));
}

// failure_ is cleared on each call, so failure() only ever describes the latest record.
bool WmfPlayer::play(std::uint16_t function, ByteCursor& in, std::uint32_t words) {
    failure_ = nullptr;
    if (playRecord(function, in, words)) {
        return true;
    }
    // A handler that returns false without calling fail(), usually because the cursor ran past the
    // record, gets this default reason.
    if (failure_ == nullptr) {
        failure_ = "a field out of range";
    }
    // The writer counted the object in its slot: an empty one keeps the later objects in theirs.
    if (isObjectCreation(function)) {
        // The record still counts as failed after its slot is filled.
        create(GdiInert{});
    }
    return false;
}

// A routed kind is played through the member-function pointer from handlerFor. An unrouted kind
// succeeds only when unhandledReason finds nothing to report.
bool WmfPlayer::playRecord(std::uint16_t function, ByteCursor& in, std::uint32_t words) {
    if (const Handler handler = handlerFor(function); handler != nullptr) {
        return (this->*handler)(function, in, words);
    }
    const char* reason = unhandledReason(function);
    // fail() runs only when there is a reason, so a quiet kind leaves failure_ null.
    return reason == nullptr || fail(reason);
}

// Each setter stores the value it read and returns whether the cursor stayed within the record.
bool WmfPlayer::playState(std::uint16_t function, ByteCursor& in, std::uint32_t) {
    DcState& state = canvas_.state();
    switch (function) {
        case wmr::kSetBkMode:
            state.backgroundMode = in.u16();
            return in.ok();
        case wmr::kSetRop2:
            state.rop2 = in.u16();
            return in.ok();
        case wmr::kSetPolyFillMode:
            state.fillMode = in.u16();
            return in.ok();
        case wmr::kSetTextAlign:
            state.textAlign = in.u16();
            return in.ok();
        case wmr::kSetBkColor:
            state.backgroundColor = colorFromRef(in.u32());
            return in.ok();
        case wmr::kSetTextColor:
            state.textColor = colorFromRef(in.u32());
            return in.ok();
        case wmr::kSetMapMode: {
            // The window is stretched onto the target: the anisotropic mode, read as it is.
            const std::uint16_t mode = in.u16();
            // Only the anisotropic mode is accepted. Any other mode fails without changing the
            // state, since no map mode is stored.
            return in.ok() && (mode == kMapAnisotropic || fail("map mode not read"));
        }
        case wmr::kSaveDc:
            // canvas_.save() returns false when the canvas refuses another saved state.
            return canvas_.save() || fail("saved states nested too deep");
        case wmr::kRestoreDc: {
            const std::int16_t level = in.i16();
            if (in.ok()) {
                canvas_.restore(level);
            }
            return in.ok();
        }
        case wmr::kMoveTo: {
            const QPointF point = readReversedPoint(in);
            if (in.ok()) {
                canvas_.moveTo(point);
            }
            return in.ok();
        }
        case wmr::kSetWindowOrg:
        case wmr::kOffsetWindowOrg: {
            // The whole state is copied so that keepMapping can put it back if the new window is
            // rejected.
            const DcState before = state;
            const QPointF point = readReversedPoint(in);
            // The set kind replaces the origin, and the offset kind adds to it. For example,
            // origin (100,50) offset by (-10,5) becomes (90,55).
            state.windowOrg = function == wmr::kSetWindowOrg ? point : state.windowOrg + point;
            return keepMapping(in.ok(), before);
        }
        case wmr::kSetWindowExt: {
            const DcState before = state;
            const QPointF extent = readReversedPoint(in);
            // An extent with a zero component leaves the old extent in place. A negative component
            // is kept.
            if (extent.x() != 0 && extent.y() != 0) {
                state.windowExt = QSizeF(extent.x(), extent.y());
            }
            return keepMapping(in.ok(), before);
        }
        case wmr::kScaleWindowExt: {
            const DcState before = state;
            // The fields are stored as y denominator, y numerator, x denominator, x numerator. For
            // example, a 1000×800 extent with x 1/2 and y 3/4 becomes 500×600. Any zero field
            // leaves the extent as it was.
            const double yDenom = in.i16();
            const double yNum = in.i16();
            const double xDenom = in.i16();
            const double xNum = in.i16();
            if (xDenom != 0 && yDenom != 0 && xNum != 0 && yNum != 0) {
                state.windowExt = QSizeF(state.windowExt.width() * xNum / xDenom,
                                         state.windowExt.height() * yNum / yDenom);
            }
            return keepMapping(in.ok(), before);
        }
        default:
            return fail("unknown kind");
    }
}

// A window change that leaves no usable mapping is passed over: the state from before stays.
bool WmfPlayer::keepMapping(bool read, const DcState& before) {
    // The new state is kept only when the record was read in full and canvas_.mappingChanged()
    // accepts it.
    if (read && canvas_.mappingChanged()) {
        return true;
    }
    canvas_.state() = before;
    // After the old state is put back, mappingChanged() is called again with its result dropped,
    // so the canvas is told of the restored window too.
    canvas_.mappingChanged();
    return fail(read ? "unusable mapping" : "record too short");
}

// create() always succeeds, so a creating record fails only on what it reads.
bool WmfPlayer::create(GdiObject object) {
    // A full table still consumes the record; later selections of the lost object do nothing.
    canvas_.objects().putInLowestFree(std::move(object));
    return true;
}

// The fields are read in order: height, width, escapement, a 16-bit field that is dropped, weight,
// then three flag bytes and five skipped bytes. Nothing is created if the record ends before the
// face name.
bool WmfPlayer::createFont(ByteCursor& in) {
    GdiFont font;
    font.height = in.i16();
    font.width = in.i16();
    font.escapement = in.i16();
    in.i16();
    font.weight = in.i16();
    font.italic = in.u8() != 0;
    font.underline = in.u8() != 0;
    font.strikeOut = in.u8() != 0;
    in.skip(5);
    if (!in.ok()) {
        return false;
    }
    // The face bytes are viewed from the cursor's position without moving it. A record that ends
    // right after the fixed fields gives an empty face, and one with only 3 bytes left gives at
    // most 3 characters.
    const auto name = in.bytes().subspan(in.position(), std::min(in.remaining(), kFaceNameBytes));
    QByteArray face;
    for (std::uint8_t byte : name) {
        if (byte == 0) {
            break;
        }
        face.append(static_cast<char>(byte));
    }
    // The bytes are taken as Latin-1.
    font.face = QString::fromLatin1(face);
    return create(std::move(font));
}

bool WmfPlayer::playObjects(std::uint16_t function, ByteCursor& in, std::uint32_t) {
    switch (function) {
        case wmr::kCreatePenIndirect: {
            GdiPen pen;
            pen.style = in.u16();
            // The width is made non-negative. The 16-bit field after it is read and dropped.
            pen.width = std::abs(in.i16());
            in.i16();
            pen.color = colorFromRef(in.u32());
            // The && stops a short record from creating a pen, so play() puts an empty object in
            // its slot instead.
            return in.ok() && create(pen);
        }
        case wmr::kCreateBrushIndirect: {
            const std::uint16_t style = in.u16();
            const std::uint32_t color = in.u32();
            const std::uint16_t hatch = in.u16();
            return in.ok() && create(brushOf(style, color, hatch));
        }
        case wmr::kCreateFontIndirect:
            return createFont(in);
        case wmr::kDibCreatePatternBrush: {
            in.skip(4);  // style and colour usage
            if (!in.ok()) {
                return false;
            }
            // The rest of the record is the packed DIB, decoded within the canvas's pixel budget.
            DecodedDib dib = decodePackedDib(in.take(in.remaining()), canvas_.pixelBudget());
            // A damaged DIB fails, and its slot is filled by play().
            if (dib.result == DibResult::Damaged) {
                return false;
            }
            // A decoded image gives a pattern brush. Any other decoding result gives a solid grey
            // brush that still takes the slot.
            return create(dib.result == DibResult::Decoded
                              ? GdiBrush{BrushKind::Pattern, Qt::black, 0, std::move(dib.image)}
                              : GdiBrush{BrushKind::Solid, Qt::gray, 0, {}});
        }
        case wmr::kCreatePatternBrush:
            // The record's contents are not read, and a solid grey brush takes the slot.
            return create(GdiBrush{BrushKind::Solid, Qt::gray, 0, {}});
        case wmr::kCreatePalette:
            // A palette is never used, but it must hold its slot so that later indices stay right.
            return create(GdiInert{});
        case wmr::kCreateRegion: {
            // The region is parsed from all the remaining bytes. If nothing can be read, the
            // record fails and play() fills the slot.
            const auto area = readWmfRegion(in.take(in.remaining()));
            return area ? create(GdiRegion{*area}) : fail("region damaged");
        }
        case wmr::kSelectObject: {
            const std::uint16_t index = in.u16();
            // Selecting an empty or unknown index changes nothing, yet the record still succeeds.
            if (const GdiObject* object = canvas_.objects().get(index)) {
                canvas_.select(*object);
            }
            return in.ok();
        }
        case wmr::kDeleteObject: {
            const std::uint16_t index = in.u16();
            // The freed index can be reused by the next creation, which fills the lowest free
            // slot.
            canvas_.objects().remove(index);
            return in.ok();
        }
        default:
            return fail("unknown kind");
    }
}

// Returns null both for an empty slot and for a slot that holds another kind of object.
const GdiRegion* WmfPlayer::region(std::uint16_t index) const {
    const GdiObject* object = canvas_.objects().get(index);
    return object ? std::get_if<GdiRegion>(object) : nullptr;
}

bool WmfPlayer::playClipping(std::uint16_t function, ByteCursor& in, std::uint32_t) {
    switch (function) {
        case wmr::kIntersectClipRect:
        case wmr::kExcludeClipRect: {
            const QRectF box = readReversedBox(in);
            if (!in.ok()) {
                return false;
            }
            if (function == wmr::kIntersectClipRect) {
                canvas_.intersectClipRect(box);
            } else {
                canvas_.excludeClipRect(box);
            }
            // The box is handed to the canvas in logical units.
            return true;
        }
        case wmr::kOffsetClipRgn: {
            const QPointF offset = readReversedPoint(in);
            if (in.ok()) {
                canvas_.offsetClip(offset);
            }
            return in.ok();
        }
        case wmr::kSelectClipRegion: {
            const std::uint16_t index = in.u16();
            if (!in.ok()) {
                return false;
            }
            // Selecting a slot that holds no region removes the clip.
            const GdiRegion* area = region(index);
            // The region is mapped to device space with the mapping in force now, so a later
            // window change does not move the clip.
            canvas_.selectClipArea(
                area ? std::optional(canvas_.logicalToDevice().map(area->area)) : std::nullopt,
                kRegionCopy);
            return true;
        }
        case wmr::kFillRegion:
        case wmr::kPaintRegion:
        case wmr::kInvertRegion: {
            // The region index comes first. Only FillRegion carries a brush index after it.
            const GdiRegion* area = region(in.u16());
            const std::uint16_t brushIndex = function == wmr::kFillRegion ? in.u16() : 0;
            if (!in.ok()) {
                return false;
            }
            // A missing region draws nothing and still succeeds.
            if (area == nullptr) {
                return true;
            }
            const QPainterPath device = canvas_.logicalToDevice().map(area->area);
            if (function == wmr::kInvertRegion) {
                canvas_.invertDeviceArea(device);
                return true;
            }
            const GdiObject* object = canvas_.objects().get(brushIndex);
            // PaintRegion fills with the selected brush. FillRegion uses the brush in its slot,
            // and it draws nothing when that slot is empty or holds no brush.
            const GdiBrush* brush = &canvas_.state().brush;
            if (function == wmr::kFillRegion) {
                brush = object ? std::get_if<GdiBrush>(object) : nullptr;
            }
            if (brush != nullptr) {
                canvas_.fillDeviceArea(device, *brush);
            }
            return true;
        }
        default:
            return fail("unknown kind");
    }
}

}  // namespace platform::metafile
