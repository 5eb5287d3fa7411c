// The device context the records draw on: drawing state, objects, paths and clipping over a
// QPainter. Both metafile formats play onto it; coordinates are logical units.
#pragma once

#include "platform/metafile/dc_state.h"
#include "platform/metafile/object_table.h"
#include "platform/metafile/page_mapping.h"
#include "platform/metafile/reach.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdint>
#include <span>
#include <vector>

namespace platform::metafile {

enum class ArcKind { Arc, ArcTo, Chord, Pie };

// Region combination modes of clip records.
enum RegionMode : std::uint32_t {
    kRegionAnd = 1,
    kRegionOr = 2,
    kRegionXor = 3,
    kRegionDiff = 4,
    kRegionCopy = 5
};

// Raster operations of block transfers that the player renders.
inline constexpr std::uint32_t kRopSourceCopy = 0x00CC0020;
inline constexpr std::uint32_t kRopSourceAnd = 0x008800C6;
inline constexpr std::uint32_t kRopSourcePaint = 0x00EE0086;
inline constexpr std::uint32_t kRopSourceInvert = 0x00660046;
inline constexpr std::uint32_t kRopNotSourceCopy = 0x00330008;
inline constexpr std::uint32_t kRopPatternCopy = 0x00F00021;
inline constexpr std::uint32_t kRopPatternInvert = 0x005A0049;
inline constexpr std::uint32_t kRopDestinationInvert = 0x00550009;
inline constexpr std::uint32_t kRopBlackness = 0x00000042;
inline constexpr std::uint32_t kRopWhiteness = 0x00FF0062;

// Text output options.
inline constexpr std::uint32_t kTextOpaque = 0x0002;
inline constexpr std::uint32_t kTextClipped = 0x0004;

// A corner of a gradient fill: a logical point and its colour.
struct GradientVertex {
    QPointF point;
    QColor color;
};

struct TextRun {
    QPointF reference;
    QString text;
    std::vector<double> advances;  // logical units per character; empty for natural spacing
    std::uint32_t options = 0;
    QRectF rectangle;  // logical; used with kTextOpaque or kTextClipped
};

class Canvas {
  public:
    struct Setup {
        QTransform deviceToTarget;  // device units to painter coordinates
        DeviceResolution resolution;
        std::size_t objectSlots = 0;
        // The pixels of the painter's device the picture covers; its area sets the work budget.
        QRectF target;
    };

    Canvas(QPainter& painter, const Setup& setup);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    DcState& state() { return state_; }
    ObjectTable& objects() { return objects_; }
    std::uint64_t& pixelBudget() { return pixelBudget_; }
    // Counts shapes' points and text against the play's caps; false once a cap is passed, and
    // the play ends (stopReason() says why).
    bool spendPoints(std::uint64_t count);
    bool spendCharacters(std::uint64_t count);
    // Counts the target pixels an operation touches (its bounds in painter coordinates, cut to
    // the target) against the work budget; false, and the play ends, once the budget is spent.
    bool spendWork(const QRectF& bounds);
    // Why the play must end, or null while it may go on.
    const char* stopReason() const { return stopReason_; }

    // Recomputes the logical-to-device mapping after a window, viewport, map mode or world
    // transform change; false when the result is unusable (the caller ends the play).
    bool mappingChanged();
    const QTransform& logicalToDevice() const { return logicalToDevice_; }

    bool save();
    // Restores a saved state: a negative level counts back from the newest; false when no
    // such level exists (the state is left as it is).
    bool restore(int level);

    // Selects a pen, brush or font; false for objects that cannot be selected.
    bool select(const GdiObject& object);

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void polyline(const QPolygonF& points);
    void polylineTo(const QPolygonF& points);
    void polygon(const QPolygonF& points);
    void polyPolygon(const std::vector<QPolygonF>& polygons);
    void polyPolyline(const std::vector<QPolygonF>& lines);
    void polyBezier(const QPolygonF& points);
    void polyBezierTo(const QPolygonF& points);
    void polyDraw(const QPolygonF& points, std::span<const std::uint8_t> types);
    void rectangle(const QRectF& box);
    void roundRect(const QRectF& box, QSizeF corner);
    void ellipse(const QRectF& box);
    void arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end);
    void angleArc(QPointF center, double radius, double startDegrees, double sweepDegrees);
    void setPixel(QPointF point, QColor color);
    void text(const TextRun& run);

