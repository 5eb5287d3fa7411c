// Lines, curves and closed shapes, drawn with the selected pen and brush or added to the path
// bracket.
#include "platform/metafile/canvas.h"

#include "platform/metafile/limits.h"

#include <QtMath>

#include <cmath>

namespace platform::metafile {
namespace {

// Point types of poly-draw records.
constexpr std::uint8_t kPointClose = 0x01;
constexpr std::uint8_t kPointLineTo = 0x02;
constexpr std::uint8_t kPointBezierTo = 0x04;
// Types are compared after the close flag is masked off, so a move-to that also carries the close
// flag still matches here.
constexpr std::uint8_t kPointMoveTo = 0x06;

}  // namespace

// Inside a path bracket the shape is only collected, whatever fill and stroke ask for; work is
// charged on the shape's target bounds grown by the pen's reach, which kMaxPenMargin caps.
void Canvas::paint(QPainterPath shape, bool fill, bool stroke) {
    if (inPath_) {
        bracket_.addPath(shape);
        return;
    }
    if (state_.rop2 == kRop2Nop) {
        return;
    }
    const QPen pen = qtPen();
    // A cosmetic pen's width is already in target pixels; a geometric one is in logical units and
    // is scaled by the mapping.
    const double width =
        pen.isCosmetic() ? pen.widthF() : pen.widthF() * scaleOf(logicalToTarget());
    const double reach = stroke ? std::min(width, kMaxPenMargin) : 0.0;
    if (!spendWork(logicalToTarget()
                       .mapRect(shape.controlPointRect())
                       .adjusted(-reach, -reach, reach, reach))) {
        return;
    }
    painter_.setTransform(logicalToTarget());
    applyRop2();
    // Raster operations combine whole pixels; smoothed edges would mix them half-way.
    painter_.setRenderHint(QPainter::Antialiasing,
                           painter_.compositionMode() == QPainter::CompositionMode_SourceOver);
    shape.setFillRule(state_.fillMode == kWinding ? Qt::WindingFill : Qt::OddEvenFill);
    if (fill && state_.brush.kind != BrushKind::Null) {
        const QPainterPath filled = visiblePart(shape, logicalToTarget(), kEdgeMargin, false);
        // An opaque background goes down first, so the gaps between the hatch lines show the
        // background colour.
        if (state_.brush.kind == BrushKind::Hatched && state_.backgroundMode == kOpaque) {
            painter_.fillPath(filled, state_.backgroundColor);
        }
        painter_.fillPath(filled, qtBrush(state_.brush));
    }
    if (stroke) {
        const double margin = reach + kEdgeMargin;
        // A line at a device coordinate runs through the middle of that device pixel.
        const QTransform toPixelCentres =
            logicalToDevice_ * QTransform::fromTranslate(0.5, 0.5) * deviceToTarget_;
        painter_.setTransform(toPixelCentres);
        painter_.strokePath(visiblePart(shape, toPixelCentres, margin, true), pen);
    }
}

// Shapes are cut to the painter device's pixel size, plus the margin, after mapping, so far-off
// geometry costs no rasterising.
QPainterPath Canvas::visiblePart(const QPainterPath& shape, const QTransform& mapping,
                                 double margin, bool lines) const {
    const QPaintDevice* device = painter_.device();
    return withinReach(shape, mapping, QSizeF(device->width(), device->height()), margin, lines);
}

// Outside a bracket an open figure is stroked and never filled. Inside it, a run from the current
// position joins the last figure only when that figure ends exactly at the run's first point;
// otherwise it becomes a new subpath.
void Canvas::addOpenFigure(const QPainterPath& run, bool fromPosition) {
    if (!inPath_) {
        paint(run, false, true);
        return;
    }
    // A run that starts where the bracket's figure ends continues that figure.
    if (fromPosition && bracket_.elementCount() > 0 &&
        bracket_.currentPosition() == QPointF(run.elementAt(0))) {
        bracket_.connectPath(run);
        return;
    }
    bracket_.addPath(run);
}

void Canvas::moveTo(QPointF point) {
    state_.position = point;
    if (inPath_) {
        bracket_.moveTo(point);
    }
}

void Canvas::lineTo(QPointF point) {
    QPainterPath run(state_.position);
    run.lineTo(point);
    addOpenFigure(run, true);
    state_.position = point;
}

// Fewer than two points draw nothing; the figure neither starts at nor moves the current position.
void Canvas::polyline(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath figure;
    figure.addPolygon(points);
    addOpenFigure(figure, false);
}

// The run starts at the current position, which then becomes the last point given.
void Canvas::polylineTo(const QPolygonF& points) {
    if (points.isEmpty()) {
        return;
    }
    QPainterPath run(state_.position);
    for (const QPointF& point : points) {
        run.lineTo(point);
    }
    addOpenFigure(run, true);
    state_.position = points.back();
}

void Canvas::polygon(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath shape;
    shape.addPolygon(points);
    shape.closeSubpath();
    paint(shape, true, true);
}

// All polygons share one path, so the fill rule applies across them: under odd-even fill, a
// polygon inside another cuts a hole. Polygons of fewer than two points are skipped.
void Canvas::polyPolygon(const std::vector<QPolygonF>& polygons) {
    QPainterPath shape;
    for (const QPolygonF& points : polygons) {
        if (points.size() >= 2) {
            shape.addPolygon(points);
            shape.closeSubpath();
        }
    }
    paint(shape, true, true);
}

// Each polyline is a separate figure, with its own work charge and stroke.
void Canvas::polyPolyline(const std::vector<QPolygonF>& lines) {
    for (const QPolygonF& points : lines) {
        polyline(points);
    }
}

// The first point starts the figure and each following group of three makes one curve. Example:
// with 6 points, points 1 to 3 form a curve and points 4 and 5 are dropped.
void Canvas::polyBezier(const QPolygonF& points) {
    if (points.size() < 4) {
        return;
    }
    QPainterPath figure(points.front());
    for (qsizetype i = 1; i + 2 < points.size(); i += 3) {
        figure.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    addOpenFigure(figure, false);
}

// The curves start at the current position, which ends on the last complete curve. Example: with 5
// points, one curve is drawn, the position becomes points[2] and points 3 and 4 are ignored.
void Canvas::polyBezierTo(const QPolygonF& points) {
    if (points.size() < 3) {
        return;
    }
    QPainterPath run(state_.position);
    for (qsizetype i = 0; i + 2 < points.size(); i += 3) {
        run.cubicTo(points[i], points[i + 1], points[i + 2]);
        state_.position = points[i + 2];
    }
    addOpenFigure(run, true);
}

// types must hold an entry for each point. A Bézier type with fewer than two points after it draws
// a line instead. Unknown types add nothing but still move the position. Inside a bracket the
// figure is always a new subpath, never joined to the previous one.
void Canvas::polyDraw(const QPolygonF& points, std::span<const std::uint8_t> types) {
    QPainterPath figure(state_.position);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const std::uint8_t type = types[static_cast<std::size_t>(i)] & ~kPointClose;
        if (type == kPointMoveTo) {
            figure.moveTo(points[i]);
        } else if (type == kPointBezierTo && i + 2 < points.size()) {
            figure.cubicTo(points[i], points[i + 1], points[i + 2]);
            // The loop's increment then lands past the third control point; the close flag and the
            // position below are read from that third point.
            i += 2;
        } else if (type == kPointLineTo || type == kPointBezierTo) {
            figure.lineTo(points[i]);
        }
        if ((types[static_cast<std::size_t>(i)] & kPointClose) != 0) {
            figure.closeSubpath();
        }
        state_.position = points[i];
    }
    if (inPath_) {
        bracket_.addPath(figure);
        return;
    }
    paint(figure, false, true);
}

void Canvas::rectangle(const QRectF& box) {
    QPainterPath shape;
    shape.addRect(box.normalized());
    paint(shape, true, true);
}

// The corner size is the full ellipse of the corner, so it is halved into radii; signs are
// ignored.
void Canvas::roundRect(const QRectF& box, QSizeF corner) {
    QPainterPath shape;
    shape.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2,
                         std::abs(corner.height()) / 2);
    paint(shape, true, true);
}

