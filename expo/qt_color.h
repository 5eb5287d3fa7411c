// Conversions between the design's colour values (red in the low byte) and Qt's pixels.
#pragma once

#include "expo/color_model.h"

#include <QColor>

inline QRgb ToQRgb(Color color) {
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

inline Color FromQRgb(QRgb pixel) {
    return MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
