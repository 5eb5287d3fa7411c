// Drawing the notification icon's pictures and the clock's hands.
#include "agent/tray_images.h"

#include "app/foundation/round_half_up.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The pictures' colours; kTrayBackground fills the rest and is made transparent in MakeIconImage.
constexpr QRgb kYellow = qRgb(255, 224, 64);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kSilver = qRgb(192, 192, 192);

// The clock face's centre: (width div 2 - 1, height div 2).
constexpr QPoint kClockCentre(kTrayImageSize / 2 - 1, kTrayImageSize / 2);

// A small picture leaning to the right: white mount, yellow picture, grey edge.
constexpr std::array<const char*, kTrayImageSize> kPictureMap = {
    "................",  //
    "........gg......",  //
    "......ggwwg.....",  //
    "....ggwwwwwg....",  //
    "..ggwwwyywwwg...",  //
    ".gwwwwyyyywwwg..",  //
    "..gwwyyyyyywwwg.",  //
    "..gwwyyyyyyywwg.",  //
    "...gwwyyyyyywwg.",  //
    "...gwwwyyyywwg..",  //
    "....gwwwwwwwwg..",  //
    "....gwwwwgggg...",  //
    ".....gggg.......",  //
    "................",  //
    "................",  //
    "................",  //
};

// Any other character, '.' among them, gives the background.
QRgb MapColor(char code) {
    switch (code) {
        case 'g':
            return kGrey;
        case 'w':
            return kWhite;
        case 'y':
            return kYellow;
        default:
            return kTrayBackground;
    }
}

QImage NewTrayImage() {
    QImage image(kTrayImageSize, kTrayImageSize, QImage::Format_RGB32);
    image.fill(kTrayBackground);
    return image;
}

// One map character per pixel, row by y and column by x; each map row needs at least
// kTrayImageSize characters.
QImage PictureImage() {
    QImage image = NewTrayImage();
    for (int y = 0; y < kTrayImageSize; ++y) {
        for (int x = 0; x < kTrayImageSize; ++x) {
            image.setPixel(x, y, MapColor(kPictureMap[y][x]));
        }
    }
    return image;
}

// A round face on (7, 8): white inside, a yellow ring, a grey rim; the squared distances keep
// every pixel a whole-number decision.
QImage ClockImage() {
    // Example, with dx and dy from the centre: (4, 2) gives 20, white; (5, 1) gives 26, yellow;
    // (6, 1) gives 37, grey; anything beyond 42 keeps the background.
    QImage image = NewTrayImage();
    for (int y = 0; y < kTrayImageSize; ++y) {
        for (int x = 0; x < kTrayImageSize; ++x) {
            const int dx = x - kClockCentre.x();
            const int dy = y - kClockCentre.y();
            const int distance2 = dx * dx + dy * dy;
            if (distance2 <= 20) {
                image.setPixel(x, y, kWhite);
            } else if (distance2 <= 30) {
                image.setPixel(x, y, kYellow);
            } else if (distance2 <= 42) {
                image.setPixel(x, y, kGrey);
            }
        }
    }
    return image;
}

// Points off the image are skipped, so a hand may reach past the edge.
void SetPixelInside(QImage& image, int x, int y, QRgb color) {
    if (image.valid(x, y)) {
        image.setPixel(x, y, color);
    }
}

}  // namespace

// Index 1 gives the clock face; any other index gives the picture.
QImage TrayBaseImage(int index) {
    return index == 1 ? ClockImage() : PictureImage();
}

// Bresenham's integer line; `dy` is kept negative, and the loop stops before `to`, so equal points
// draw nothing.
void DrawLineWithoutEnd(QImage& image, QPoint from, QPoint to, QRgb color) {
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    while (x != to.x() || y != to.y()) {
        SetPixelInside(image, x, y, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// A turn of 0 points up. At a turn of 0.25 the angle is 1.5π, so sin is -1 and cos is 0, and a
// length of 4 ends at (11, 8), pointing to three o'clock. The end pixel is silver, the rest of the
// hand black.
void DrawHand(QImage& image, double turn, double length) {
    const double angle = (1.0 - turn) * 2.0 * std::numbers::pi;
    const QPoint end(RoundHalfUp(kClockCentre.x() - std::sin(angle) * length),
                     RoundHalfUp(kClockCentre.y() - std::cos(angle) * length));
    DrawLineWithoutEnd(image, kClockCentre, end, kBlack);
    SetPixelInside(image, end.x(), end.y(), kSilver);
}

// Only mode 2 draws the clock. At 15:30 the hour turn is 15.5 / 12, about 1.29, which sin and cos
// treat like 3.5 / 12.
QImage MakeIconImage(int mode, int hour, int minute) {
    QImage image = TrayBaseImage(mode == 2 ? 1 : 0);
    if (mode == 2) {
        DrawHand(image, (hour + minute / 60.0) / 12.0, 4.0);
        DrawHand(image, minute / 60.0, 4.5);
    }
    // The bottom-left pixel is background in both base images. Every pixel of that colour becomes
    // fully transparent.
    const QRgb transparent = image.pixel(0, kTrayImageSize - 1);
    QImage icon = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (icon.pixel(x, y) == transparent) {
                icon.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return icon;
}

// The ratio is rounded to a whole factor of at least 1: 1.25 gives 1 and 1.5 gives 2. Fast scaling
// keeps the pixels hard-edged.
QImage ScaleForPixelRatio(const QImage& image, double pixelRatio) {
    const int factor = std::max(1, static_cast<int>(std::lround(pixelRatio)));
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}
