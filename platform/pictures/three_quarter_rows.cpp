#include "platform/pictures/three_quarter_rows.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Output position `index` of a group of `count` source pixels (or rows): its first source and the
// weights (out of 4) of that source and the next one.
struct Tap {
    int first;
    std::uint16_t weight;
    std::uint16_t nextWeight;
};

constexpr Tap kTaps[5][3] = {
    {},
    {{0, 4, 0}},
    {{0, 3, 1}, {1, 4, 0}},
    {{0, 3, 1}, {1, 2, 2}, {2, 4, 0}},
    {{0, 3, 1}, {1, 2, 2}, {2, 1, 3}},
};

// Source rows weighted into `mixed` (each value four times a row's).
void MixRows(const std::uint8_t* row, std::uint16_t weight, const std::uint8_t* next,
             std::uint16_t nextWeight, std::size_t length, std::uint16_t* mixed) {
    for (std::size_t i = 0; i < length; ++i) {
        mixed[i] = static_cast<std::uint16_t>(weight * row[i] + nextWeight * next[i]);
    }
}

std::uint8_t Averaged(unsigned sixteenTimes) {
    return static_cast<std::uint8_t>((sixteenTimes + 8) >> 4);
}

// Every whole group of four mixed grey pixels into three output pixels.
void ShrinkWholeGreyGroups(const std::uint16_t* mixed, int groups, std::uint8_t* out) {
    for (int g = 0; g < groups; ++g, mixed += 4, out += 3) {
        out[0] = Averaged(3u * mixed[0] + mixed[1]);
        out[1] = Averaged(2u * (mixed[1] + mixed[2]));
        out[2] = Averaged(mixed[2] + 3u * mixed[3]);
    }
}

// Each of the nine channels of a group of three output colour pixels mixes the channel at its own
// place among the group's twelve source channels with the one three places (a pixel) further.
// Eight of them are computed as one run of fixed length, which the compiler turns into vector code.
constexpr std::uint16_t kOwnWeight[8] = {3, 3, 3, 2, 2, 2, 1, 1};
constexpr std::uint16_t kNextWeight[8] = {1, 1, 1, 2, 2, 2, 3, 3};

void ShrinkWholeColourGroups(const std::uint16_t* mixed, int groups, std::uint8_t* out) {
    for (int g = 0; g < groups; ++g, mixed += 12, out += 9) {
        std::uint8_t first[8];
        for (int k = 0; k < 8; ++k) {
            first[k] = static_cast<std::uint8_t>(
                (kOwnWeight[k] * mixed[k] + kNextWeight[k] * mixed[k + 3] + 8) >> 4);
        }
        std::memcpy(out, first, sizeof first);
        out[8] = Averaged(mixed[8] + 3u * mixed[11]);
    }
}

// The last, shorter group of `count` mixed pixels.
void ShrinkTail(const std::uint16_t* mixed, int count, int channels, std::uint8_t* out) {
    for (int index = 0; index < ThreeQuarterLength(count); ++index) {
        const Tap& tap = kTaps[count][index];
        const int next = std::min(tap.first + 1, count - 1);
        for (int c = 0; c < channels; ++c) {
            *out++ = Averaged(tap.weight * mixed[tap.first * channels + c] +
                              tap.nextWeight * mixed[next * channels + c]);
        }
    }
}

}  // namespace

int ThreeQuarterLength(int length) {
    return (3 * length + 3) / 4;
}

ThreeQuarterRows::ThreeQuarterRows(int width, int channels)
    : width_(width),
      channels_(channels),
      mixed_(static_cast<std::size_t>(width) * static_cast<std::size_t>(channels)) {}

void ThreeQuarterRows::Shrink(const std::uint8_t* const* rows, int count,
                              std::uint8_t* const* shrunk) {
    const int groups = width_ / 4;
    const int tail = width_ % 4;
    for (int index = 0; index < ThreeQuarterLength(count); ++index) {
        const Tap& tap = kTaps[count][index];
        const int next = std::min(tap.first + 1, count - 1);
        MixRows(rows[tap.first], tap.weight, rows[next], tap.nextWeight, mixed_.size(),
                mixed_.data());
        std::uint8_t* out = shrunk[index];
        if (channels_ == 3) {
            ShrinkWholeColourGroups(mixed_.data(), groups, out);
        } else {
            ShrinkWholeGreyGroups(mixed_.data(), groups, out);
        }
        if (tail != 0) {
            ShrinkTail(mixed_.data() + std::size_t{4} * groups * channels_, tail, channels_,
                       out + std::size_t{3} * groups * channels_);
        }
    }
}

}  // namespace platform
