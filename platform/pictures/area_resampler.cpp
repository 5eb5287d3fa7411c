// A separable resampler in fixed point: each output row is first gathered from its source rows
// (vertical pass over one buffer row), then reduced along the row (horizontal pass). Only one
// accumulator row per core is held, so memory stays small whatever the picture's size.
#include "platform/pictures/area_resampler.h"

#include "platform/pictures/arriving_rows.h"
#include "platform/pictures/parallel_rows.h"

// The two passes are plain loops over arrays that the compiler turns into vector code only at its
// higher optimisation level; the rest of the build stays at the project's level.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Vertical weights have 8 bits, so that a sum of 8-bit samples fits 16 bits (255 x 256) and the
// vertical pass runs on short vectors; horizontal weights have 14 bits and 32-bit sums.
constexpr int kVerticalBits = 8;
constexpr int kHorizontalBits = 14;
constexpr int kFinalShift = kHorizontalBits + kVerticalBits;

struct Span {
    int first = 0;           // first source index
    int count = 0;           // number of source indices
    std::size_t weight = 0;  // offset of the first weight
};

// Spans padded with zero weights to one common length, so that the loop over a span's sources has
// a length known to the compiler; zero weights add nothing, so the sums stay exactly the same.
constexpr int kMostPaddedTaps = 8;

struct Axis {
    int bits = 0;  // fixed-point bits of the weights
    std::vector<Span> spans;
    std::vector<std::int32_t> weights;
    int sourceFirst = 0;
    int sourceLast = 0;
    int taps = 0;                      // padded span length; 0 when the spans are not padded
    std::vector<int> paddedFirst;      // first source index of each padded span
    std::vector<std::int32_t> padded;  // `taps` weights per span
};

// Rounds the running sums of the real weights instead of each weight: no weight is negative
// and the sum is exactly one, however many there are.
void AddRunningRounded(Axis& axis, const std::vector<double>& real, double total) {
    const std::int32_t one = 1 << axis.bits;
    double running = 0;
    std::int32_t previous = 0;
    for (double w : real) {
        running += w;
        const auto rounded = static_cast<std::int32_t>(std::lround(running / total * one));
        axis.weights.push_back(std::min(rounded, one) - previous);
        previous = std::min(rounded, one);
    }
    axis.weights.back() += one - previous;
}

// Converts real weights to fixed point whose sum is exactly one: each weight rounded, the largest
// taking up the difference. A span of many sources (a very large picture shrunk far) can gather
// more rounding than its largest weight holds, which would turn that weight into nothing or less
// (a negative one makes the sums of samples wrap: a line of the wrong colour); a span whose
// rounding takes more than half its largest weight rounds its running sums instead. Only spans
// of a dozen sources or more, far beyond the shrinks of an exposition, come near that.
void AddWeights(Axis& axis, int first, const std::vector<double>& real) {
    const std::int32_t one = 1 << axis.bits;
    Span span{first, static_cast<int>(real.size()), axis.weights.size()};
    double total = 0;
    for (double w : real) {
        total += w;
    }
    std::int32_t sum = 0;
    std::size_t largest = axis.weights.size();
    for (double w : real) {
        const auto fixed = static_cast<std::int32_t>(std::lround(w / total * one));
        if (largest == axis.weights.size() || fixed > axis.weights[largest]) {
            largest = axis.weights.size();
        }
        axis.weights.push_back(fixed);
        sum += fixed;
    }
    const std::int32_t rounded = axis.weights[largest];
    axis.weights[largest] += one - sum;
    if (2 * std::abs(one - sum) > rounded) {
        axis.weights.resize(span.weight);
        AddRunningRounded(axis, real, total);
    }
    axis.spans.push_back(span);
}

void AddShrinkSpan(Axis& axis, int index, double scale, int sourceLength) {
    const double low = index * scale;
    const double high = (index + 1) * scale;
    const int first = std::clamp(static_cast<int>(std::floor(low)), 0, sourceLength - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(high)) - 1, first, sourceLength - 1);
    std::vector<double> real;
    for (int j = first; j <= last; ++j) {
        real.push_back(std::max(0.0, std::min(high, j + 1.0) - std::max(low, double(j))));
    }
    if (std::all_of(real.begin(), real.end(), [](double w) { return w <= 0; })) {
        real.assign(real.size(), 1.0);
    }
    AddWeights(axis, first, real);
}

