// Work area rectangles from the desktop's own sources, matched to the monitors. Every number comes
// from another program: sizes are checked and sums made in 64 bits before a rectangle is kept.
#include "platform/desktop/work_areas.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

// Each rectangle of a property takes four values: x, y, width, height.
constexpr std::size_t kValuesPerRect = 4;
// Larger than any desktop; keeps every sum of coordinates inside an int.
constexpr std::int64_t kLargestCoordinate = 1 << 24;

bool HasArea(const ScreenRect& rect) {
    return rect.right > rect.left && rect.bottom > rect.top;
}

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return ScreenRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
}

// x, y, width and height as a rectangle; none when a value is out of any desktop's range.
std::optional<ScreenRect> RectOf(std::int64_t x, std::int64_t y, std::int64_t width,
                                 std::int64_t height) {
    const auto inRange = [](std::int64_t value) {
        return value > -kLargestCoordinate && value < kLargestCoordinate;
    };
    if (!inRange(x) || !inRange(y) || width <= 0 || height <= 0 || width >= kLargestCoordinate ||
        height >= kLargestCoordinate) {
        return std::nullopt;
    }
    return ScreenRect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width),
                      static_cast<int>(y + height)};
}

// The rectangle number `index` of a property's values; none when the values end before it.
std::optional<ScreenRect> RectAt(const std::vector<std::uint32_t>& values, std::size_t index) {
    if (index >= values.size() / kValuesPerRect) {
        return std::nullopt;
    }
    const std::uint32_t* v = values.data() + index * kValuesPerRect;
    return RectOf(v[0], v[1], v[2], v[3]);
}

bool Contains(const ScreenRect& rect, std::int64_t x, std::int64_t y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The part of `area` on `monitor`; none when it misses the monitor.
std::optional<ScreenRect> CutTo(const Monitor& monitor, const ScreenRect& area) {
    const ScreenRect cut = Intersection(area, monitor.rect);
    return HasArea(cut) ? std::optional<ScreenRect>(cut) : std::nullopt;
}

int ScaledFromCorner(int corner, double logicalOffset, double ratio) {
    return corner + static_cast<int>(std::lround(logicalOffset * ratio));
}

// A rectangle in the compositor's logical pixels on `monitor`, in device pixels.
std::optional<ScreenRect> FromLogical(const Monitor& monitor, const QJsonObject& rect) {
    const auto x = static_cast<std::int64_t>(rect.value("x").toDouble());
    const auto y = static_cast<std::int64_t>(rect.value("y").toDouble());
    const std::optional<ScreenRect> logical =
        RectOf(x, y, static_cast<std::int64_t>(rect.value("width").toDouble()),
               static_cast<std::int64_t>(rect.value("height").toDouble()));
    if (!logical) {
        return std::nullopt;
    }
    const double ratio = monitor.pixelRatio;
    const ScreenRect device{
        ScaledFromCorner(monitor.rect.left, logical->left - monitor.rect.left, ratio),
        ScaledFromCorner(monitor.rect.top, logical->top - monitor.rect.top, ratio),
        ScaledFromCorner(monitor.rect.left, logical->right - monitor.rect.left, ratio),
        ScaledFromCorner(monitor.rect.top, logical->bottom - monitor.rect.top, ratio)};
    return CutTo(monitor, device);
}

// The values of one strut: a width from each edge of the root window, in this order, then the
// first and last pixel along each edge in the same order.
enum StrutEdge { kLeftEdge, kRightEdge, kTopEdge, kBottomEdge, kEdges };
constexpr std::size_t kPartialStrutValues = 12;

// The room one edge of a strut reserves on the root window; none when it reserves none.
std::optional<ScreenRect> ReservedRoom(const std::vector<std::uint32_t>& strut, int edge,
                                       std::int64_t rootWidth, std::int64_t rootHeight) {
    const bool across = edge == kTopEdge || edge == kBottomEdge;
    const std::int64_t along = across ? rootWidth : rootHeight;
    const std::int64_t width = std::min<std::int64_t>(strut[edge], across ? rootHeight : rootWidth);
    if (width == 0) {
        return std::nullopt;
    }
    const bool partial = strut.size() >= kPartialStrutValues;
    const std::int64_t first = partial ? strut[kEdges + 2 * edge] : 0;
    const std::int64_t last = partial ? strut[kEdges + 2 * edge + 1] : along - 1;
    const std::int64_t from = std::min(first, along);
    const std::int64_t to = std::min(last + 1, along);
    switch (edge) {
        case kLeftEdge:
            return RectOf(0, from, width, to - from);
        case kRightEdge:
            return RectOf(rootWidth - width, from, width, to - from);
        case kTopEdge:
            return RectOf(from, 0, to - from, width);
        default:
            return RectOf(from, rootHeight - width, to - from, width);
    }
}

// `area` less the room reserved at `edge` that reaches into `monitor`.
void CutReservedRoom(const Monitor& monitor, const ScreenRect& room, int edge, ScreenRect& area) {
    if (!HasArea(Intersection(room, monitor.rect))) {
        return;
    }
    switch (edge) {
        case kLeftEdge:
            area.left = std::max(area.left, room.right);
            break;
        case kRightEdge:
            area.right = std::min(area.right, room.left);
            break;
        case kTopEdge:
            area.top = std::max(area.top, room.bottom);
            break;
        default:
            area.bottom = std::min(area.bottom, room.top);
    }
}

}  // namespace

