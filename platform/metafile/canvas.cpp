// The device context's state: mapping, saved states, selected objects and clipping.
#include "platform/metafile/canvas.h"

#include "platform/metafile/limits.h"

#include <algorithm>
#include <cmath>

namespace platform::metafile {
namespace {

// A clip of one axis-aligned rectangle takes the painter's fast rectangle clipping.
bool isAxisAlignedRectangle(const QPainterPath& path) {
    // A rectangle path has four corner elements, plus possibly one more that returns to the first
    // corner.
    const int count = path.elementCount();
    if (count < 4 || count > 5) {
        return false;
    }
    const QRectF bounds = path.boundingRect();
    // Every element after the first must be a straight line and every point must sit on a corner
    // of the bounds; for the rectangle (0,0)-(10,5), all of (0,0), (10,0), (10,5), (0,5), (0,0)
    // pass, while a rotated square fails because its points lie mid-edge.
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if ((i > 0 && !e.isLineTo()) || (e.x != bounds.left() && e.x != bounds.right()) ||
            (e.y != bounds.top() && e.y != bounds.bottom())) {
            return false;
        }
    }
    return true;
}

std::uint64_t workBudgetOf(const QRectF& target) {
    // The area is floored at kWorkFloorPixels and capped at 1e12 before the cast, so an empty or
    // enormous target still gives a finite budget.
    const double pixels = std::max(target.width() * target.height(), double(kWorkFloorPixels));
    return static_cast<std::uint64_t>(std::min(pixels, 1e12)) * kWorkPerTargetPixel;
}

}  // namespace

// The budgets start full and the state takes its pen, brush and font from the stock object table,
// with the font's weight set to 400 and its face cleared; mappingChanged()'s result is not checked
// here, so an unusable initial mapping leaves logicalToDevice_ as it was default-built.
Canvas::Canvas(QPainter& painter, const Setup& setup)
    : painter_(painter),
      deviceToTarget_(setup.deviceToTarget),
      resolution_(setup.resolution),
      objects_(setup.objectSlots),
      pointBudget_(kMaxPoints),
      characterBudget_(kMaxTextCharacters),
      pixelBudget_(kMaxTotalBitmapPixels),
      target_(setup.target),
      workBudget_(workBudgetOf(setup.target)) {
    state_.pen = std::get<GdiPen>(stockObject(7));
    state_.brush = std::get<GdiBrush>(stockObject(0));
    state_.font = std::get<GdiFont>(stockObject(13));
    state_.font.weight = 400;
    state_.font.face.clear();
    mappingChanged();
    // This save pairs with the destructor's restore; applyClip() restores and saves again, so one
    // canvas-owned painter state always sits on top and all clip and transform changes go when the
    // canvas ends.
    painter_.save();
    applyClip();
}

Canvas::~Canvas() {
    painter_.restore();
}

// Failing zeroes the budget, so every later non-zero request fails as well and the stop reason
// stays set.
bool Canvas::spendPoints(std::uint64_t count) {
    if (count > pointBudget_) {
        pointBudget_ = 0;
        stopReason_ = "the points of all shapes passed their cap";
        return false;
    }
    pointBudget_ -= count;
    return true;
}

bool Canvas::spendCharacters(std::uint64_t count) {
    if (count > characterBudget_) {
        characterBudget_ = 0;
        stopReason_ = "the characters of all text passed their cap";
        return false;
    }
    characterBudget_ -= count;
    return true;
}

// An operation costs its bounds cut to the target, at least 1: a 100×50 box inside the target
// costs 5000, a box wholly outside costs 1, and a NaN or infinite area costs more than any budget
// left; fractions are truncated, so 2.7 costs 2.
bool Canvas::spendWork(const QRectF& bounds) {
    const QRectF touched = bounds.normalized().intersected(target_);
    // Every operation costs at least one pixel, so that countless invisible ones add up too.
    const double area = std::isfinite(touched.width() * touched.height())
                            ? std::max(touched.width() * touched.height(), 1.0)
                            : double(workBudget_) + 1;
    if (area > double(workBudget_)) {
        workBudget_ = 0;
        stopReason_ = kWorkBudgetReason;
        return false;
    }
    workBudget_ -= static_cast<std::uint64_t>(area);
    return true;
}

bool Canvas::mappingChanged() {
    // The world transform applies before the page mapping; when the product is unusable, the
    // previous mapping stays in force.
    const QTransform mapping = state_.world * pageTransform(state_, resolution_);
    if (!isUsableTransform(mapping)) {
        return false;
    }
    logicalToDevice_ = mapping;
    return true;
}

bool Canvas::save() {
    if (saved_.size() >= kMaxSaveDepth) {
        return false;
    }
    saved_.push_back(state_);
    return true;
}

