// Toning and framing. Both apply the HLS arithmetic to every pixel of a large area, so they work
// on scanlines and look results up in tables that hold exactly what the conversions would give:
// a pixel's HLS lightness and saturation depend only on its largest and smallest channel, and the
// toned colour only on the row's HLS and two small quotients.
#include "expo/expo.h"

#include "expo/qt_color.h"
#include "platform/pictures/parallel_rows.h"
#include "platform/pictures/picture.h"
#include "platform/system/random.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

int MaxMinKey(QRgb pixel) {
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    return std::max({r, g, b}) << 8 | std::min({r, g, b});
}

// HLS lightness and saturation of every (largest, smallest) channel pair.
struct LightSaturation {
    std::array<std::uint8_t, 65536> L{};
    std::array<std::uint8_t, 65536> S{};
};

const LightSaturation& LightSaturationTable() {
    static const LightSaturation table = [] {
        LightSaturation t;
        for (int high = 0; high < 256; ++high) {
            for (int low = 0; low <= high; ++low) {
                const HLS hls = ColorRGBToHLS(MakeColor(high, low, low));
                t.L[static_cast<std::size_t>(high << 8 | low)] = static_cast<std::uint8_t>(hls.L);
                t.S[static_cast<std::size_t>(high << 8 | low)] = static_cast<std::uint8_t>(hls.S);
            }
        }
        return t;
    }();
    return table;
}

// A pixel's toned colour depends only on its two quotients (L - 140) div dl and (S - 140) div ds,
// so each (largest, smallest) channel pair is mapped once to the slot of its quotients, and the
// divisions leave the pixel loop.
class ToneSlots {
  public:
    ToneSlots(int dl, int ds, const LightSaturation& table) : slots_(65536, 0) {
        lowL_ = (0 - 140) / dl;
        lowS_ = (0 - 140) / ds;
        countS_ = (240 - 140) / ds - lowS_ + 1;
        countL_ = (240 - 140) / dl - lowL_ + 1;
        for (std::size_t key = 0; key < slots_.size(); ++key) {
            const int l = table.L[key];
            const int s = table.S[key];
            slots_[key] = static_cast<std::uint16_t>(((l - 140) / dl - lowL_) * countS_ +
                                                     (s - 140) / ds - lowS_);
        }
    }

    std::uint16_t slot(std::size_t key) const { return slots_[key]; }
    int count() const { return countL_ * countS_; }
    // The quotients of a slot.
    int lightStep(std::uint16_t slot) const { return slot / countS_ + lowL_; }
    int saturationStep(std::uint16_t slot) const { return slot % countS_ + lowS_; }

  private:
    int lowL_ = 0;
    int lowS_ = 0;
    int countL_ = 0;
    int countS_ = 0;
    std::vector<std::uint16_t> slots_;
};

// The toned colours of one row, filled on first use; one per band of rows.
class ToneRow {
  public:
    explicit ToneRow(const ToneSlots& quotients)
        : slots_(quotients), colors_(static_cast<std::size_t>(quotients.count()), kUnset) {}

    void setRow(const HLS& row) {
        if (row == row_ && filled_) {
            return;
        }
        row_ = row;
        filled_ = true;
        std::fill(colors_.begin(), colors_.end(), kUnset);
    }

    QRgb color(std::size_t key) {
        const std::uint16_t slot = slots_.slot(key);
        QRgb& color = colors_[slot];
        if (color == kUnset) {
            // Sums below zero would wrap round as 16-bit values; they become 0.
            const int lightness = std::max(0, row_.L + slots_.lightStep(slot));
            const int saturation = std::max(0, row_.S + slots_.saturationStep(slot));
            color = ToQRgb(ColorHLSToRGB(row_.H, static_cast<std::uint16_t>(lightness),
                                         static_cast<std::uint16_t>(saturation)));
        }
        return color;
    }

  private:
    static constexpr QRgb kUnset = 0;  // toned colours are opaque, so never 0
    const ToneSlots& slots_;
    HLS row_;
    bool filled_ = false;
    std::vector<QRgb> colors_;
};

int Divisor(int minimum, int value) {
    return std::max(minimum, static_cast<int>(std::ceil(160.0 / (121 - std::abs(120 - value)))));
}

// A metafile's background pixels keep their colour: only pixels whose HLS differs from the row's
// are toned.
bool IsUntouched(QRgb pixel, QRgb rowPixel, const HLS& row, int l, int s) {
    if (pixel == rowPixel) {
        return true;
    }
    if (l != row.L || s != row.S) {
        return false;
    }
    return ColorRGBToHLS(FromQRgb(pixel)).H == row.H;
}

