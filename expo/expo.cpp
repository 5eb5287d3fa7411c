// The exposition composer: palette, background gradient, placement and drawing of the copies.
#include "expo/expo.h"

#include "agent/options.h"
#include "app/foundation/product.h"
#include "expo/qt_color.h"
#include "platform/pictures/large_image.h"
#include "platform/pictures/parallel_rows.h"
#include "platform/system/random.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Linear blend of two channel values: weight 0 gives `a`, weight 1 gives `b`, and a=100, b=200 at
// weight 0.25 gives 125.
int ChannelBetween(int a, int b, double weight) {
    return RoundHalfUp(a + weight * (b - a));
}

// Each side is at least 1 pixel, so RowColor's division by the bitmap height never divides by
// zero.
QSize BitmapSize(const platform::ScreenGeometry& screen) {
    return QSize(std::max(1, screen.width), std::max(1, screen.height));
}

// The backdrop reaches a thirtieth of the bitmap beyond each edge, with integer division:
// 1920x1080 gives left -64, top -36, right 1984, bottom 1116.
ExpoRect BackdropRect(QSize bitmap) {
    const int bw = bitmap.width();
    const int bh = bitmap.height();
    return ExpoRect{-(bw / 30), -(bh / 30), bw * 31 / 30, bh * 31 / 30};
}

}  // namespace

// Measured on the same rectangle PlacePicture uses for size code 4: a 1920x1080 screen gives
// 2048x1152.
QSize LargestCopySize(const platform::ScreenGeometry& screen) {
    const ExpoRect backdrop = BackdropRect(BitmapSize(screen));
    return QSize(backdrop.right - backdrop.left, backdrop.bottom - backdrop.top);
}

ExpoSettings ExpoSettingsFrom(const TOptionValues& options) {
    return ExpoSettings{options.PictureOrientation, options.PictureSize, options.ColorInfluence,
                        options.ColorLightness, options.ColorSaturation};
}

// `raster_` is false when there is no picture. A pixel ratio of zero or below counts as 1.0.
TExpo::TExpo(const platform::Picture* picture, const TPic* record, ExpoProgressCallback progress,
             void* context, const ExpoSettings& settings, const platform::ScreenGeometry& screen)
    : picture_(picture),
      record_(record),
      progress_(progress),
      context_(context),
      raster_(picture != nullptr && picture->isRaster()),
      orientation_(settings.PictureOrientation),
      size_(settings.PictureSize),
      workArea_(screen.workArea),
      placement_{},
      palette_(
          MakePalette(settings.ColorInfluence, settings.ColorLightness, settings.ColorSaturation)),
      pixelRatio_(screen.pixelRatio > 0 ? screen.pixelRatio : 1.0) {
    // The bitmap must exist before the row colours are computed, because RowColor divides by its
    // height. PaintBackground and ToneRows both read `rowColors_`.
    bitmap_ = platform::LargeImage(BitmapSize(screen), QImage::Format_RGB32);
    rowColors_.reserve(static_cast<std::size_t>(bitmap_.height()));
    for (int y = 0; y < bitmap_.height(); ++y) {
        rowColors_.push_back(ToQRgb(RowColor(y)));
    }
    // -100 tells the caller the exposition has been created, before any drawing.
    Report(-100);
}

void TExpo::Report(std::int32_t value) const {
    if (progress_ != nullptr) {
        progress_(context_, value);
    }
}

// Stores a copy of the current `placement_`, so it must come after the placement step it records.
void TExpo::Record(ExpoEvent::Kind kind, int f, int inner) {
    events_.push_back(ExpoEvent{kind, placement_, f, inner});
}

// `c` is where the gradient peaks, as a fraction of the height, and `m` is its distance to the
// farther edge, so |u/m| stays within 1. The weight is 1 at the peak row (colour B) and falls
// toward A. For c=0.5, E=2 and height 100, row 75 gives u=0.25, m=0.5 and w=0.75.
Color TExpo::RowColor(int y) const {
    const double c = palette_.C;
    const double u = static_cast<double>(y) / bitmap_.height() - c;
    const double m = c >= 0.5 ? c : 1 - c;
    const double w = 1 - std::pow(std::fabs(u / m), palette_.E);
    const Color a = palette_.A;
    const Color b = palette_.B;
    return MakeColor(ChannelBetween(RedOf(a), RedOf(b), w),
                     ChannelBetween(GreenOf(a), GreenOf(b), w),
                     ChannelBetween(BlueOf(a), BlueOf(b), w));
}

// Only rows that are exact multiples of `every` report, so the progress callback fires the same
// number of times however the range is cut up.
void TExpo::ReportRows(int from, int to, int every,
                       const std::function<std::int32_t(int)>& progress) const {
    for (int y = from; y < to; ++y) {
        if (y % every == 0) {
            Report(progress(y));
        }
    }
}