void AddEnlargeSpan(Axis& axis, int index, double scale, int sourceLength) {
    const double centre = (index + 0.5) * scale - 0.5;
    const int left = static_cast<int>(std::floor(centre));
    const double fraction = centre - left;
    const int first = std::clamp(left, 0, sourceLength - 1);
    const int second = std::clamp(left + 1, 0, sourceLength - 1);
    if (first == second) {
        AddWeights(axis, first, {1.0});
        return;
    }
    AddWeights(axis, first, {1.0 - fraction, fraction});
}

// Every padded span stays inside the source range of the axis: one near its end starts earlier.
void PadSpans(Axis& axis) {
    int longest = 0;
    for (const Span& span : axis.spans) {
        longest = std::max(longest, span.count);
    }
    if (longest > kMostPaddedTaps || axis.sourceLast - axis.sourceFirst + 1 < longest) {
        return;
    }
    axis.taps = longest;
    axis.padded.assign(axis.spans.size() * static_cast<std::size_t>(longest), 0);
    axis.paddedFirst.reserve(axis.spans.size());
    std::int32_t* out = axis.padded.data();
    for (const Span& span : axis.spans) {
        const int first = std::min(span.first, axis.sourceLast - longest + 1);
        axis.paddedFirst.push_back(first);
        std::copy_n(axis.weights.data() + span.weight, span.count, out + (span.first - first));
        out += longest;
    }
}

Axis MakeAxis(int sourceLength, int targetLength, int visibleFirst, int visibleCount, int bits) {
    Axis axis;
    axis.bits = bits;
    const double scale = static_cast<double>(sourceLength) / targetLength;
    for (int i = visibleFirst; i < visibleFirst + visibleCount; ++i) {
        if (scale >= 1) {
            AddShrinkSpan(axis, i, scale, sourceLength);
        } else {
            AddEnlargeSpan(axis, i, scale, sourceLength);
        }
    }
    axis.sourceFirst = axis.spans.front().first;
    axis.sourceLast = axis.spans.back().first + axis.spans.back().count - 1;
    PadSpans(axis);
    return axis;
}

template <int Channels>
void GatherRows(const QImage& source, const Axis& columns, const Span& rows,
                const std::int32_t* weights, std::vector<std::uint16_t>& sums) {
    const int begin = columns.sourceFirst * Channels;
    const int count = (columns.sourceLast + 1) * Channels - begin;
    std::uint16_t* __restrict out = sums.data();
    const std::uint8_t* __restrict first = source.constScanLine(rows.first) + begin;
    const auto w0 = static_cast<std::uint16_t>(weights[0]);
    for (int k = 0; k < count; ++k) {
        out[k] = static_cast<std::uint16_t>(first[k] * w0);
    }
    for (int r = 1; r < rows.count; ++r) {
        const std::uint8_t* __restrict in = source.constScanLine(rows.first + r) + begin;
        const auto w = static_cast<std::uint16_t>(weights[r]);
        for (int k = 0; k < count; ++k) {
            out[k] = static_cast<std::uint16_t>(out[k] + in[k] * w);
        }
    }
}

// One pixel from its fixed-point sums of both passes.
template <int Channels>
QRgb PackPixel(const std::int32_t (&acc)[Channels]) {
    constexpr std::int32_t half = 1 << (kFinalShift - 1);
    int value[Channels];
    for (int c = 0; c < Channels; ++c) {
        value[c] = std::min(255, (acc[c] + half) >> kFinalShift);
    }
    return Channels == 1 ? qRgb(value[0], value[0], value[0])
                         : qRgb(value[0], value[Channels > 1 ? 1 : 0], value[Channels > 2 ? 2 : 0]);
}

// Weighted sums along the row of `in` (indexed by source column): one per span, `Channels` each.
// `Take` receives the sums of each span in turn.
template <int Channels, typename Sample, typename Take>
void ReduceSpans(const Sample* in, const Axis& columns, Take take) {
    for (const Span& span : columns.spans) {
        const std::int32_t* w = columns.weights.data() + span.weight;
        const Sample* pixel = in + span.first * Channels;
        std::int32_t acc[Channels] = {};
        for (int t = 0; t < span.count; ++t, pixel += Channels) {
            for (int c = 0; c < Channels; ++c) {
                acc[c] += pixel[c] * w[t];
            }
        }
        take(acc);
    }
}

