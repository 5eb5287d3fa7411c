// Measures of how far a rendering is from a reference rendering of the same size.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>

namespace metafile_test {

struct ChannelDifference {
    double red = 0;
    double green = 0;
    double blue = 0;
    double worst() const { return std::max({red, green, blue}); }
};

// The image laid on white, without alpha.
QImage onWhite(const QImage& image);

// Mean absolute difference of each colour channel over `area`, on 0..255.
ChannelDifference meanDifference(const QImage& a, const QImage& b, const QRect& area);

// Like meanDifference, but each pixel is matched with the nearest in colour within `radius` pixels
// of the same place in the other image, both ways, and the larger of the two means is kept. Edges
// that two renderers place a pixel apart, or smooth differently, cost little; a shape that one
// image lacks costs as much as in meanDifference.
ChannelDifference shiftTolerantDifference(const QImage& a, const QImage& b, const QRect& area,
                                          int radius = 1);

// Pixels of `area` that are not near white (a channel below 192): how much the area is drawn on.
int inkedPixels(const QImage& image, const QRect& area);

// Mean structural similarity of the luminance over `area` (8 x 8 windows, step 4, the usual
// constants): 1 for identical pictures. It catches structure the mean forgives: text in the wrong
// size or place, a mirrored arc, a lost stroke.
double structuralSimilarity(const QImage& a, const QImage& b, const QRect& area);

}  // namespace metafile_test