// When `to <= from` the loop never runs and nothing is reported.
void TExpo::ForRows(int from, int to, int every, const std::function<std::int32_t(int)>& progress,
                    const std::function<void(const Rows&, int, int)>& work) {
    // Progress reports come from this thread only, so the work goes in slices.
    constexpr int kSlices = 8;
    // Taken once here rather than inside the bands.
    const Rows rows{bitmap_.bits(), bitmap_.bytesPerLine()};
    const int count = to - from;
    for (int slice = 0; slice < kSlices && count > 0; ++slice) {
        // Integer cuts share the range out evenly: rows 0..1080 give eight slices of 135.
        const int begin = from + count * slice / kSlices;
        const int end = from + count * (slice + 1) / kSlices;
        // Each slice's reports come before its work, on this thread.
        ReportRows(begin, end, every, progress);
        // Placements such as the backdrop start above or end below the bitmap, so the rows are
        // clamped here. Progress is still reported for the unclamped range.
        platform::ForEachRowBand(std::max(begin, 0), std::min(end, bitmap_.height()),
                                 [&](int first, int last) { work(rows, first, last); });
    }
}

// The background reports progress 0, every 50 rows.
void TExpo::PaintBackground() {
    const int width = bitmap_.width();
    ForRows(
        0, bitmap_.height(), 50, [](int) { return 0; },
        [&](const Rows& rows, int first, int last) {
            for (int y = first; y < last; ++y) {
                std::fill(rows[y], rows[y] + width, rowColors_[static_cast<std::size_t>(y)]);
            }
        });
}

// Width and height multiply to bw*bh/(4(3-s)^2): s=0 gives a thirty-sixth of the screen area, s=1
// a sixteenth and s=2 a quarter. On 1920x1080 a square picture at s=0 is 240 wide. Raster pictures
// are then enlarged. The width is capped at nine tenths of the bitmap width, then the height at
// nine tenths of its height, with the width rescaled so the aspect ratio holds.
QSizeF TExpo::CopySize(int s, double optimalFactor) const {
    const int bw = bitmap_.width();
    const int bh = bitmap_.height();
    const double r = static_cast<double>(picture_->height()) / picture_->width();
    double w = std::sqrt(static_cast<double>(bw) * bh) / (3 - s) * 0.5 / std::sqrt(r);
    if (s == 1) {
        w = optimalFactor * w;
    }
    if (raster_) {
        w = w * (s == 0 ? 1.15 : 1.25);
    }
    if (bw * 9 / 10 < w) {
        w = bw * 9 / 10;
    }
    double h = w * r;
    if (bh * 9 / 10 < h) {
        h = bh * 9 / 10;
        w = h / r;
    }
    return QSizeF(w, h);
}

// Orientation 1 anchors the copy at the work area's bottom-right, inset by a twenty-fifth of the
// bitmap width on both axes (76 pixels at 1920). Any other orientation centres it. Left and top
// are derived from the truncated right and bottom.
ExpoRect TExpo::CopyRect(QSizeF size, int orientation) const {
    const int bw = bitmap_.width();
    const int bh = bitmap_.height();
    ExpoRect rect;
    if (orientation == 1) {
        rect.right = workArea_.right - bw / 25;
        rect.bottom = workArea_.bottom - bw / 25;
    } else {
        rect.right = static_cast<int>((bw + size.width()) * 0.5);
        rect.bottom = static_cast<int>((bh + size.height()) * 0.5);
    }
    rect.left = static_cast<int>(rect.right - size.width());
    rect.top = static_cast<int>(rect.bottom - size.height());
    return rect;
}

// Size code 4 is the backdrop and ignores the orientation.
void TExpo::PlacePicture(int size, int orientation) {
    if (size == 4) {
        placement_ = BackdropRect(bitmap_.size());
        return;
    }
    // A stored size outside the list would make the divisor below zero or negative.
    const int s = size >= 0 && size <= 2 ? size : 1;
    // Only Optimal copies (s == 1) get the random factor. MainCopyArea tries 1.45, 1.46 and 1.47
    // in its place.
    const double factor = s == 1 ? (RandomInt(3) + 145) * 0.01 : 1.0;
    placement_ = CopyRect(CopySize(s, factor), orientation);
}