void Canvas::ellipse(const QRectF& box) {
    QPainterPath shape;
    shape.addEllipse(box.normalized());
    paint(shape, true, true);
}

// Radii are kept above zero so that a flat box does not divide by zero below.
QPainterPath Canvas::arcPath(ArcKind kind, const QRectF& box, QPointF start, QPointF end) const {
    const QRectF rect = box.normalized();
    const QPointF c = rect.center();
    const double rx = std::max(rect.width() / 2, 1e-9);
    const double ry = std::max(rect.height() / 2, 1e-9);
    // The radial lines through the given points meet the ellipse at these parametric angles.
    const double a0 =
        qRadiansToDegrees(std::atan2(-(start.y() - c.y()) / ry, (start.x() - c.x()) / rx));
    const double a1 =
        qRadiansToDegrees(std::atan2(-(end.y() - c.y()) / ry, (end.x() - c.x()) / rx));
    // Arcs run counter-clockwise on the device unless the direction was switched; a mapping
    // that mirrors the picture mirrors the sense as well.
    const bool mirrored = logicalToDevice_.determinant() < 0;
    // Counter-clockwise holds when neither the direction switch nor mirroring is set, or when both
    // are, since each reverses the sense once.
    const bool counterClockwise = state_.clockwiseArcs == mirrored;
    double sweep = a1 - a0;
    // Example: from 90° to 0° counter-clockwise, the sweep -90 becomes 270; from 0° to 90°
    // clockwise, 90 becomes -270. Equal start and end angles give a full ellipse, 360 or -360.
    if (counterClockwise) {
        sweep = sweep <= 0 ? sweep + 360 : sweep;
    } else {
        sweep = sweep >= 0 ? sweep - 360 : sweep;
    }
    QPainterPath path;
    // A pie starts at the centre and ArcTo at the current position, so arcTo first draws a line to
    // the arc's start; other kinds start on the ellipse itself.
    if (kind == ArcKind::Pie) {
        path.moveTo(c);
    } else if (kind == ArcKind::ArcTo) {
        path.moveTo(state_.position);
    } else {
        path.arcMoveTo(rect, a0);
    }
    path.arcTo(rect, a0, sweep);
    if (kind == ArcKind::Pie || kind == ArcKind::Chord) {
        path.closeSubpath();
    }
    return path;
}