// With three saved states, level -1 restores index 2 and level 2 restores index 1; the restored
// entry and all newer ones leave the stack, and level 0 is always refused.
bool Canvas::restore(int level) {
    const auto depth = static_cast<std::int64_t>(saved_.size());
    const std::int64_t keep = level < 0 ? depth + level : std::int64_t{level} - 1;
    if (level == 0 || keep < 0 || keep >= depth) {
        return false;
    }
    const bool clipChanged = saved_[static_cast<std::size_t>(keep)].clip != state_.clip;
    state_ = std::move(saved_[static_cast<std::size_t>(keep)]);
    saved_.resize(static_cast<std::size_t>(keep));
    mappingChanged();
    // Writers bracket every shape with a save and a restore; the painter's clip is rebuilt
    // only when the restored one differs.
    if (clipChanged) {
        applyClip();
    }
    return true;
}

bool Canvas::select(const GdiObject& object) {
    if (const auto* pen = std::get_if<GdiPen>(&object)) {
        state_.pen = *pen;
        return true;
    }
    if (const auto* brush = std::get_if<GdiBrush>(&object)) {
        state_.brush = *brush;
        return true;
    }
    if (const auto* font = std::get_if<GdiFont>(&object)) {
        state_.font = *font;
        return true;
    }
    // Regions and inert objects count as selected but change no state.
    return std::holds_alternative<GdiInert>(object) || std::holds_alternative<GdiRegion>(object);
}

void Canvas::intersectClipRect(const QRectF& box) {
    QPainterPath area;
    // The box goes through the current mapping as a polygon, so a rotated mapping gives a rotated
    // clip, stored in device units.
    area.addPolygon(logicalToDevice_.map(QPolygonF(box.normalized())));
    area.closeSubpath();
    combineClip(area, kRegionAnd);
}

void Canvas::excludeClipRect(const QRectF& box) {
    QPainterPath area;
    area.addPolygon(logicalToDevice_.map(QPolygonF(box.normalized())));
    area.closeSubpath();
    combineClip(area, kRegionDiff);
}

void Canvas::selectClipArea(const std::optional<QPainterPath>& area, std::uint32_t mode) {
    if (!area) {
        if (mode == kRegionCopy) {
            state_.clip.reset();
            applyClip();
        }
        return;
    }
    combineClip(*area, mode);
}

void Canvas::offsetClip(QPointF offset) {
    if (!state_.clip) {
        return;
    }
    // Taking the difference of two mapped points drops the mapping's translation: with scale 2 and
    // translation (100,0), the offset (5,5) becomes (110,10)-(100,0) = (10,10).
    const QPointF device = logicalToDevice_.map(offset) - logicalToDevice_.map(QPointF(0, 0));
    state_.clip->translate(device);
    applyClip();
}

void Canvas::combineClip(const QPainterPath& area, std::uint32_t mode) {
    if (mode == kRegionCopy) {
        state_.clip = area;
        applyClip();
        return;
    }
    // Without a clip the whole device is drawable: a large square stands for it.
    QPainterPath current;
    if (state_.clip) {
        current = *state_.clip;
    } else {
        current.addRect(
            QRectF(-kMaxCoordinate, -kMaxCoordinate, 2 * kMaxCoordinate, 2 * kMaxCoordinate));
    }
    switch (mode) {
        case kRegionAnd:
            state_.clip = current.intersected(area);
            break;
        case kRegionOr:
            state_.clip = current.united(area);
            break;
        case kRegionXor:
            state_.clip = current.united(area).subtracted(current.intersected(area));
            break;
        case kRegionDiff:
            state_.clip = current.subtracted(area);
            break;
        // An unknown mode leaves both the clip and the painter untouched.
        default:
            return;
    }
    applyClip();
}

void Canvas::applyClip() {
    // Restoring drops the earlier clip and the render hints together, which is why the hints are
    // set again on every call.
    painter_.restore();
    painter_.save();
    // A picture on the wallpaper is smoothed like any picture (and as the reference renderer
    // smooths it), not drawn in whole pixels as the system the format comes from draws it:
    // scaled down, whole pixels turn thin lines into heavy outlines (docs/metafiles.md).
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    if (!state_.clip) {
        return;
    }
    // The clip is held in device units, so the painter needs the device-to-target transform before
    // clipping; without a clip the transform stays as saved.
    painter_.setTransform(deviceToTarget_);
    if (isAxisAlignedRectangle(*state_.clip)) {
        painter_.setClipRect(state_.clip->boundingRect(), Qt::IntersectClip);
    } else {
        painter_.setClipPath(visiblePart(*state_.clip, deviceToTarget_, kEdgeMargin, false),
                             Qt::IntersectClip);
    }
}

}  // namespace platform::metafile