namespace {

// How far the widest frame round a copy at `rect` reaches out.
int WidestFrame(const ExpoRect& rect) {
    const double area = static_cast<double>(rect.right - rect.left) * (rect.bottom - rect.top);
    return static_cast<int>(std::sqrt(area) / 12);
}

ExpoRect Grown(const ExpoRect& rect, int by) {
    return ExpoRect{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

bool Overlap(const ExpoRect& a, const ExpoRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// Uses the same size clamp as PlacePicture, so both measure the same copy.
std::vector<ExpoRect> TExpo::MainCopyArea(const QString& title, const QString& author) const {
    const int s = size_ >= 0 && size_ <= 2 ? size_ : 1;
    std::vector<ExpoRect> area;
    // An Optimal copy's random factor is drawn only when it is placed, after the corner copy.
    for (const int step : s == 1 ? std::vector<int>{0, 1, 2} : std::vector<int>{0}) {
        const ExpoRect main = CopyRect(CopySize(s, (step + 145) * 0.01), orientation_);
        // Divisor 12 is the smaller of FramePicture's divisors, so it gives the widest frame.
        area.push_back(Grown(main, raster_ ? WidestFrame(main) : 0));
        for (const Caption& caption : Captions(main, title, author)) {
            // Empty captions draw nothing, so they take no space.
            if (!caption.text.isEmpty()) {
                area.push_back(CaptionCell(caption));
            }
        }
    }
    return area;
}

// The width shrinks one pixel at a time, keeping the designed aspect ratio, until the grown
// rectangle overlaps nothing in `keepOut`. On failure `placement_` is left unchanged.
bool TExpo::PlaceCorner(const std::vector<ExpoRect>& keepOut) {
    const QSizeF design = CopySize(0, 1.0);
    const double shape = design.height() / design.width();
    for (double w = design.width(); w >= std::max(1.0, design.width() / 2); w -= 1) {
        // The first step uses the designed size itself, so an unshrunk corner matches CopySize
        // exactly.
        const QSizeF size = w == design.width() ? design : QSizeF(w, w * shape);
        const ExpoRect corner = CopyRect(size, 1);
        const ExpoRect covered = Grown(corner, raster_ ? WidestFrame(corner) : 0);
        if (std::none_of(keepOut.begin(), keepOut.end(),
                         [&](const ExpoRect& rect) { return Overlap(covered, rect); })) {
            placement_ = corner;
            return true;
        }
    }
    return false;
}

// Converts the half-open edges into a QRect's origin and size.
QRect TExpo::PlacementRect() const {
    return QRect(placement_.left, placement_.top, placement_.right - placement_.left,
                 placement_.bottom - placement_.top);
}

void TExpo::DrawPicture() {
    QPainter painter(&bitmap_);
    picture_->draw(painter, PlacementRect());
}

// A raster picture is toned row by row as it is drawn; a metafile, which draws shapes rather than
// rows, after it is drawn.
void TExpo::DrawAndTonePicture(int minL, int minS) {
    if (raster_) {
        DrawTonedPicture(minL, minS);
    } else {
        DrawPicture();
        TonePicture(minL, minS);
    }
}

// Without a usable picture only the background and signature are drawn. Orientation 2 ("Both")
// draws a corner copy as well. Outside "Both" a backdrop is always drawn; inside it, only some
// raster pictures get one. `tonedMain` swaps which of the two copies is toned.
void TExpo::Compose() {
    if (picture_ == nullptr || picture_->width() <= 0 || picture_->height() <= 0) {
        PaintBackground();
    } else {
        LoadFonts();
        const bool both = orientation_ == 2;
        const bool backdrop = !both || (raster_ && RandomInt(3) != 0);
        const bool tonedMain = both && RandomInt(3) == 0;
        // A raster backdrop covers every pixel, so a background under it would never show.
        if (backdrop && raster_) {
            // This stands in for the background's progress reports.
            Report(0);
        } else {
            PaintBackground();
        }
        if (backdrop) {
            PlacePicture(4, 0);
            Record(ExpoEvent::Backdrop);
            // The backdrop is toned with larger minimum divisors than the copies.
            DrawAndTonePicture(raster_ ? 10 : 12, 48);
        }
        // Without a record, the product's title and notice fill the captions.
        const QString title =
            record_ != nullptr ? TitleLine(*record_) : QString::fromStdString(Product.Title);
        const QString author =
            record_ != nullptr ? AuthorLine(*record_) : QString::fromStdString(Product.Notice);
        // The corner copy yields to the main copy and its captions, which are drawn over it.
        if (both && PlaceCorner(MainCopyArea(title, author))) {
            Record(ExpoEvent::Corner);
            if (tonedMain) {
                DrawPicture();
            } else {
                DrawAndTonePicture(2, 6);
            }
            if (raster_) {
                FramePicture(RandomInt(12) != 0);
            }
        }
        // This overwrites the corner's placement. DrawCaptions and DrawSignature read
        // `placement_`, so they must follow it.
        PlacePicture(size_, orientation_);
        Record(ExpoEvent::Main);
        if (tonedMain) {
            DrawAndTonePicture(2, 6);
        } else {
            DrawPicture();
        }
        if (raster_) {
            FramePicture(RandomInt(15) != 0);
        }
        DrawCaptions(title, author);
    }
    // The signature is drawn last, in every case, even without a picture.
    DrawSignature();
}
