// Cutting areas (polygon clipping) and lines (segment clipping) to a convex window.
#include "platform/metafile/reach.h"

#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::metafile {
namespace {

// Shapes whose bounds stay this close to the target are drawn untouched.
constexpr double kReach = 4096;

// A window edge from `from` to `to`; the inside lies where `side` has the window's sign.
struct Edge {
    QPointF from;
    QPointF to;
    double orientation;

    double side(QPointF p) const {
        return orientation * ((to.x() - from.x()) * (p.y() - from.y()) -
                              (to.y() - from.y()) * (p.x() - from.x()));
    }
};

std::vector<Edge> edgesOf(const QPolygonF& window) {
    double area = 0;
    for (qsizetype i = 0; i < window.size(); ++i) {
        const QPointF a = window[i];
        const QPointF b = window[(i + 1) % window.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    std::vector<Edge> edges;
    for (qsizetype i = 0; i < window.size(); ++i) {
        edges.push_back({window[i], window[(i + 1) % window.size()], area < 0 ? -1.0 : 1.0});
    }
    return edges;
}

QPointF crossing(QPointF a, QPointF b, double sideA, double sideB) {
    const double t = sideA / (sideA - sideB);
    return a + (b - a) * t;
}

// Curves are split until they are this close to straight, in target pixels.
constexpr double kFlatness = 0.2;
constexpr int kMaxSplits = 24;

double distanceFromLine(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) {
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    }
    return std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / length;
}

// Adds a cubic curve's points after `p0`: finely where it can show, as its chord where all its
// control points lie outside the window (the curve and chord then differ only outside it).
void addCurve(QPolygonF& out, const std::array<QPointF, 4>& p, const QRectF& window, int depth) {
    const QRectF box = QPolygonF({p[0], p[1], p[2], p[3]}).boundingRect();
    const bool flat = distanceFromLine(p[1], p[0], p[3]) <= kFlatness &&
                      distanceFromLine(p[2], p[0], p[3]) <= kFlatness;
    if (flat || depth >= kMaxSplits || !box.intersects(window)) {
        out.append(p[3]);
        return;
    }
    const QPointF a = (p[0] + p[1]) / 2;
    const QPointF b = (p[1] + p[2]) / 2;
    const QPointF c = (p[2] + p[3]) / 2;
    const QPointF ab = (a + b) / 2;
    const QPointF bc = (b + c) / 2;
    const QPointF middle = (ab + bc) / 2;
    addCurve(out, {p[0], a, ab, middle}, window, depth + 1);
    addCurve(out, {middle, bc, c, p[3]}, window, depth + 1);
}

// The subpaths of `shape` as polygons in target coordinates.
QList<QPolygonF> flatten(const QPainterPath& shape, const QTransform& mapping,
                         const QRectF& window) {
    QList<QPolygonF> polygons;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        const QPointF point = mapping.map(QPointF(e));
        if (e.isMoveTo() || polygons.isEmpty()) {
            polygons.append(QPolygonF({point}));
        } else if (e.isLineTo() || i + 2 >= shape.elementCount()) {
            polygons.back().append(point);
        } else {
            const QPointF second = mapping.map(QPointF(shape.elementAt(i + 1)));
            const QPointF end = mapping.map(QPointF(shape.elementAt(i + 2)));
            addCurve(polygons.back(), {polygons.back().back(), point, second, end}, window, 0);
            i += 2;
        }
    }
    return polygons;
}

// One step of polygon clipping: the part of a closed polygon on the inner side of one edge.
// Cut edges run along the window's edge, which keeps the winding of every point inside.
QPolygonF keepInside(const QPolygonF& polygon, const Edge& edge) {
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        const double sideA = edge.side(a);
        const double sideB = edge.side(b);
        if (sideA >= 0) {
            kept.append(a);
        }
        if ((sideA >= 0) != (sideB >= 0)) {
            kept.append(crossing(a, b, sideA, sideB));
        }
    }
    return kept;
}

QPainterPath clipAreas(const QList<QPolygonF>& polygons, const std::vector<Edge>& edges) {
    QPainterPath result;
    for (QPolygonF polygon : polygons) {
        for (const Edge& edge : edges) {
            polygon = keepInside(polygon, edge);
        }
        if (polygon.size() >= 3) {
            result.addPolygon(polygon);
            result.closeSubpath();
        }
    }
    return result;
}

// The visible part of the segment a-b as parameters along it, or false when none is.
bool clipSegment(QPointF a, QPointF b, const std::vector<Edge>& edges, double& enter,
                 double& leave) {
    enter = 0;
    leave = 1;
    for (const Edge& edge : edges) {
        const double sideA = edge.side(a);
        const double sideB = edge.side(b);
        if (sideA < 0 && sideB < 0) {
            return false;
        }
        if (sideA < 0) {
            enter = std::max(enter, sideA / (sideA - sideB));
        } else if (sideB < 0) {
            leave = std::min(leave, sideA / (sideA - sideB));
        }
    }
    return enter <= leave;
}

// The visible runs of one polyline; a closed one whose first and last runs meet at its start
// keeps that corner joined.
std::vector<QPolygonF> visibleRuns(const QPolygonF& line, const std::vector<Edge>& edges) {
    std::vector<QPolygonF> runs;
    bool running = false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        double enter = 0;
        double leave = 0;
        if (!clipSegment(a, b, edges, enter, leave)) {
            running = false;
            continue;
        }
        if (!running || enter > 0) {
            runs.push_back(QPolygonF({a + (b - a) * enter}));
        }
        runs.back().append(a + (b - a) * leave);
        running = leave >= 1;
    }
    const bool closed = line.size() > 2 && line.front() == line.back();
    if (closed && runs.size() > 1 && runs.front().front() == line.front() &&
        runs.back().back() == line.back()) {
        runs.back().append(runs.front().mid(1));
        runs.erase(runs.begin());
    }
    return runs;
}

QPainterPath clipLines(const QList<QPolygonF>& lines, const std::vector<Edge>& edges) {
    QPainterPath result;
    for (const QPolygonF& line : lines) {
        for (const QPolygonF& run : visibleRuns(line, edges)) {
            result.addPolygon(run);
        }
    }
    return result;
}

}  // namespace

QPainterPath withinReach(const QPainterPath& shape, const QTransform& mapping, QSizeF targetSize,
                         double margin, bool lines) {
    const QRectF target(QPointF(0, 0), targetSize);
    const QRectF bounds = mapping.mapRect(shape.controlPointRect());
    if (target.adjusted(-kReach, -kReach, kReach, kReach).contains(bounds)) {
        return shape;
    }
    bool invertible = false;
    const QTransform back = mapping.inverted(&invertible);
    if (!invertible) {
        return {};
    }
    const QRectF window = target.adjusted(-margin, -margin, margin, margin);
    const QList<QPolygonF> polygons = flatten(shape, mapping, window);
    const QPolygonF corners(window);
    const std::vector<Edge> edges = edgesOf(QPolygonF(corners.begin(), corners.begin() + 4));
    QPainterPath cut = lines ? clipLines(polygons, edges) : clipAreas(polygons, edges);
    cut.setFillRule(shape.fillRule());
    return back.map(cut);
}

}  // namespace platform::metafile
