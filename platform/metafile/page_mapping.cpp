// Map modes: fixed metric and English units turn the y axis up; isotropic keeps the aspect.
#include "platform/metafile/page_mapping.h"

#include "platform/metafile/limits.h"

#include <cmath>

namespace platform::metafile {
namespace {

// Millimetres per logical unit of the fixed map modes.
double millimetresPerUnit(std::uint32_t mapMode) {
    // Twips are 1/1440 inch, hence 25.4 / 1440 mm. Any mode not listed gives 0, which
    // pageTransform takes as one device unit per logical unit.
    switch (mapMode) {
        case kMapLoMetric:
            return 0.1;
        case kMapHiMetric:
            return 0.01;
        case kMapLoEnglish:
            return 0.254;
        case kMapHiEnglish:
            return 0.0254;
        case kMapTwips:
            return 25.4 / 1440;
        default:
            return 0;
    }
}

QSizeF viewportScale(const DcState& state) {
    const double sx = state.viewportExt.width() / state.windowExt.width();
    const double sy = state.viewportExt.height() / state.windowExt.height();
    if (state.mapMode != kMapIsotropic) {
        return {sx, sy};
    }
    // Isotropic modes use the smaller magnitude on both axes and keep each axis's sign. A 200 x
    // -100 viewport over a 100 x 100 window gives 2 and -1, so the scale becomes (1, -1).
    const double common = std::min(std::abs(sx), std::abs(sy));
    return {std::copysign(common, sx), std::copysign(common, sy)};
}

}  // namespace

QTransform pageTransform(const DcState& state, const DeviceResolution& resolution) {
    QSizeF scale;
    if (state.mapMode == kMapIsotropic || state.mapMode == kMapAnisotropic) {
        scale = viewportScale(state);
    } else if (const double mm = millimetresPerUnit(state.mapMode); mm > 0) {
        // The scale is in pixels per logical unit: LoMetric at the default 96 dpi gives 0.1 x 96 /
        // 25.4, about 0.378. y is negated so that logical y grows upward.
        scale = QSizeF(mm * resolution.x, -mm * resolution.y);
    } else {
        scale = QSizeF(1, 1);
    }
    // device = (logical - window origin) * scale + viewport origin
    return QTransform(scale.width(), 0, 0, scale.height(),
                      state.viewportOrg.x() - state.windowOrg.x() * scale.width(),
                      state.viewportOrg.y() - state.windowOrg.y() * scale.height());
}

bool isUsableTransform(const QTransform& t) {
    const double values[] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
    for (double value : values) {
        if (!std::isfinite(value) || std::abs(value) > kMaxCoordinate) {
            return false;
        }
    }
    // A determinant near zero means the transform flattens area onto a line or a point.
    const double det = t.m11() * t.m22() - t.m12() * t.m21();
    return std::isfinite(det) && std::abs(det) > 1e-12;
}

}  // namespace platform::metafile
