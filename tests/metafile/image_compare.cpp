// Pixel statistics over a rectangle of two images.
#include "image_compare.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace metafile_test {
namespace {

// ITU-R BT.601 luma weights; the result lies on 0..255 like the channels.
double luminance(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// Structural similarity of one side x side window at (left, top). The means come from a first
// pass, then the sample variances and covariance (divided by n - 1) from a second. c1 and c2 are
// the usual constants for 8-bit values and keep flat windows defined: two all-white windows have
// zero variance and covariance, so the quotient is (2 x 255 x 255 + c1) c2 over the same, exactly
// 1.
double windowSimilarity(const QImage& a, const QImage& b, int left, int top, int side) {
    constexpr double c1 = (0.01 * 255) * (0.01 * 255);
    constexpr double c2 = (0.03 * 255) * (0.03 * 255);
    double ma = 0, mb = 0, va = 0, vb = 0, cov = 0;
    const double n = side * side;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            ma += luminance(a.pixel(x, y));
            mb += luminance(b.pixel(x, y));
        }
    }
    ma /= n;
    mb /= n;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const double da = luminance(a.pixel(x, y)) - ma;
            const double db = luminance(b.pixel(x, y)) - mb;
            va += da * da;
            vb += db * db;
            cov += da * db;
        }
    }
    va /= n - 1;
    vb /= n - 1;
    cov /= n - 1;
    return ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
}

// The sum over `area` of each channel's distance from a pixel of `a` to the nearest colour of `b`
// around it (the smallest sum of the three channels' distances decides which is nearest).
ChannelDifference nearestDistances(const QImage& a, const QImage& b, const QRect& area,
                                   int radius) {
    ChannelDifference sum;
    const QRect bounds = b.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            // Starts above the largest possible distance, 3 x 255, so the first neighbour inside b
            // always replaces it; when none lies inside b, nearest stays p and the pixel adds
            // nothing.
            int best = 3 * 256;
            QRgb nearest = p;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Only b's bounds are checked, so area itself must lie within a.
                    if (!bounds.contains(x + dx, y + dy)) {
                        continue;
                    }
                    const QRgb q = b.pixel(x + dx, y + dy);
                    const int distance = std::abs(qRed(p) - qRed(q)) +
                                         std::abs(qGreen(p) - qGreen(q)) +
                                         std::abs(qBlue(p) - qBlue(q));
                    // A strict comparison keeps the first of equally near colours, in
                    // top-to-bottom, left-to-right order.
                    if (distance < best) {
                        best = distance;
                        nearest = q;
                    }
                }
            }
            sum.red += std::abs(qRed(p) - qRed(nearest));
            sum.green += std::abs(qGreen(p) - qGreen(nearest));
            sum.blue += std::abs(qBlue(p) - qBlue(nearest));
        }
    }
    return sum;
}

}  // namespace

ChannelDifference shiftTolerantDifference(const QImage& a, const QImage& b, const QRect& area,
                                          int radius) {
    // The difference is measured both ways and the larger kept per channel, so a stroke found in
    // only one of the images counts whichever image holds it. The sums are then divided by the
    // area's pixel count.
    const ChannelDifference ab = nearestDistances(a, b, area, radius);
    const ChannelDifference ba = nearestDistances(b, a, area, radius);
    const double n = double(area.width()) * area.height();
    return {std::max(ab.red, ba.red) / n, std::max(ab.green, ba.green) / n,
            std::max(ab.blue, ba.blue) / n};
}

int inkedPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel is inked when its darkest channel is below 192: yellow (255, 255, 0) counts,
            // light grey (200, 200, 200) does not.
            count += std::min({qRed(p), qGreen(p), qBlue(p)}) < 192 ? 1 : 0;
        }
    }
    return count;
}

QImage onWhite(const QImage& image) {
    QImage result(image.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    // Drawn over white with the painter's default source-over mode, so transparent parts of a
    // reference become white like the player's background.
    painter.drawImage(0, 0, image);
    return result;
}

ChannelDifference meanDifference(const QImage& a, const QImage& b, const QRect& area) {
    ChannelDifference sum;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum.red += std::abs(qRed(p) - qRed(q));
            sum.green += std::abs(qGreen(p) - qGreen(q));
            sum.blue += std::abs(qBlue(p) - qBlue(q));
        }
    }
    // There is no shift tolerance here: an edge one pixel off counts in full.
    const double n = double(area.width()) * area.height();
    return {sum.red / n, sum.green / n, sum.blue / n};
}

double structuralSimilarity(const QImage& a, const QImage& b, const QRect& area) {
    constexpr int kSide = 8;
    constexpr int kStep = 4;
    double sum = 0;
    int windows = 0;
    // Only windows wholly inside area count. For a width of 22, windows start at 0, 4, 8 and 12
    // past left, and the last two columns are never seen.
    for (int y = area.top(); y + kSide <= area.bottom() + 1; y += kStep) {
        for (int x = area.left(); x + kSide <= area.right() + 1; x += kStep) {
            sum += windowSimilarity(a, b, x, y, kSide);
            ++windows;
        }
    }
    // An area under 8 pixels in either direction has no window and scores 1.
    return windows == 0 ? 1 : sum / windows;
}

}  // namespace metafile_test