// The frame's darkening of one colour, remembered in a small direct-mapped cache because
// neighbouring pixels repeat colours.
class FrameShade {
  public:
    FrameShade() : keys_(kSize, 0), values_(kSize, 0) {}

    QRgb operator()(QRgb pixel) {
        const std::uint32_t key = (pixel & 0xFFFFFF) | 0x1000000;
        const std::size_t slot = (key * 2654435761u) >> (32 - kBits);
        if (keys_[slot] != key) {
            const HLS hls = ColorRGBToHLS(FromQRgb(pixel));
            keys_[slot] = key;
            values_[slot] = ToQRgb(ColorHLSToRGB(hls.H, static_cast<std::uint16_t>(2 * hls.L / 3),
                                                 static_cast<std::uint16_t>(hls.S / 2)));
        }
        return values_[slot];
    }

  private:
    static constexpr int kBits = 16;
    static constexpr std::size_t kSize = std::size_t{1} << kBits;
    std::vector<std::uint32_t> keys_;
    std::vector<QRgb> values_;
};

}  // namespace

// What toning one area needs: the quotients' slots and the columns.
struct TExpo::Toning {
    const LightSaturation& table;
    ToneSlots quotients;
    int left;
    int right;
};

TExpo::Toning TExpo::MakeToning(int minL, int minS) const {
    const HLS a = ColorRGBToHLS(palette_.A);
    const LightSaturation& table = LightSaturationTable();
    return Toning{table, ToneSlots(Divisor(minL, a.L), Divisor(minS, a.S), table),
                  std::max(0, placement_.left), std::min(bitmap_.width(), placement_.right)};
}

void TExpo::ToneRows(const Toning& toning, const Rows& rows, int first, int last) const {
    ToneRow toned(toning.quotients);
    for (int y = first; y < last; ++y) {
        const QRgb rowPixel = rowColors_[static_cast<std::size_t>(y)];
        const HLS row = ColorRGBToHLS(FromQRgb(rowPixel));
        toned.setRow(row);
        QRgb* line = rows[y];
        for (int x = toning.left; x < toning.right; ++x) {
            const auto key = static_cast<std::size_t>(MaxMinKey(line[x]));
            if (!raster_ &&
                IsUntouched(line[x], rowPixel, row, toning.table.L[key], toning.table.S[key])) {
                continue;
            }
            line[x] = toned.color(key);
        }
    }
}

std::function<std::int32_t(int)> TExpo::ToningProgress() const {
    const int top = placement_.top;
    const int height = placement_.bottom - placement_.top;
    return [top, height](int y) { return (y - top) * 100 / height; };
}

void TExpo::TonePicture(int minL, int minS) {
    const Toning toning = MakeToning(minL, minS);
    ForRows(placement_.top, placement_.bottom, 10, ToningProgress(),
            [&](const Rows& rows, int first, int last) { ToneRows(toning, rows, first, last); });
}

void TExpo::DrawTonedPicture(int minL, int minS) {
    const Toning toning = MakeToning(minL, minS);
    const Rows rows{bitmap_.bits(), bitmap_.bytesPerLine()};
    {
        QPainter painter(&bitmap_);
        picture_->draw(painter, PlacementRect(),
                       [&](int first, int last) { ToneRows(toning, rows, first, last); });
    }
    ReportRows(placement_.top, placement_.bottom, 10, ToningProgress());
}

void TExpo::FramePicture(bool wide) {
    const ExpoRect& p = placement_;
    const double area = static_cast<double>(p.right - p.left) * (p.bottom - p.top);
    const int f = static_cast<int>(std::sqrt(area) / (12 + RandomInt(2)));
    const int inner = wide ? f * 2 / 5 : 0;
    Record(ExpoEvent::Frame, f, inner);
    const int x0 = std::max(0, p.left - f);
    const int x1 = std::min(bitmap_.width(), p.right + f);
    const int y0 = std::max(0, p.top - f);
    const int y1 = std::min(bitmap_.height(), p.bottom + f);
    const int holeLeft = p.left + inner;
    const int holeRight = p.right - inner;
    const Rows rows{bitmap_.bits(), bitmap_.bytesPerLine()};
    platform::ForEachRowBand(y0, y1, [&](int first, int last) {
        FrameShade shade;
        for (int y = first; y < last; ++y) {
            QRgb* line = rows[y];
            const bool besideHole =
                y >= p.top + inner && y < p.bottom - inner && holeLeft < holeRight;
            for (int x = x0; x < x1; ++x) {
                if (besideHole && x == std::max(x0, holeLeft)) {
                    x = std::max(x, holeRight);
                    if (x >= x1) {
                        break;
                    }
                }
                line[x] = shade(line[x]);
            }
        }
    });
}
