// Area-averaging resampling of raster pictures (private to the picture object).
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace platform {

class ArrivingRows;

// Stretches `source` to `targetSize` and returns only the part `visible` (in target coordinates,
// inside the target) as a 32-bit RGB image. Shrinking averages every source pixel by the area it
// covers; enlarging interpolates linearly between neighbours so that no blocks appear. With
// `arriving`, each source row is read only once it has arrived.
QImage ResampleArea(const QImage& source, QSize targetSize, QRect visible,
                    const ArrivingRows* arriving = nullptr);

// The same, written straight into a 32-bit `device` with the visible part's top-left corner at
// `at`; the caller makes sure that the part fits inside the device.
void ResampleAreaInto(const QImage& source, QSize targetSize, QRect visible, QImage& device,
                      QPoint at, const ArrivingRows* arriving = nullptr);

}  // namespace platform
