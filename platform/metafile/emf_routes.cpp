// Which handler plays each record kind of enhanced metafiles.
#include "platform/metafile/emf_player.h"

#include "platform/metafile/emf_records.h"

#include <algorithm>
#include <iterator>

namespace platform::metafile {

// Maps a record kind to the member function that plays it, or to nullptr when no handler is routed
// for that kind. The table is a function-local static constexpr array, so it is built at compile
// time and shared by every call. A binary search over it finds the entry. Several kinds share one
// handler, such as all polygon kinds going to playPolys, so each handler switches on the kind
// again. Any new entry must keep the table sorted by kind, and the compiler checks this.
EmfPlayer::Handler EmfPlayer::handlerFor(std::uint32_t type) {
    // One table entry: the record kind number and the member function pointer that plays it.
    struct Route {
        std::uint32_t kind;
        Handler handler;
    };
    // In the order of the kinds' numbers.
    static constexpr Route kRoutes[] = {
        {emr::kPolyBezier, &EmfPlayer::playPolys},
        {emr::kPolygon, &EmfPlayer::playPolys},
        {emr::kPolyline, &EmfPlayer::playPolys},
        {emr::kPolyBezierTo, &EmfPlayer::playPolys},
        {emr::kPolylineTo, &EmfPlayer::playPolys},
        {emr::kPolyPolyline, &EmfPlayer::playPolys},
        {emr::kPolyPolygon, &EmfPlayer::playPolys},
        {emr::kSetWindowExtEx, &EmfPlayer::playMapping},
        {emr::kSetWindowOrgEx, &EmfPlayer::playMapping},
        {emr::kSetViewportExtEx, &EmfPlayer::playMapping},
        {emr::kSetViewportOrgEx, &EmfPlayer::playMapping},
        {emr::kSetPixelV, &EmfPlayer::playShapes},
        {emr::kSetMapMode, &EmfPlayer::playMapping},
        {emr::kSetBkMode, &EmfPlayer::playState},
        {emr::kSetPolyFillMode, &EmfPlayer::playState},
        {emr::kSetRop2, &EmfPlayer::playState},
        {emr::kSetTextAlign, &EmfPlayer::playState},
        {emr::kSetTextColor, &EmfPlayer::playState},
        {emr::kSetBkColor, &EmfPlayer::playState},
        {emr::kOffsetClipRgn, &EmfPlayer::playClipping},
        {emr::kMoveToEx, &EmfPlayer::playState},
        {emr::kExcludeClipRect, &EmfPlayer::playClipping},
        {emr::kIntersectClipRect, &EmfPlayer::playClipping},
        {emr::kScaleViewportExtEx, &EmfPlayer::playMapping},
        {emr::kScaleWindowExtEx, &EmfPlayer::playMapping},
        {emr::kSaveDc, &EmfPlayer::playState},
        {emr::kRestoreDc, &EmfPlayer::playState},
        {emr::kSetWorldTransform, &EmfPlayer::playMapping},
        {emr::kModifyWorldTransform, &EmfPlayer::playMapping},
        {emr::kSelectObject, &EmfPlayer::playObjects},
        {emr::kCreatePen, &EmfPlayer::playObjects},
        {emr::kCreateBrushIndirect, &EmfPlayer::playObjects},
        {emr::kDeleteObject, &EmfPlayer::playObjects},
        {emr::kAngleArc, &EmfPlayer::playShapes},
        {emr::kEllipse, &EmfPlayer::playShapes},
        {emr::kRectangle, &EmfPlayer::playShapes},
        {emr::kRoundRect, &EmfPlayer::playShapes},
        {emr::kArc, &EmfPlayer::playShapes},
        {emr::kChord, &EmfPlayer::playShapes},
        {emr::kPie, &EmfPlayer::playShapes},
        {emr::kCreatePalette, &EmfPlayer::playObjects},
        {emr::kLineTo, &EmfPlayer::playShapes},
        {emr::kArcTo, &EmfPlayer::playShapes},
        {emr::kPolyDraw, &EmfPlayer::playPolys},
        {emr::kSetArcDirection, &EmfPlayer::playState},
        {emr::kBeginPath, &EmfPlayer::playPaths},
        {emr::kEndPath, &EmfPlayer::playPaths},
        {emr::kCloseFigure, &EmfPlayer::playPaths},
        {emr::kFillPath, &EmfPlayer::playPaths},
        {emr::kStrokeAndFillPath, &EmfPlayer::playPaths},
        {emr::kStrokePath, &EmfPlayer::playPaths},
        {emr::kFlattenPath, &EmfPlayer::playPaths},
        {emr::kWidenPath, &EmfPlayer::playPaths},
        {emr::kSelectClipPath, &EmfPlayer::playClipping},
        {emr::kAbortPath, &EmfPlayer::playPaths},
        {emr::kFillRgn, &EmfPlayer::playRegions},
        {emr::kFrameRgn, &EmfPlayer::playRegions},
        {emr::kInvertRgn, &EmfPlayer::playRegions},
        {emr::kPaintRgn, &EmfPlayer::playRegions},
        {emr::kExtSelectClipRgn, &EmfPlayer::playClipping},
        {emr::kBitBlt, &EmfPlayer::playBitmaps},
        {emr::kStretchBlt, &EmfPlayer::playBitmaps},
        {emr::kMaskBlt, &EmfPlayer::playBitmaps},
        {emr::kPlgBlt, &EmfPlayer::playBitmaps},
        {emr::kSetDiBitsToDevice, &EmfPlayer::playBitmaps},
        {emr::kStretchDiBits, &EmfPlayer::playBitmaps},
        {emr::kExtCreateFontIndirectW, &EmfPlayer::playObjects},
        {emr::kExtTextOutA, &EmfPlayer::playText},
        {emr::kExtTextOutW, &EmfPlayer::playText},
        {emr::kPolyBezier16, &EmfPlayer::playPolys},
        {emr::kPolygon16, &EmfPlayer::playPolys},
        {emr::kPolyline16, &EmfPlayer::playPolys},
        {emr::kPolyBezierTo16, &EmfPlayer::playPolys},
        {emr::kPolylineTo16, &EmfPlayer::playPolys},
        {emr::kPolyPolyline16, &EmfPlayer::playPolys},
        {emr::kPolyPolygon16, &EmfPlayer::playPolys},
        {emr::kPolyDraw16, &EmfPlayer::playPolys},
        {emr::kCreateMonoBrush, &EmfPlayer::playObjects},
        {emr::kCreateDibPatternBrushPt, &EmfPlayer::playObjects},
        {emr::kExtCreatePen, &EmfPlayer::playObjects},
        {emr::kCreateColorSpace, &EmfPlayer::playObjects},
        {emr::kSmallTextOut, &EmfPlayer::playText},
        {emr::kAlphaBlend, &EmfPlayer::playBitmaps},
        {emr::kTransparentBlt, &EmfPlayer::playBitmaps},
        {emr::kGradientFill, &EmfPlayer::playGradients},
        {emr::kCreateColorSpaceW, &EmfPlayer::playObjects},
    };
    // The binary search below needs ascending kinds, and this check makes an out-of-order entry a
    // compile error instead of a silent miss at run time. Equal neighbours pass the check, and
    // then the search would return the first of them.
    static_assert(std::is_sorted(std::begin(kRoutes), std::end(kRoutes),
                                 [](const Route& a, const Route& b) { return a.kind < b.kind; }));
    // lower_bound gives the first entry whose kind is not below type. For example, if only kinds 5
    // and 7 were routed and type were 6, it would stop at the 7 entry, and for a type above every
    // kind it gives the end.
    const auto* route = std::lower_bound(
        std::begin(kRoutes), std::end(kRoutes), type,
        [](const Route& candidate, std::uint32_t kind) { return candidate.kind < kind; });
    // Both the end check and the equality test are needed, because lower_bound lands on the next
    // larger kind when type itself is not routed.
    return route != std::end(kRoutes) && route->kind == type ? route->handler : nullptr;
}

}  // namespace platform::metafile
