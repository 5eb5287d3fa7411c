// Shared pieces of the exposition tests.
#include "expo_test_support.h"

#include "app/foundation/product.h"

#include <QGuiApplication>
#include <QPainter>

void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "expo_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        Product.Fill();
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

platform::ScreenGeometry MakeScreen(int width, int height) {
    platform::ScreenGeometry screen;
    screen.width = width;
    screen.height = height;
    // The work area is the whole screen, as if no panel took any of it.
    screen.workArea = platform::ScreenRect{0, 0, width, height};
    return screen;
}

platform::Picture SolidPicture(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    return platform::Picture(std::move(image));
}

platform::PlayReport BoxMetafile::play(QPainter& painter, const QRectF& target) const {
    // The box is the middle third: a target of 0,0 90x60 fills 30,20 30x20.
    const QRectF box(target.x() + target.width() / 3, target.y() + target.height() / 3,
                     target.width() / 3, target.height() / 3);
    painter.fillRect(box, color_);
    return {};
}

platform::Picture BoxPicture(int width, int height, QColor color) {
    return platform::Picture(std::make_shared<BoxMetafile>(width, height, color));
}

ExpoSettings Settings(int orientation, int size) {
    ExpoSettings settings;
    settings.PictureOrientation = orientation;
    settings.PictureSize = size;
    return settings;
}

QRgb Pixel(const TExpo& expo, int x, int y) {
    // Setting the alpha byte to full lets a pixel compare equal to opaque qRgb colours whatever
    // alpha the bitmap holds.
    return expo.bitmap().pixel(x, y) | 0xFF000000u;
}
