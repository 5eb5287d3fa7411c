// Enhanced records that draw lines, curves, shapes, paths and regions.
#include "platform/metafile/emf_player.h"

#include "platform/metafile/emf_records.h"
#include "platform/metafile/region.h"

namespace platform::metafile {
namespace {

// Byte size of the bounds field at the start of polygon and region records. The readers skip it,
// and nothing here uses its value.
constexpr std::size_t kBoundsSize = 16;

// Every kind in the inclusive range kPolyBezier16..kPolyDraw16 counts as a 16-bit-point kind, so
// any kind number between those two is treated the same way.
bool isSmallPoly(std::uint32_t type) {
    return type >= emr::kPolyBezier16 && type <= emr::kPolyDraw16;
}

}  // namespace

// Reads a bounds field, a 32-bit point count and then count points, each 4 bytes when small and 8
// bytes otherwise. The product is taken in 64 bits so that a huge count cannot wrap around and
// pass the check. The count is also charged to the canvas's point allowance. Both checks come
// before reserve, so a hostile count never allocates. For example, count 3 with small points needs
// 12 remaining bytes.
bool EmfPlayer::readPolygon(ByteCursor& in, bool small, QPolygonF& points) {
    in.skip(kBoundsSize);
    const std::uint32_t count = in.u32();
    const std::size_t pointSize = small ? 4 : 8;
    if (!in.ok() || std::uint64_t{count} * pointSize > in.remaining() ||
        !canvas_.spendPoints(count)) {
        return false;
    }
    points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        points.append(readPoint(in, small));
    }
    // Still checked here so that a cursor failure during the point reads turns into a false
    // result.
    return in.ok();
}

// Layout: bounds, polygon count, total point count, one 32-bit count per polygon, then all the
// points. Both declared counts are checked against the bytes present before the count vector is
// allocated. The point allowance is charged for the points plus one per polygon.
bool EmfPlayer::readPolyPolygon(ByteCursor& in, bool small, std::vector<QPolygonF>& polygons) {
    in.skip(kBoundsSize);
    const std::uint32_t polygonCount = in.u32();
    const std::uint32_t pointCount = in.u32();
    const std::size_t pointSize = small ? 4 : 8;
    // Both counts are checked against the bytes present before anything is reserved.
    if (!in.ok() ||
        std::uint64_t{polygonCount} * 4 + std::uint64_t{pointCount} * pointSize > in.remaining() ||
        !canvas_.spendPoints(std::uint64_t{pointCount} + polygonCount)) {
        return false;
    }
    std::vector<std::uint32_t> counts(polygonCount);
    // total is 64-bit, so summing up to 2^32 per-polygon counts cannot overflow.
    std::uint64_t total = 0;
    for (auto& count : counts) {
        count = in.u32();
        total += count;
    }
    // The byte check covered only pointCount points, so per-polygon counts that add up to more
    // would read past it. For example, counts {3, 4} with pointCount 6 gives a total of 7, and the
    // record is refused. A smaller total is accepted, and the leftover points are not read.
    if (total > pointCount) {
        return false;
    }
    polygons.reserve(polygonCount);
    for (std::uint32_t count : counts) {
        QPolygonF points;
        points.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            points.append(readPoint(in, small));
        }
        polygons.push_back(std::move(points));
    }
    return in.ok();
}