    // Fills, or frames, an area given in device units with a brush.
    void fillDeviceArea(const QPainterPath& area, const GdiBrush& brush);
    void invertDeviceArea(const QPainterPath& area);
    // The border of a device area, `stroke` logical units wide and high, inside its edges.
    QPainterPath regionFrame(const QPainterPath& area, QSizeF stroke) const;
    // A block transfer without a source: the brush, black, white or an inversion.
    void patternBlt(const QRectF& box, std::uint32_t rop);
    // A block transfer of `image`'s `source` rectangle into `box`.
    void drawImage(const QImage& image, const QRectF& source, const QRectF& box, std::uint32_t rop);
    // The same with the source placed by `place` (logical units), such as onto a parallelogram.
    void drawImage(const QImage& image, const QRectF& source, const QTransform& place,
                   std::uint32_t rop);
    // Fills the rectangle spanned by two vertices with a colour ramp across (or down) it.
    void gradientRectangle(const GradientVertex& from, const GradientVertex& to, bool vertical);
    // Fills a triangle, each pixel's colour interpolated between its corners' colours.
    void gradientTriangle(const GradientVertex& a, const GradientVertex& b,
                          const GradientVertex& c);
    // Opacity of the next block transfers (constant alpha of blended ones).
    void setOpacity(double opacity) { painter_.setOpacity(opacity); }

    void beginPath();
    void endPath();
    void abortPath();
    void closeFigure();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    void widenPath();
    void selectClipPath(std::uint32_t mode);

    void intersectClipRect(const QRectF& box);
    void excludeClipRect(const QRectF& box);
    // Combines an area in device units with the clip; a copy of nothing removes the clip.
    void selectClipArea(const std::optional<QPainterPath>& area, std::uint32_t mode);
    void offsetClip(QPointF offset);

  private:
    // The mean length on the target of a unit length under the mapping.
    static double scaleOf(const QTransform& t);
    QPen qtPen() const;
    QBrush qtBrush(const GdiBrush& brush) const;
    QTransform logicalToTarget() const { return logicalToDevice_ * deviceToTarget_; }
    void paint(QPainterPath shape, bool fill, bool stroke);
    // What of `shape` can show on the target through `mapping`, cut when it reaches far out.
    QPainterPath visiblePart(const QPainterPath& shape, const QTransform& mapping, double margin,
                             bool lines) const;
    void applyRop2();
    void applyClip();
    void combineClip(const QPainterPath& area, std::uint32_t mode);
    // Adds an open run to the path bracket or draws it with the pen.
    void addOpenFigure(const QPainterPath& figure, bool fromPosition);
    QPainterPath arcPath(ArcKind kind, const QRectF& box, QPointF start, QPointF end) const;
    void drawTextRun(const TextRun& run);
    // Draws a run's glyphs with the painter set to `frame`; offsets are each glyph's advance.
    void drawGlyphs(const TextRun& run, const QFont& font, const QTransform& frame, QPointF origin,
                    const std::vector<double>& offsets);

    QPainter& painter_;
    QTransform deviceToTarget_;
    DeviceResolution resolution_;
    ObjectTable objects_;
    DcState state_;
    std::vector<DcState> saved_;
    QTransform logicalToDevice_;
    bool inPath_ = false;
    QPainterPath bracket_;
    QPainterPath finishedPath_;
    std::uint64_t pointBudget_;
    std::uint64_t characterBudget_;
    std::uint64_t pixelBudget_;
    QRectF target_;
    std::uint64_t workBudget_;
    const char* stopReason_ = nullptr;
};

}  // namespace platform::metafile
