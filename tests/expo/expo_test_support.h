// Shared pieces of the exposition tests: a GUI application for fonts, screens and pictures.
#pragma once

#include "expo/color_model.h"
#include "expo/expo.h"
#include "platform/metafile/metafile.h"
#include "platform/pictures/picture.h"
#include "platform/system/screen.h"

#include <QColor>
#include <QImage>

#include <memory>

// Creates the one QGuiApplication that text drawing needs (offscreen in tests).
void EnsureGuiApplication();

platform::ScreenGeometry MakeScreen(int width, int height);

// A raster picture of one colour.
platform::Picture SolidPicture(int width, int height, QColor color);

// A metafile that paints one filled rectangle over the middle third of its target and nothing
// elsewhere, as a metafile's shapes leave the background between them alone.
class BoxMetafile : public platform::Metafile {
  public:
    BoxMetafile(int width, int height, QColor color)
        : width_(width), height_(height), color_(color) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    platform::PlayReport play(QPainter& painter, const QRectF& target) const override;

  private:
    int width_;
    int height_;
    QColor color_;
};

platform::Picture BoxPicture(int width, int height, QColor color);

// Settings with the given orientation and size and the default colour settings.
ExpoSettings Settings(int orientation, int size);

QRgb Pixel(const TExpo& expo, int x, int y);