// Maps a 16-bit kind onto its 32-bit counterpart by its offset from kPolyBezier16. This needs both
// groups of kinds to be numbered in the same order.
bool EmfPlayer::playPolys(std::uint32_t type, ByteCursor& in) {
    const bool small = isSmallPoly(type);
    const std::uint32_t base = small ? type - emr::kPolyBezier16 + emr::kPolyBezier : type;
    // A 16-bit kind whose mapped base lies above kPolyPolygon, such as kPolyDraw16, is switched on
    // 0 instead. That way it reaches the PolyDraw branch below rather than a shape case picked by
    // arithmetic.
    switch (small && base > emr::kPolyPolygon ? 0 : base) {
        case emr::kPolyBezier:
        case emr::kPolygon:
        case emr::kPolyline:
        case emr::kPolyBezierTo:
        case emr::kPolylineTo: {
            QPolygonF points;
            if (!readPolygon(in, small, points)) {
                return false;
            }
            // The inner switch uses base, so kPolyline16 and kPolyline draw alike. Its default
            // branch is kPolylineTo, the only remaining case.
            switch (base) {
                case emr::kPolyBezier:
                    canvas_.polyBezier(points);
                    break;
                case emr::kPolygon:
                    canvas_.polygon(points);
                    break;
                case emr::kPolyline:
                    canvas_.polyline(points);
                    break;
                case emr::kPolyBezierTo:
                    canvas_.polyBezierTo(points);
                    break;
                default:
                    canvas_.polylineTo(points);
                    break;
            }
            return true;
        }
        case emr::kPolyPolyline:
        case emr::kPolyPolygon: {
            std::vector<QPolygonF> polygons;
            if (!readPolyPolygon(in, small, polygons)) {
                return false;
            }
            if (base == emr::kPolyPolygon) {
                canvas_.polyPolygon(polygons);
            } else {
                canvas_.polyPolyline(polygons);
            }
            return true;
        }
        default:
            break;
    }
    // A PolyDraw record carries its points followed by one type byte for each point.
    if (type == emr::kPolyDraw || type == emr::kPolyDraw16) {
        QPolygonF points;
        if (!readPolygon(in, type == emr::kPolyDraw16, points)) {
            return false;
        }
        // Taking points.size() bytes fails the cursor when fewer type bytes remain, and that case
        // is refused below.
        const auto types = in.take(static_cast<std::size_t>(points.size()));
        if (!in.ok()) {
            return false;
        }
        canvas_.polyDraw(points, types);
        return true;
    }
    // Reached for a kind routed here but matched by no branch above. It is reported through fail.
    return fail("unknown kind");
}

// Each shape reads its fixed fields first, then checks the cursor and charges the point allowance
// before drawing. Boxes and arcs are charged 4 points, and a single point is charged 1. Nothing is
// drawn when any check fails.
bool EmfPlayer::playShapes(std::uint32_t type, ByteCursor& in) {
    switch (type) {
        case emr::kRectangle:
        case emr::kEllipse: {
            const QRectF box = readBox(in);
            if (!in.ok() || !canvas_.spendPoints(4)) {
                return false;
            }
            type == emr::kRectangle ? canvas_.rectangle(box) : canvas_.ellipse(box);
            return true;
        }
        case emr::kRoundRect: {
            const QRectF box = readBox(in);
            // The corner is read like a point, and its x and y become the width and height of the
            // rounded corners.
            const QPointF corner = readPoint(in, false);
            if (!in.ok() || !canvas_.spendPoints(4)) {
                return false;
            }
            canvas_.roundRect(box, QSizeF(corner.x(), corner.y()));
            return true;
        }
        case emr::kArc:
        case emr::kArcTo:
        case emr::kChord:
        case emr::kPie: {
            const QRectF box = readBox(in);
            const QPointF start = readPoint(in, false);
            const QPointF end = readPoint(in, false);
            if (!in.ok() || !canvas_.spendPoints(4)) {
                return false;
            }
            const ArcKind kind = type == emr::kArc     ? ArcKind::Arc
                                 : type == emr::kArcTo ? ArcKind::ArcTo
                                 : type == emr::kChord ? ArcKind::Chord
                                                       : ArcKind::Pie;
            canvas_.arc(kind, box, start, end);
            return true;
        }
        case emr::kAngleArc: {
            const QPointF center = readPoint(in, false);
            // The radius is read unsigned, so it can never be negative. The angles are floats, and
            // NaN or infinity is refused below.
            const double radius = in.u32();
            const double start = in.f32();
            const double sweep = in.f32();
            if (!in.ok() || !std::isfinite(start) || !std::isfinite(sweep) ||
                !canvas_.spendPoints(4)) {
                return false;
            }
            canvas_.angleArc(center, radius, start, sweep);
            return true;
        }
        case emr::kLineTo: {
            const QPointF point = readPoint(in, false);
            if (!in.ok() || !canvas_.spendPoints(1)) {
                return false;
            }
            canvas_.lineTo(point);
            return true;
        }
        case emr::kSetPixelV: {
            const QPointF point = readPoint(in, false);
            // The colour reference is decoded by colorFromRef: red is in the low byte, and the
            // high byte is ignored.
            const QColor color = colorFromRef(in.u32());
            if (!in.ok() || !canvas_.spendPoints(1)) {
                return false;
            }
            canvas_.setPixel(point, color);
            return true;
        }
        default:
            return fail("unknown kind");
    }
}

