// Record functions of Windows metafiles that the player reads.
#pragma once

#include <cstdint>

namespace platform::metafile::wmr {

enum : std::uint16_t {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kCreatePalette = 0x00F7,
    kSetBkMode = 0x0102,
    kSetRop2 = 0x0104,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kInvertRegion = 0x012A,
    kPaintRegion = 0x012B,
    kSelectClipRegion = 0x012C,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kOffsetWindowOrg = 0x020F,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kOffsetClipRgn = 0x0220,
    kFillRegion = 0x0228,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kExcludeClipRect = 0x0415,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kFloodFill = 0x0419,
    kFrameRegion = 0x0429,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kExtFloodFill = 0x0548,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kCreateRegion = 0x06FF,
    kBitBlt = 0x0922,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kStretchBlt = 0x0B23,
    kDibStretchBlt = 0x0B41,
    kSetDibToDev = 0x0D33,
    kStretchDib = 0x0F43,
};

// Functions the player passes over: palettes, escapes (comments among them) and settings that
// change nothing a 32-bit picture stretched onto its target shows.
enum : std::uint16_t {
    kRealizePalette = 0x0035,
    kSetPalEntries = 0x0037,
    kSetRelAbs = 0x0105,
    kSetStretchBltMode = 0x0107,
    kResizePalette = 0x0139,
    kSetLayout = 0x0149,
    kSetMapperFlags = 0x0231,
    kSelectPalette = 0x0234,
    kAnimatePalette = 0x0436,
    kEscape = 0x0626,
};

// Functions the player does not read: the window is always stretched onto the target, whatever
// the viewport says, and character spacing settings are not applied. The map mode is read only
// as far as to tell the anisotropic mode, which is the one played, from the others.
enum : std::uint16_t {
    kSetMapMode = 0x0103,
    kSetTextCharExtra = 0x0108,
    kSetTextJustification = 0x020A,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kOffsetViewportOrg = 0x0211,
    kScaleViewportExt = 0x0412,
};

// The record function's name for reports, such as "StretchDIB"; null for functions not listed.
const char* recordName(std::uint16_t function);

}  // namespace platform::metafile::wmr
