// Shapes that reach far beyond the target are cut down to a window around it before they are
// drawn. The rasteriser walks every scanline an edge crosses, visible or not, so a hostile file
// with a few edges millions of pixels long would otherwise hold the drawing for minutes.
#pragma once

#include <QPainterPath>
#include <QTransform>

namespace platform::metafile {

// Pixels a cut area or line reaches past the target's edges, so no cut shows; a pen's width is
// added for lines, up to the most that keeps the rasteriser's walk short. Pens are drawn at most
// twice that wide, so no cut end shows either.
inline constexpr double kEdgeMargin = 2;
inline constexpr double kMaxPenMargin = 8192;
inline constexpr double kMaxPenWidth = 2 * kMaxPenMargin;

// What of `shape` (in the coordinates that `mapping` takes to the target) can show on a target
// of `targetSize`: the shape itself when it stays within a generous reach of the target,
// otherwise its areas (`lines` false) or its lines (`lines` true) cut to the target grown by
// `margin` pixels on every side. An empty path when the mapping cannot be inverted.
QPainterPath withinReach(const QPainterPath& shape, const QTransform& mapping, QSizeF targetSize,
                         double margin, bool lines);

}  // namespace platform::metafile
