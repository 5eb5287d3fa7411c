// Which handler plays each record kind of Windows metafiles.
#include "platform/metafile/wmf_player.h"

#include "platform/metafile/record_routes.h"
#include "platform/metafile/wmf_records.h"

namespace platform::metafile {

// Each routed kind must have a case in its handler's switch, or that handler's default fails it as
// "unknown kind". kSetMapMode is routed to playState, which reads it only to check for the
// anisotropic mode. Kinds left out of this table, such as kEof, flood fills, viewport settings and
// palette changes, get a null handler and are sorted out by unhandledReason.
WmfPlayer::Handler WmfPlayer::handlerFor(std::uint16_t function) {
    // In the order of the kinds' numbers.
    static constexpr RecordRoute<std::uint16_t, Handler> kRoutes[] = {
        {wmr::kSaveDc, &WmfPlayer::playState},
        {wmr::kCreatePalette, &WmfPlayer::playObjects},
        {wmr::kSetBkMode, &WmfPlayer::playState},
        {wmr::kSetMapMode, &WmfPlayer::playState},
        {wmr::kSetRop2, &WmfPlayer::playState},
        {wmr::kSetPolyFillMode, &WmfPlayer::playState},
        {wmr::kRestoreDc, &WmfPlayer::playState},
        {wmr::kInvertRegion, &WmfPlayer::playClipping},
        {wmr::kPaintRegion, &WmfPlayer::playClipping},
        {wmr::kSelectClipRegion, &WmfPlayer::playClipping},
        {wmr::kSelectObject, &WmfPlayer::playObjects},
        {wmr::kSetTextAlign, &WmfPlayer::playState},
        {wmr::kDibCreatePatternBrush, &WmfPlayer::playObjects},
        {wmr::kDeleteObject, &WmfPlayer::playObjects},
        {wmr::kCreatePatternBrush, &WmfPlayer::playObjects},
        {wmr::kSetBkColor, &WmfPlayer::playState},
        {wmr::kSetTextColor, &WmfPlayer::playState},
        {wmr::kSetWindowOrg, &WmfPlayer::playState},
        {wmr::kSetWindowExt, &WmfPlayer::playState},
        {wmr::kOffsetWindowOrg, &WmfPlayer::playState},
        {wmr::kLineTo, &WmfPlayer::playShapes},
        {wmr::kMoveTo, &WmfPlayer::playState},
        {wmr::kOffsetClipRgn, &WmfPlayer::playClipping},
        {wmr::kFillRegion, &WmfPlayer::playClipping},
        {wmr::kCreatePenIndirect, &WmfPlayer::playObjects},
        {wmr::kCreateFontIndirect, &WmfPlayer::playObjects},
        {wmr::kCreateBrushIndirect, &WmfPlayer::playObjects},
        {wmr::kPolygon, &WmfPlayer::playShapes},
        {wmr::kPolyline, &WmfPlayer::playShapes},
        {wmr::kScaleWindowExt, &WmfPlayer::playState},
        {wmr::kExcludeClipRect, &WmfPlayer::playClipping},
        {wmr::kIntersectClipRect, &WmfPlayer::playClipping},
        {wmr::kEllipse, &WmfPlayer::playShapes},
        {wmr::kRectangle, &WmfPlayer::playShapes},
        {wmr::kSetPixel, &WmfPlayer::playShapes},
        {wmr::kTextOut, &WmfPlayer::playText},
        {wmr::kPolyPolygon, &WmfPlayer::playShapes},
        {wmr::kRoundRect, &WmfPlayer::playShapes},
        {wmr::kPatBlt, &WmfPlayer::playBitmaps},
        {wmr::kCreateRegion, &WmfPlayer::playObjects},
        {wmr::kArc, &WmfPlayer::playShapes},
        {wmr::kPie, &WmfPlayer::playShapes},
        {wmr::kChord, &WmfPlayer::playShapes},
        {wmr::kDibBitBlt, &WmfPlayer::playBitmaps},
        {wmr::kExtTextOut, &WmfPlayer::playText},
        {wmr::kDibStretchBlt, &WmfPlayer::playBitmaps},
        {wmr::kSetDibToDev, &WmfPlayer::playBitmaps},
        {wmr::kStretchDib, &WmfPlayer::playBitmaps},
    };
    // The order is checked when compiling, so a route added out of numerical order stops the build
    // rather than going astray at run time.
    static_assert(RoutesInOrder(kRoutes));
    // Gives the handler routed to the kind, or null when the kind has no route.
    return FindRoute(kRoutes, function);
}

}  // namespace platform::metafile