// Arc and ArcTo are open and only stroked; ArcTo also leaves the position at the arc's end. Pie
// and Chord are closed, filled and stroked.
void Canvas::arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end) {
    const QPainterPath path = arcPath(kind, box, start, end);
    switch (kind) {
        case ArcKind::Arc:
            addOpenFigure(path, false);
            break;
        case ArcKind::ArcTo:
            addOpenFigure(path, true);
            state_.position = path.currentPosition();
            break;
        default:
            paint(path, true, true);
            break;
    }
}

void Canvas::angleArc(QPointF center, double radius, double startDegrees, double sweepDegrees) {
    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    const bool mirrored = logicalToDevice_.determinant() < 0;
    const double sense = mirrored ? -1 : 1;
    QPainterPath path(state_.position);
    // The arc starts at the current position, so a line joins it to the arc's start point; under a
    // mirroring mapping the angles are negated so the sweep keeps its device sense.
    path.arcTo(box, sense * startDegrees, sense * sweepDegrees);
    addOpenFigure(path, true);
    state_.position = path.currentPosition();
}

// The colour is given by the caller, not the pen. After mapping, the point is floored to the
// target pixel that contains it and filled without a transform.
void Canvas::setPixel(QPointF point, QColor color) {
    if (inPath_) {
        return;
    }
    painter_.setTransform(logicalToTarget());
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPointF at = logicalToTarget().map(point);
    if (!spendWork(QRectF(at, QSizeF(1, 1)))) {
        return;
    }
    painter_.resetTransform();
    painter_.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), color);
}

// The area is in device coordinates. The brush transform set here replaces the one qtBrush sets,
// so patterns keep device pixel size under the device-to-target mapping.
void Canvas::fillDeviceArea(const QPainterPath& area, const GdiBrush& brush) {
    if (brush.kind == BrushKind::Null ||
        !spendWork(deviceToTarget_.mapRect(area.controlPointRect()))) {
        return;
    }
    painter_.setTransform(deviceToTarget_);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QBrush fill = qtBrush(brush);
    fill.setTransform(deviceToTarget_.inverted());
    painter_.fillPath(visiblePart(area, deviceToTarget_, kEdgeMargin, false), fill);
}

