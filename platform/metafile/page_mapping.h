// From logical units to device units: the map mode with its window and viewport.
#pragma once

#include "platform/metafile/dc_state.h"

#include <QTransform>

namespace platform::metafile {

// Device pixels per millimetre of the device the metafile was made for.
struct DeviceResolution {
    double x = 96 / 25.4;
    double y = 96 / 25.4;
};

// The page transform of `state` (without the world transform).
QTransform pageTransform(const DcState& state, const DeviceResolution& resolution);

// True when every coefficient is finite and within the coordinate cap, and the transform keeps
// some area (a collapsed transform would divide by zero when text or patterns undo it).
bool isUsableTransform(const QTransform& transform);

}  // namespace platform::metafile