WorkAreas GtkWorkAreas(const std::vector<Monitor>& monitors,
                       const std::vector<std::uint32_t>& values) {
    WorkAreas areas(monitors.size());
    for (std::size_t i = 0; i < values.size() / kValuesPerRect; ++i) {
        const std::optional<ScreenRect> area = RectAt(values, i);
        if (!area) {
            continue;
        }
        const std::int64_t centreX = (std::int64_t{area->left} + area->right) / 2;
        const std::int64_t centreY = (std::int64_t{area->top} + area->bottom) / 2;
        for (std::size_t m = 0; m < monitors.size(); ++m) {
            if (!areas[m] && Contains(monitors[m].rect, centreX, centreY)) {
                areas[m] = CutTo(monitors[m], *area);
                break;
            }
        }
    }
    return areas;
}

WorkAreas NetWorkAreas(const std::vector<Monitor>& monitors,
                       const std::vector<std::uint32_t>& values, std::uint32_t currentDesktop) {
    WorkAreas areas(monitors.size());
    const std::optional<ScreenRect> area = RectAt(values, currentDesktop);
    if (!area) {
        return areas;
    }
    for (std::size_t m = 0; m < monitors.size(); ++m) {
        areas[m] = CutTo(monitors[m], *area);
    }
    return areas;
}

WorkAreas SwayWorkAreas(const std::vector<Monitor>& monitors, const std::string& reply) {
    WorkAreas areas(monitors.size());
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(reply));
    for (const QJsonValue& value : document.array()) {
        const QJsonObject workspace = value.toObject();
        if (!workspace.value("visible").toBool()) {
            continue;
        }
        const std::string output = workspace.value("output").toString().toStdString();
        for (std::size_t m = 0; m < monitors.size(); ++m) {
            if (!areas[m] && !output.empty() && monitors[m].name == output) {
                areas[m] = FromLogical(monitors[m], workspace.value("rect").toObject());
            }
        }
    }
    return areas;
}

WorkAreas StrutWorkAreas(const std::vector<Monitor>& monitors, const std::vector<X11Strut>& struts,
                         std::uint32_t rootWidth, std::uint32_t rootHeight) {
    std::vector<std::pair<int, ScreenRect>> rooms;
    for (const X11Strut& strut : struts) {
        if (strut.values.size() < kEdges) {
            continue;
        }
        for (int edge = kLeftEdge; edge < kEdges; ++edge) {
            if (const auto room = ReservedRoom(strut.values, edge, rootWidth, rootHeight)) {
                rooms.emplace_back(edge, *room);
                if (strut.window) {
                    rooms.emplace_back(edge, *strut.window);
                }
            }
        }
    }
    WorkAreas areas(monitors.size());
    if (rooms.empty()) {
        return areas;
    }
    for (std::size_t m = 0; m < monitors.size(); ++m) {
        ScreenRect area = monitors[m].rect;
        for (const auto& [edge, room] : rooms) {
            CutReservedRoom(monitors[m], room, edge, area);
        }
        if (HasArea(area)) {
            areas[m] = area;
        }
    }
    return areas;
}

void TakeWorkAreas(std::vector<Monitor>& monitors, const std::vector<WorkAreas>& sources) {
    for (std::size_t m = 0; m < monitors.size(); ++m) {
        for (const WorkAreas& source : sources) {
            if (m < source.size() && source[m]) {
                monitors[m].workArea = *source[m];
                break;
            }
        }
    }
}

std::vector<WorkAreas> X11WorkAreas(const std::vector<Monitor>& monitors,
                                    const X11WorkAreaProperties& properties) {
    return {
        GtkWorkAreas(monitors, properties.gtk),
        StrutWorkAreas(monitors, properties.struts, properties.rootWidth, properties.rootHeight),
        NetWorkAreas(monitors, properties.net, properties.currentDesktop)};
}

}  // namespace platform::desktop