QPainterPath Canvas::regionFrame(const QPainterPath& area, QSizeF stroke) const {
    // The inside is what stays of the area when it is moved by the stroke in each direction.
    const double dx = std::min(std::abs(stroke.width() * logicalToDevice_.m11()), kMaxCoordinate);
    const double dy = std::min(std::abs(stroke.height() * logicalToDevice_.m22()), kMaxCoordinate);
    QPainterPath inside = area;
    for (const QPointF shift : {QPointF(dx, 0), QPointF(-dx, 0), QPointF(0, dy), QPointF(0, -dy)}) {
        // Example: a 10 by 10 square with a 2-unit stroke at scale 1 shrinks to 6 by 6 inside, so
        // the frame is a ring 2 pixels wide.
        inside = inside.intersected(area.translated(shift));
    }
    return area.subtracted(inside);
}

void Canvas::invertDeviceArea(const QPainterPath& area) {
    if (!spendWork(deviceToTarget_.mapRect(area.controlPointRect()))) {
        return;
    }
    painter_.setTransform(deviceToTarget_);
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    // Antialiasing is off so each pixel is inverted fully; it is switched back on afterwards
    // regardless of its earlier setting.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillPath(visiblePart(area, deviceToTarget_, kEdgeMargin, false), Qt::black);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::beginPath() {
    inPath_ = true;
    // The bracket opens at the current position, and any bracket already in progress is discarded.
    bracket_ = QPainterPath(state_.position);
}

void Canvas::endPath() {
    // Without an open bracket the finished path stays as it is, so a fill after an explicit
    // endPath still uses it.
    if (!inPath_) {
        return;
    }
    inPath_ = false;
    finishedPath_ = bracket_;
    bracket_ = QPainterPath();
}

void Canvas::abortPath() {
    inPath_ = false;
    bracket_ = QPainterPath();
    finishedPath_ = QPainterPath();
}

void Canvas::closeFigure() {
    if (inPath_) {
        bracket_.closeSubpath();
    }
}

void Canvas::fillPath() {
    // Closing the bracket first makes paint draw instead of collecting; the finished path is used
    // up afterwards, so a second fill draws an empty path.
    endPath();
    paint(finishedPath_, true, false);
    finishedPath_ = QPainterPath();
}

void Canvas::strokePath() {
    endPath();
    paint(finishedPath_, false, true);
    finishedPath_ = QPainterPath();
}

void Canvas::strokeAndFillPath() {
    endPath();
    paint(finishedPath_, true, true);
    finishedPath_ = QPainterPath();
}

void Canvas::widenPath() {
    endPath();
    QPainterPathStroker stroker(qtPen());
    // The widened outline replaces the finished path for a later fill or clip; its width is the
    // pen's in logical units, at least 1.
    stroker.setWidth(std::max(state_.pen.width, 1.0));
    finishedPath_ = stroker.createStroke(finishedPath_);
}

void Canvas::selectClipPath(std::uint32_t mode) {
    endPath();
    // The clip is combined in device coordinates, so the path is mapped there and given the
    // current fill rule.
    QPainterPath area = logicalToDevice_.map(finishedPath_);
    area.setFillRule(state_.fillMode == kWinding ? Qt::WindingFill : Qt::OddEvenFill);
    finishedPath_ = QPainterPath();
    combineClip(area, mode);
}

void Canvas::patternBlt(const QRectF& box, std::uint32_t rop) {
    if (inPath_ || !spendWork(logicalToTarget().mapRect(box))) {
        return;
    }
    QPainterPath whole;
    whole.addRect(box.normalized());
    const QPainterPath area = visiblePart(whole, logicalToTarget(), kEdgeMargin, false);
    painter_.setTransform(logicalToTarget());
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Inversions combine whole pixels; smoothed edges would invert them half-way.
    painter_.setRenderHint(QPainter::Antialiasing,
                           rop != kRopDestinationInvert && rop != kRopPatternInvert);
    switch (rop) {
        case kRopPatternCopy:
            painter_.fillPath(area, qtBrush(state_.brush));
            break;
        case kRopBlackness:
            painter_.fillPath(area, Qt::black);
            break;
        case kRopWhiteness:
            painter_.fillPath(area, Qt::white);
            break;
        case kRopDestinationInvert:
            painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
            painter_.fillPath(area, Qt::black);
            break;
        case kRopPatternInvert:
            painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter_.fillPath(area, qtBrush(state_.brush));
            break;
        // Other raster codes draw nothing, although their work has already been charged.
        default:
            break;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace platform::metafile
