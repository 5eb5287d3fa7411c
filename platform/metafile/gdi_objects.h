// The drawing objects a metafile creates and selects: pens, brushes, fonts, regions.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace platform::metafile {

// Pen style bits as the records store them.
inline constexpr std::uint32_t kPenStyleMask = 0x0000000F;
inline constexpr std::uint32_t kPenEndCapMask = 0x00000F00;
inline constexpr std::uint32_t kPenJoinMask = 0x0000F000;
inline constexpr std::uint32_t kPenGeometric = 0x00010000;
enum PenStyle : std::uint32_t {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4,
    kPenNull = 5,
    kPenInsideFrame = 6,
    kPenUserStyle = 7,
    kPenAlternate = 8,
};

struct GdiPen {
    std::uint32_t style = kPenSolid;
    double width = 0;  // logical units; 0 is one device pixel
    QColor color = Qt::black;
    std::vector<double> dashes;  // logical units, for user styles
};

// A monochrome pattern draws its 0 bits in the text colour and its 1 bits in the background
// colour of the moment it is used; its image holds them as black and white.
enum class BrushKind { Solid, Null, Hatched, Pattern, MonoPattern };

struct GdiBrush {
    BrushKind kind = BrushKind::Solid;
    QColor color = Qt::white;
    std::uint32_t hatch = 0;
    QImage pattern;  // for pattern brushes; 8 x 8 device pixels and up
};

struct GdiFont {
    double height = -12;  // logical units: negative is the character height, positive the cell
    double width = 0;
    double escapement = 0;  // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString face;
};

// A clipping or painting region, in the units its record states (device units for enhanced
// files, logical units for Windows metafiles).
struct GdiRegion {
    QPainterPath area;
};

// Objects the player keeps a slot for but never draws with (palettes, colour spaces).
struct GdiInert {};

using GdiObject = std::variant<std::monostate, GdiPen, GdiBrush, GdiFont, GdiRegion, GdiInert>;

// A colour reference: red in the low byte. Palette-index and palette-relative forms fall back to
// their low three bytes, as drawing without a palette does.
QColor colorFromRef(std::uint32_t ref);

// The stock object with this number (0..19), or an empty object for an unknown number.
GdiObject stockObject(std::uint32_t number);

}  // namespace platform::metafile
