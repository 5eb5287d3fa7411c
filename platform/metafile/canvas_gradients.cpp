// Gradient fills: colour ramps over rectangles and shaded triangles.
#include "platform/metafile/canvas.h"

#include <QLinearGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::metafile {
namespace {

// Barycentric weights of `p` in the triangle (a, b, c); all three in 0..1 inside it.
std::array<double, 3> weights(QPointF p, QPointF a, QPointF b, QPointF c) {
    const double area = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
    const double wa =
        ((b.x() - p.x()) * (c.y() - p.y()) - (c.x() - p.x()) * (b.y() - p.y())) / area;
    const double wb =
        ((c.x() - p.x()) * (a.y() - p.y()) - (a.x() - p.x()) * (c.y() - p.y())) / area;
    return {wa, wb, 1 - wa - wb};
}

int blend(const std::array<double, 3>& w, int a, int b, int c) {
    return std::clamp(static_cast<int>(std::lround(w[0] * a + w[1] * b + w[2] * c)), 0, 255);
}

}  // namespace

void Canvas::gradientRectangle(const GradientVertex& from, const GradientVertex& to,
                               bool vertical) {
    const QRectF box = QRectF(from.point, to.point).normalized();
    if (inPath_ || !spendWork(logicalToTarget().mapRect(box))) {
        return;
    }
    QLinearGradient ramp(from.point, vertical ? QPointF(from.point.x(), to.point.y())
                                              : QPointF(to.point.x(), from.point.y()));
    ramp.setColorAt(0, from.color);
    ramp.setColorAt(1, to.color);
    QPainterPath area;
    area.addRect(box);
    painter_.setTransform(logicalToTarget());
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillPath(visiblePart(area, logicalToTarget(), kEdgeMargin, false), ramp);
}

// The triangle is shaded pixel by pixel on the target, over its bounds cut to the target, so a
// triangle of any logical size costs at most the target's pixels.
void Canvas::gradientTriangle(const GradientVertex& a, const GradientVertex& b,
                              const GradientVertex& c) {
    if (inPath_) {
        return;
    }
    const QTransform toTarget = logicalToTarget();
    const QPointF pa = toTarget.map(a.point);
    const QPointF pb = toTarget.map(b.point);
    const QPointF pc = toTarget.map(c.point);
    const double area =
        (pb.x() - pa.x()) * (pc.y() - pa.y()) - (pc.x() - pa.x()) * (pb.y() - pa.y());
    if (!std::isfinite(area) || std::abs(area) < 1e-9) {
        return;
    }
    const QRectF device(0, 0, painter_.device()->width(), painter_.device()->height());
    const QRect bounds = QPolygonF({pa, pb, pc}).boundingRect().intersected(device).toAlignedRect();
    // Shaded pixels count against the play's bitmap budget, as a bitmap of that size would.
    const auto pixels = static_cast<std::uint64_t>(bounds.width()) * bounds.height();
    if (bounds.isEmpty() || pixels > pixelBudget_ || !spendWork(bounds)) {
        return;
    }
    pixelBudget_ -= pixels;
    QImage shade(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    shade.fill(Qt::transparent);
    for (int y = 0; y < shade.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shade.scanLine(y));
        for (int x = 0; x < shade.width(); ++x) {
            const auto w =
                weights(QPointF(bounds.left() + x + 0.5, bounds.top() + y + 0.5), pa, pb, pc);
            if (w[0] < 0 || w[1] < 0 || w[2] < 0) {
                continue;
            }
            row[x] = qRgb(blend(w, a.color.red(), b.color.red(), c.color.red()),
                          blend(w, a.color.green(), b.color.green(), c.color.green()),
                          blend(w, a.color.blue(), b.color.blue(), c.color.blue()));
        }
    }
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(bounds.topLeft(), shade);
}

}  // namespace platform::metafile