// Path records carry no payload beyond their header, so the cursor goes unread and each kind
// forwards to the canvas's path state.
bool EmfPlayer::playPaths(std::uint32_t type, ByteCursor&) {
    switch (type) {
        case emr::kBeginPath:
            canvas_.beginPath();
            return true;
        case emr::kEndPath:
            canvas_.endPath();
            return true;
        case emr::kCloseFigure:
            canvas_.closeFigure();
            return true;
        case emr::kFillPath:
            canvas_.fillPath();
            return true;
        case emr::kStrokePath:
            canvas_.strokePath();
            return true;
        case emr::kStrokeAndFillPath:
            canvas_.strokeAndFillPath();
            return true;
        case emr::kAbortPath:
            canvas_.abortPath();
            return true;
        case emr::kWidenPath:
            canvas_.widenPath();
            return true;
        case emr::kFlattenPath:
            return true;
        default:
            return fail("unknown kind");
    }
}

// Layout: bounds, the size of the region data, a brush index for Fill and Frame, a frame width and
// height for Frame only, then the region data.
bool EmfPlayer::playRegions(std::uint32_t type, ByteCursor& in) {
    in.skip(kBoundsSize);
    const std::uint32_t size = in.u32();
    std::uint32_t brushIndex = 0;
    if (type == emr::kFillRgn || type == emr::kFrameRgn) {
        brushIndex = in.u32();
    }
    QSizeF frame;
    if (type == emr::kFrameRgn) {
        const double width = in.i32();
        frame = QSizeF(width, in.i32());
    }
    // A size beyond the record leaves the cursor failed, and that is caught below together with
    // region data the reader rejects.
    const auto area = readRegionData(in.take(size));
    if (!in.ok() || !area) {
        return false;
    }
    if (type == emr::kInvertRgn) {
        canvas_.invertDeviceArea(*area);
        return true;
    }
    // Paint uses the brush currently selected in the canvas state and ignores any index.
    if (type == emr::kPaintRgn) {
        canvas_.fillDeviceArea(*area, canvas_.state().brush);
        return true;
    }
    // With the high bit set, the index names a stock object by its low 31 bits. For example,
    // 0x80000004 gives stock object 4, the black solid brush. Without the high bit, the index is
    // looked up in the object table.
    const bool stock = (brushIndex & 0x80000000) != 0;
    const GdiObject stockBrush = stock ? stockObject(brushIndex & 0x7FFFFFFF) : GdiObject{};
    const GdiObject* object = stock ? &stockBrush : canvas_.objects().get(brushIndex);
    const auto* brush = object ? std::get_if<GdiBrush>(object) : nullptr;
    // An empty slot or a non-brush object draws nothing. It still returns true, so the record is
    // not counted as failed.
    if (brush == nullptr) {
        return true;
    }
    // Frame fills only the region's outline band of the given width and height, built by
    // regionFrame. Fill fills the whole area.
    canvas_.fillDeviceArea(type == emr::kFrameRgn ? canvas_.regionFrame(*area, frame) : *area,
                           *brush);
    return true;
}

}  // namespace platform::metafile