template <int Channels, int Taps, typename Sample, typename Take>
void ReducePaddedSpans(const Sample* in, const Axis& columns, Take take) {
    const std::int32_t* w = columns.padded.data();
    for (const int first : columns.paddedFirst) {
        const Sample* pixel = in + first * Channels;
        std::int32_t acc[Channels] = {};
        for (int t = 0; t < Taps; ++t) {
            for (int c = 0; c < Channels; ++c) {
                acc[c] += pixel[t * Channels + c] * w[t];
            }
        }
        w += Taps;
        take(acc);
    }
}

// The reduction for the padded length of the axis when it has one (1 to kMostPaddedTaps), else
// span by span.
template <int Channels, typename Sample, typename Take, int... Lengths>
void ReduceAlongRow(const Sample* in, const Axis& columns, Take take,
                    std::integer_sequence<int, Lengths...>) {
    const bool padded = ((columns.taps == Lengths + 1 &&
                          (ReducePaddedSpans<Channels, Lengths + 1>(in, columns, take), true)) ||
                         ...);
    if (!padded) {
        ReduceSpans<Channels>(in, columns, take);
    }
}

template <int Channels, typename Sample, typename Take>
void ReduceAlongRow(const Sample* in, const Axis& columns, Take take) {
    ReduceAlongRow<Channels>(in, columns, take, std::make_integer_sequence<int, kMostPaddedTaps>());
}

template <int Channels>
void ReduceRow(const std::vector<std::uint16_t>& sums, const Axis& columns, QRgb* out) {
    const std::uint16_t* base = sums.data() - columns.sourceFirst * Channels;
    ReduceAlongRow<Channels>(base, columns, [&out](const std::int32_t(&acc)[Channels]) {
        *out++ = PackPixel<Channels>(acc);
    });
}

// Passes finished rows on to `drawn` in batches, the rest when it goes.
class DrawnRows {
  public:
    DrawnRows(const RowsDrawn& drawn, int offset, int first)
        : drawn_(drawn), offset_(offset), next_(first), done_(first) {}
    ~DrawnRows() { Flush(); }
    DrawnRows(const DrawnRows&) = delete;
    DrawnRows& operator=(const DrawnRows&) = delete;

    void RowDone() {
        constexpr int kBatch = 16;
        if (++done_ - next_ >= kBatch) {
            Flush();
        }
    }

  private:
    void Flush() {
        if (drawn_ && done_ > next_) {
            drawn_(offset_ + next_, offset_ + done_);
        }
        next_ = done_;
    }

    const RowsDrawn& drawn_;
    int offset_;
    int next_;
    int done_;
};

// Output rows are independent, so bands of them go to the cores, each with its own sums.
template <int Channels>
void Resample(const QImage& source, const Axis& columns, const Axis& rows, QImage& target,
              QPoint at, const ArrivingRows* arriving, const RowsDrawn& drawn) {
    const std::size_t sumsLength =
        static_cast<std::size_t>(columns.sourceLast - columns.sourceFirst + 1) * Channels;
    std::uint8_t* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    ForEachRowBand(0, static_cast<int>(rows.spans.size()), [&](int first, int last) {
        std::vector<std::uint16_t> sums(sumsLength);
        DrawnRows done(drawn, at.y(), first);
        for (int y = first; y < last; ++y) {
            const Span& span = rows.spans[static_cast<std::size_t>(y)];
            if (arriving != nullptr) {
                arriving->WaitFor(span.first + span.count);
            }
            GatherRows<Channels>(source, columns, span, rows.weights.data() + span.weight, sums);
            auto* line = reinterpret_cast<QRgb*>(bits + (at.y() + y) * stride);
            ReduceRow<Channels>(sums, columns, line + at.x());
            done.RowDone();
        }
    });
}

// Enlarging vertically, each source row serves several output rows. Reducing a source row along
// the row once and blending the reduced rows gives exactly the integers of the other order (no
// rounding happens before the final shift), at a fraction of the work.
template <int Channels>
void ReduceSourceRow(const QImage& source, const Axis& columns, int row, std::int32_t* out) {
    ReduceAlongRow<Channels>(source.constScanLine(row), columns,
                             [&out](const std::int32_t(&acc)[Channels]) {
                                 for (int c = 0; c < Channels; ++c) {
                                     *out++ = acc[c];
                                 }
                             });
}

