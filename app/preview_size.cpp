/*
 * Keeps each preview near the area of a square whose side is 0.4 of the client height, for
 * height-to-width ratios capped at 2.8.
 */
#include "preview_size.h"

#include <cmath>

namespace {

constexpr double kSideOfClientHeight = 0.4;
constexpr double kTallestRatio = 2.8;

}  // namespace

QSize PreviewSize(QSize picture, int clientHeight) {
    double ratio =
        picture.width() == 0 ? 1.0 : static_cast<double>(picture.height()) / picture.width();
    ratio = std::min(ratio, kTallestRatio);
    // With a client height of 500 and a ratio of 4, capped to 2.8: the width is 200 / 1.673 = 119
    // and the height is 333.
    const int width = static_cast<int>(kSideOfClientHeight * clientHeight / std::sqrt(ratio));
    const int height = static_cast<int>(ratio * width);
    return {width, height};
}

QSize PreviewCover(int clientHeight) {
    return PreviewSize(QSize(), clientHeight);
}
