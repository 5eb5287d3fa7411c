// The drawing state of a device context: what SaveDC keeps and RestoreDC brings back.
#pragma once

#include "platform/metafile/gdi_objects.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include <cstdint>
#include <optional>

namespace platform::metafile {

// The DcState fields that hold these codes are plain uint32 rather than these enum types, so a
// value outside the listed ones can still be stored and kept.
enum MapMode : std::uint32_t {
    kMapText = 1,
    kMapLoMetric = 2,
    kMapHiMetric = 3,
    kMapLoEnglish = 4,
    kMapHiEnglish = 5,
    kMapTwips = 6,
    kMapIsotropic = 7,
    kMapAnisotropic = 8,
};

enum BackgroundMode : std::uint32_t { kTransparent = 1, kOpaque = 2 };
enum FillMode : std::uint32_t { kAlternate = 1, kWinding = 2 };
enum Rop2 : std::uint32_t {
    kRop2Black = 1,
    kRop2NotCopyPen = 4,
    kRop2Not = 6,
    kRop2XorPen = 7,
    kRop2Nop = 11,
    kRop2CopyPen = 13,
    kRop2White = 16,
};

// Text alignment bits.
inline constexpr std::uint32_t kAlignUpdateCp = 0x01;
// Horizontal and vertical alignment are fields, not single flags. Mask first, then compare:
// (textAlign & kAlignHorizontalMask) == kAlignCenter. Testing the kAlignRight bit alone would also
// match center, since 0x06 contains 0x02.
inline constexpr std::uint32_t kAlignHorizontalMask = 0x06;
inline constexpr std::uint32_t kAlignRight = 0x02;
inline constexpr std::uint32_t kAlignCenter = 0x06;
inline constexpr std::uint32_t kAlignVerticalMask = 0x18;
inline constexpr std::uint32_t kAlignBottom = 0x08;
inline constexpr std::uint32_t kAlignBaseline = 0x18;

// With these defaults, window and viewport both sit at the origin with extents of 1, so logical
// and device units coincide until a record changes them.
struct DcState {
    std::uint32_t mapMode = kMapText;
    QPointF windowOrg{0, 0};
    QSizeF windowExt{1, 1};
    QPointF viewportOrg{0, 0};
    QSizeF viewportExt{1, 1};
    QTransform world;

    GdiPen pen;
    GdiBrush brush;
    GdiFont font;

    QColor textColor = Qt::black;
    QColor backgroundColor = Qt::white;
    std::uint32_t backgroundMode = kOpaque;
    std::uint32_t fillMode = kAlternate;
    std::uint32_t rop2 = kRop2CopyPen;
    std::uint32_t textAlign = 0;
    // False draws arcs counterclockwise by default.
    bool clockwiseArcs = false;

    QPointF position{0, 0};  // logical units
    // Clipping area in device units; none means the whole picture.
    std::optional<QPainterPath> clip;
};

}  // namespace platform::metafile
