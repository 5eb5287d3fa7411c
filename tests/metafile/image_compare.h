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

// Mean structural similarity of the luminance over `area` (8 x 8 windows, step 4, the usual
// constants): 1 for identical pictures. It catches structure the mean forgives: text in the wrong
// size or place, a mirrored arc, a lost stroke.
double structuralSimilarity(const QImage& a, const QImage& b, const QRect& area);

}  // namespace metafile_test
