// The pictures of the notification icon: a small tilted picture, and a clock face whose hands
// show the time. Drawn at 16 x 16 design pixels on fuchsia, which is transparent in the icon.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

constexpr int kTrayImageSize = 16;
constexpr QRgb kTrayBackground = qRgb(255, 0, 255);

// Image 0 (the small picture) or 1 (the clock face), opaque, on the fuchsia background.
QImage TrayBaseImage(int index);

// Paints the pixels from `from` towards `to` with whole-pixel steps, leaving `to` itself
// unpainted; pixels outside the image are skipped.
void DrawLineWithoutEnd(QImage& image, QPoint from, QPoint to, QRgb color);

// One clock hand from the face's centre (7, 8): `turn` is the fraction of a full turn clockwise
// from twelve o'clock, `length` in pixels. The line is black, its end pixel silver.
void DrawHand(QImage& image, double turn, double length);

// The icon picture for an icon mode at a local time: image 0 for modes 0 and 1 (and for a mode
// outside 0..2), the clock with its hands for mode 2. Pixels of the bottom-left pixel's colour
// are transparent.
QImage MakeIconImage(int mode, int hour, int minute);

// The picture enlarged by the whole factor nearest to the device pixel ratio (at least 1),
// pixel by pixel, so that the design's pixels stay sharp.
QImage ScaleForPixelRatio(const QImage& image, double pixelRatio);