// The channels of a row are blended as one flat array (a loop the compiler turns into vector
// code), then packed into pixels.
template <int Channels>
void BlendRows(const std::int32_t* upper, const std::int32_t* lower, std::int32_t upperWeight,
               std::int32_t lowerWeight, std::vector<std::uint8_t>& channels, QRgb* out) {
    constexpr std::int32_t half = 1 << (kFinalShift - 1);
    const std::size_t count = channels.size();
    std::uint8_t* __restrict value = channels.data();
    for (std::size_t k = 0; k < count; ++k) {
        value[k] = static_cast<std::uint8_t>(
            std::min(255, (upper[k] * upperWeight + lower[k] * lowerWeight + half) >> kFinalShift));
    }
    for (std::size_t x = 0; x < count / Channels; ++x, value += Channels) {
        out[x] = Channels == 1
                     ? qRgb(value[0], value[0], value[0])
                     : qRgb(value[0], value[Channels > 1 ? 1 : 0], value[Channels > 2 ? 2 : 0]);
    }
}

// An enlarging span names one source row or two neighbours, so two reduced rows, kept by the
// parity of their source row, serve every output row.
template <int Channels>
void ResampleEnlargingRows(const QImage& source, const Axis& columns, const Axis& rows,
                           QImage& target, QPoint at, const ArrivingRows* arriving,
                           const RowsDrawn& drawn) {
    const std::size_t width = columns.spans.size();
    std::uint8_t* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    ForEachRowBand(0, static_cast<int>(rows.spans.size()), [&](int first, int last) {
        std::vector<std::int32_t> reduced[2] = {std::vector<std::int32_t>(width * Channels),
                                                std::vector<std::int32_t>(width * Channels)};
        std::vector<std::uint8_t> channels(width * Channels);
        int held[2] = {-1, -1};
        DrawnRows done(drawn, at.y(), first);
        const auto reducedRow = [&](int row) {
            const int slot = row & 1;
            if (held[slot] != row) {
                if (arriving != nullptr) {
                    arriving->WaitFor(row + 1);
                }
                ReduceSourceRow<Channels>(source, columns, row, reduced[slot].data());
                held[slot] = row;
            }
            return reduced[slot].data();
        };
        for (int y = first; y < last; ++y) {
            const Span& span = rows.spans[static_cast<std::size_t>(y)];
            const std::int32_t* w = rows.weights.data() + span.weight;
            const std::int32_t* upper = reducedRow(span.first);
            const std::int32_t* lower = span.count > 1 ? reducedRow(span.first + 1) : upper;
            const std::int32_t lowerWeight = span.count > 1 ? w[1] : 0;
            auto* line = reinterpret_cast<QRgb*>(bits + (at.y() + y) * stride);
            BlendRows<Channels>(upper, lower, w[0], lowerWeight, channels, line + at.x());
            done.RowDone();
        }
    });
}

}  // namespace

QImage ResampleArea(const QImage& source, QSize targetSize, QRect visible,
                    const ArrivingRows* arriving) {
    visible &= QRect(QPoint(0, 0), targetSize);
    if (source.isNull() || visible.isEmpty()) {
        return {};
    }
    QImage target(visible.size(), QImage::Format_RGB32);
    if (target.isNull()) {
        return {};
    }
    ResampleAreaInto(source, targetSize, visible, target, QPoint(0, 0), arriving);
    return target;
}

void ResampleAreaInto(const QImage& source, QSize targetSize, QRect visible, QImage& device,
                      QPoint at, const ArrivingRows* arriving, const RowsDrawn& drawn) {
    visible &= QRect(QPoint(0, 0), targetSize);
    if (source.isNull() || visible.isEmpty()) {
        return;
    }
    const bool grey = source.format() == QImage::Format_Grayscale8;
    const bool direct = grey || source.format() == QImage::Format_RGB888;
    if (!direct && arriving != nullptr) {
        arriving->WaitForAll();
    }
    const QImage input = direct ? source : source.convertToFormat(QImage::Format_RGB888);
    const Axis columns =
        MakeAxis(input.width(), targetSize.width(), visible.x(), visible.width(), kHorizontalBits);
    const Axis rows =
        MakeAxis(input.height(), targetSize.height(), visible.y(), visible.height(), kVerticalBits);
    const bool enlargingRows = input.height() < targetSize.height();
    if (grey) {
        enlargingRows ? ResampleEnlargingRows<1>(input, columns, rows, device, at, arriving, drawn)
                      : Resample<1>(input, columns, rows, device, at, arriving, drawn);
    } else {
        enlargingRows ? ResampleEnlargingRows<3>(input, columns, rows, device, at, arriving, drawn)
                      : Resample<3>(input, columns, rows, device, at, arriving, drawn);
    }
}

}  // namespace platform
