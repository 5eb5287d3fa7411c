// Area-averaging resampling of raster pictures (private to the picture object).
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>

namespace platform {

class ArrivingRows;

// Told of device rows [first, last) once their pixels are final; called from the threads that
// draw, for rows of their own, possibly at the same time.
using RowsDrawn = std::function<void(int first, int last)>;

// Stretches `source` to `targetSize` and returns only the part `visible` (in target coordinates,
// inside the target) as a 32-bit RGB image. Shrinking averages every source pixel by the area it
// covers; enlarging interpolates linearly between neighbours so that no blocks appear. With
// `arriving`, each source row is read only once it has arrived.
QImage ResampleArea(const QImage& source, QSize targetSize, QRect visible,
                    const ArrivingRows* arriving = nullptr);

// The same, written straight into a 32-bit `device` with the visible part's top-left corner at
// `at`; the caller makes sure that the part fits inside the device.
// `drawn` hears of the rows as they are done.
void ResampleAreaInto(const QImage& source, QSize targetSize, QRect visible, QImage& device,
                      QPoint at, const ArrivingRows* arriving = nullptr,
                      const RowsDrawn& drawn = {});

}  // namespace platform
