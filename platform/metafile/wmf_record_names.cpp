// Names of record functions for reports.
#include "platform/metafile/wmf_records.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform::metafile::wmr {
namespace {

// The lookup below searches linearly, so the order of entries does not matter, even though they
// are listed by number. Every function without an entry gets no name.
constexpr std::pair<std::uint16_t, const char*> kNames[] = {
    {0x0000, "Eof"},
    {0x001E, "SaveDC"},
    {0x0035, "RealizePalette"},
    {0x0037, "SetPalEntries"},
    {0x00F7, "CreatePalette"},
    {0x0102, "SetBkMode"},
    {0x0103, "SetMapMode"},
    {0x0104, "SetROP2"},
    {0x0105, "SetRelAbs"},
    {0x0106, "SetPolyFillMode"},
    {0x0107, "SetStretchBltMode"},
    {0x0108, "SetTextCharExtra"},
    {0x0127, "RestoreDC"},
    {0x012A, "InvertRegion"},
    {0x012B, "PaintRegion"},
    {0x012C, "SelectClipRegion"},
    {0x012D, "SelectObject"},
    {0x012E, "SetTextAlign"},
    {0x0139, "ResizePalette"},
    {0x0142, "DIBCreatePatternBrush"},
    {0x0149, "SetLayout"},
    {0x01F0, "DeleteObject"},
    {0x01F9, "CreatePatternBrush"},
    {0x0201, "SetBkColor"},
    {0x0209, "SetTextColor"},
    {0x020A, "SetTextJustification"},
    {0x020B, "SetWindowOrg"},
    {0x020C, "SetWindowExt"},
    {0x020D, "SetViewportOrg"},
    {0x020E, "SetViewportExt"},
    {0x020F, "OffsetWindowOrg"},
    {0x0211, "OffsetViewportOrg"},
    {0x0213, "LineTo"},
    {0x0214, "MoveTo"},
    {0x0220, "OffsetClipRgn"},
    {0x0228, "FillRegion"},
    {0x0231, "SetMapperFlags"},
    {0x0234, "SelectPalette"},
    {0x02FA, "CreatePenIndirect"},
    {0x02FB, "CreateFontIndirect"},
    {0x02FC, "CreateBrushIndirect"},
    {0x0324, "Polygon"},
    {0x0325, "Polyline"},
    {0x0410, "ScaleWindowExt"},
    {0x0412, "ScaleViewportExt"},
    {0x0415, "ExcludeClipRect"},
    {0x0416, "IntersectClipRect"},
    {0x0418, "Ellipse"},
    {0x0419, "FloodFill"},
    {0x041B, "Rectangle"},
    {0x041F, "SetPixel"},
    {0x0429, "FrameRegion"},
    {0x0436, "AnimatePalette"},
    {0x0521, "TextOut"},
    {0x0538, "PolyPolygon"},
    {0x0548, "ExtFloodFill"},
    {0x061C, "RoundRect"},
    {0x061D, "PatBlt"},
    {0x0626, "Escape"},
    {0x06FF, "CreateRegion"},
    {0x0817, "Arc"},
    {0x081A, "Pie"},
    {0x0830, "Chord"},
    {0x0922, "BitBlt"},
    {0x0940, "DIBBitBlt"},
    {0x0A32, "ExtTextOut"},
    {0x0B23, "StretchBlt"},
    {0x0B41, "DIBStretchBlt"},
    {0x0D33, "SetDIBitsToDevice"},
    {0x0F43, "StretchDIB"},
};

}  // namespace

// Returns the first entry whose number matches. For example, 0x0F43 gives "StretchDIB", while
// 0x0001, which has no entry, gives null.
const char* recordName(std::uint16_t function) {
    const auto* found =
        std::find_if(std::begin(kNames), std::end(kNames),
                     [function](const auto& entry) { return entry.first == function; });
    // A null result leaves it to the caller to show the bare number.
    return found == std::end(kNames) ? nullptr : found->second;
}

}  // namespace platform::metafile::wmr
