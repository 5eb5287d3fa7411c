// The selected pen and brush as the painter's, and the raster operation that combines what they
// draw with the picture.
#include "platform/metafile/canvas.h"

#include "platform/metafile/limits.h"

#include <algorithm>
#include <cmath>

namespace platform::metafile {
namespace {

// The least ink of a line thinner than a pixel, as a share of its colour.
constexpr double kThinLineInkFloor = 0.25;

Qt::PenCapStyle capOf(std::uint32_t style) {
    switch (style & kPenEndCapMask) {
        case 0x100:
            return Qt::SquareCap;
        case 0x200:
            return Qt::FlatCap;
        default:
            return Qt::RoundCap;
    }
}

Qt::PenJoinStyle joinOf(std::uint32_t style) {
    switch (style & kPenJoinMask) {
        case 0x1000:
            return Qt::BevelJoin;
        case 0x2000:
            return Qt::MiterJoin;
        default:
            return Qt::RoundJoin;
    }
}

Qt::PenStyle dashOf(std::uint32_t style) {
    switch (style & kPenStyleMask) {
        case kPenDash:
            return Qt::DashLine;
        case kPenDot:
        case kPenAlternate:
            return Qt::DotLine;
        case kPenDashDot:
            return Qt::DashDotLine;
        case kPenDashDotDot:
            return Qt::DashDotDotLine;
        default:
            return Qt::SolidLine;
    }
}

// Dash and gap lengths in pixels of one-pixel pens; empty for a solid line.
QList<qreal> thinDashes(std::uint32_t style) {
    switch (style & kPenStyleMask) {
        case kPenDash:
            return {18, 6};
        case kPenDot:
            return {3, 3};
        case kPenAlternate:
            return {1, 1};
        case kPenDashDot:
            return {9, 6, 3, 6};
        case kPenDashDotDot:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

QImage colouredPattern(const QImage& pattern, QColor zeros, QColor ones) {
    QImage result = pattern.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            row[x] = qRed(row[x]) == 0 ? zeros.rgb() : ones.rgb();
        }
    }
    return result;
}

Qt::BrushStyle hatchOf(std::uint32_t hatch) {
    switch (hatch) {
        case 0:
            return Qt::HorPattern;
        case 1:
            return Qt::VerPattern;
        case 2:
            return Qt::FDiagPattern;
        case 3:
            return Qt::BDiagPattern;
        case 4:
            return Qt::CrossPattern;
        default:
            return Qt::DiagCrossPattern;
    }
}

}  // namespace

double Canvas::scaleOf(const QTransform& t) {
    return std::sqrt(std::abs(t.determinant()));
}

QPen Canvas::qtPen() const {
    const GdiPen& pen = state_.pen;
    const std::uint32_t style = pen.style & kPenStyleMask;
    if (style == kPenNull) {
        return Qt::NoPen;
    }
    QPen result(state_.rop2 == kRop2Black   ? QColor(Qt::black)
                : state_.rop2 == kRop2White ? QColor(Qt::white)
                                            : pen.color);
    const double scale = scaleOf(logicalToTarget());
    // A pen of width 0 is one pixel of the device the picture was made for.
    const double targetWidth = pen.width > 0 ? pen.width * scale : scaleOf(deviceToTarget_);
    // A pen never draws thinner than one pixel of the target; a width the mapping makes
    // unmeasurable draws as that pixel too. A pen the mapping makes thinner than a pixel is
    // drawn one pixel wide with the ink its real width covers, so that the thin outlines of a
    // picture made smaller stay as light as they look at full size (with a floor that keeps
    // them visible).
    if (!(targetWidth > 1) || !std::isfinite(targetWidth)) {
        result.setCosmetic(true);
        result.setWidthF(1);
        if (std::isfinite(targetWidth) && state_.rop2 == kRop2CopyPen) {
            QColor ink = result.color();
            ink.setAlphaF(static_cast<float>(std::clamp(targetWidth, kThinLineInkFloor, 1.0)));
            result.setColor(ink);
        }
    } else {
        result.setWidthF(std::min(targetWidth, kMaxPenWidth) / scale);
    }
    result.setCapStyle(capOf(pen.style));
    result.setJoinStyle(joinOf(pen.style));
    const bool geometric = (pen.style & kPenGeometric) != 0;
    if (style == kPenUserStyle && !pen.dashes.empty() && pen.width > 0) {
        QList<qreal> pattern;
        for (double dash : pen.dashes) {
            pattern.append(std::max(dash / pen.width, 0.01));
        }
        if (pattern.size() % 2 != 0) {
            pattern.append(pattern.back());
        }
        result.setDashPattern(pattern);
    } else if (geometric) {
        result.setStyle(dashOf(pen.style));
    } else if (targetWidth <= 1) {
        // Plain pens wider than a pixel draw solid; thin ones dash in the system's own lengths
        // in pixels, which are longer than the painter's.
        const QList<qreal> pattern = thinDashes(pen.style);
        if (!pattern.isEmpty()) {
            result.setDashPattern(pattern);
        }
    }
    return result;
}

QBrush Canvas::qtBrush(const GdiBrush& brush) const {
    QBrush result;
    switch (brush.kind) {
        case BrushKind::Null:
            return Qt::NoBrush;
        case BrushKind::Solid:
            result = QBrush(brush.color);
            break;
        case BrushKind::Hatched:
            result = QBrush(brush.color, hatchOf(brush.hatch));
            break;
        case BrushKind::Pattern:
            result = QBrush(brush.pattern);
            break;
        case BrushKind::MonoPattern:
            result =
                QBrush(colouredPattern(brush.pattern, state_.textColor, state_.backgroundColor));
            break;
    }
    if (state_.rop2 == kRop2Black || state_.rop2 == kRop2White) {
        result = QBrush(state_.rop2 == kRop2Black ? Qt::black : Qt::white);
    }
    // Patterns and hatches keep their size in device pixels whatever the mapping.
    if (result.style() != Qt::SolidPattern) {
        result.setTransform(logicalToTarget().inverted());
    }
    return result;
}

void Canvas::applyRop2() {
    switch (state_.rop2) {
        case kRop2Not:
            painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
            break;
        case kRop2XorPen:
            painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            break;
        case kRop2NotCopyPen:
            painter_.setCompositionMode(QPainter::RasterOp_NotSource);
            break;
        default:
            painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
            break;
    }
}

}  // namespace platform::metafile
