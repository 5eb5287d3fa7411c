// The HLS conversions, the base colour and the palette, with the exact arithmetic of the design.
#include "expo/color_model.h"

#include "platform/system/random.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves go to the even neighbour, as the conversions require.
int RoundEven(double value) {
    // Ties go to even only under the default round-to-nearest mode, which std::nearbyint follows:
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// Wraps the hue once by 240. It ramps from m1 to m2 below 40, holds m2 up to 120, ramps back down
// by 160, and is m1 beyond that. The +20 is half the divisor and rounds the result: m1 0, m2 240
// and hue 20 give 120.5, which becomes 120.
int HueToRGB(double m1, double m2, double hue) {
    if (hue < 0) {
        hue += 240;
    }
    if (hue > 240) {
        hue -= 240;
    }
    double value = m1;
    if (hue < 40) {
        value = m1 + ((m2 - m1) * hue + 20) / 40;
    } else if (hue < 120) {
        value = m2;
    } else if (hue < 160) {
        value = m1 + ((m2 - m1) * (160 - hue) + 20) / 40;
    }
    return RoundEven(value);
}

int SaturatedChannel(double channel) {
    if (channel > 255) {
        return 255;
    }
    return RoundEven(channel) & 0xFF;
}

// Draw 0 tries the first group bit, 1 the second, and 2 or more the third. A missing bit returns
// -1 so the caller draws again. A hit narrows `groups` to that one bit, which BaseColorHLS tests
// later. A first-group draw of 30 becomes 235.
int HueChoice(int& groups) {
    const int k = RandomInt(4);
    if (k == 0 && (groups & 1) != 0) {
        groups = 1;
        const int hue = RandomInt(35);
        return hue > 25 ? hue + 205 : hue;
    }
    if (k == 1 && (groups & 2) != 0) {
        groups = 2;
        const int hue = RandomInt(140) + 30;
        return hue > 110 ? hue + 60 : hue;
    }
    if (k >= 2 && (groups & 4) != 0) {
        groups = 4;
        return RandomInt(30) + 120;
    }
    return -1;
}

}  // namespace

// Max + min is scaled from 510 to 240, with half the divisor added to round, and greys return
// before range divides. The saturation branch tests the unrounded l. Pure red has l 120.5, so it
// takes the second branch and gets 240.5, rounded to 240. Its h is bd - gd = 40.5 - 40.5 = 0.
HLS ColorRGBToHLS(Color color) {
    const double r = RedOf(color);
    const double g = GreenOf(color);
    const double b = BlueOf(color);
    const double cMax = std::max({r, g, b});
    const double cMin = std::min({r, g, b});
    const double l = ((cMax + cMin) * 240 + 255) / 510;
    if (cMax == cMin) {
        return HLS{160, static_cast<std::uint16_t>(RoundEven(l)), 0};
    }
    const double sum = cMax + cMin;
    const double range = cMax - cMin;
    const double s =
        l <= 120 ? (range * 240 + sum / 2) / sum : (range * 240 + (510 - sum) / 2) / (510 - sum);
    const double rd = ((cMax - r) * 40 + range / 2) / range;
    const double gd = ((cMax - g) * 40 + range / 2) / range;
    const double bd = ((cMax - b) * 40 + range / 2) / range;
    double h = 0;
    if (r == cMax) {
        h = bd - gd;
    } else if (g == cMax) {
        h = 80 + rd - bd;
    } else {
        h = 160 + gd - rd;
    }
    if (h < 0) {
        h += 240;
    }
    if (h > 240) {
        h -= 240;
    }
    return HLS{static_cast<std::uint16_t>(RoundEven(h)), static_cast<std::uint16_t>(RoundEven(l)),
               static_cast<std::uint16_t>(RoundEven(s))};
}

// Zero saturation gives a grey, with lightness 240 mapping to 255. Otherwise hue ±80 feeds the
// three channels, each rescaled from 240 to 255 with +120 to round. Hue 0, lightness 120 and
// saturation 240 give m2 240.5 and m1 -0.5, and so (255, 0, 0).
Color ColorHLSToRGB(std::uint16_t hue, std::uint16_t lightness, std::uint16_t saturation) {
    const double l = lightness;
    if (saturation == 0) {
        const int grey = SaturatedChannel(l * 255 / 240);
        return MakeColor(grey, grey, grey);
    }
    const double s = saturation;
    const double m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
    const double m1 = 2 * l - m2;
    const double h = hue;
    const double red = (HueToRGB(m1, m2, h + 80) * 255.0 + 120) / 240;
    const double green = (HueToRGB(m1, m2, h) * 255.0 + 120) / 240;
    const double blue = (HueToRGB(m1, m2, h - 80) * 255.0 + 120) / 240;
    return MakeColor(SaturatedChannel(red), SaturatedChannel(green), SaturatedChannel(blue));
}

Color ColorAdjustLuma(Color color, int delta) {
    const HLS hls = ColorRGBToHLS(color);
    return ColorHLSToRGB(hls.H, static_cast<std::uint16_t>(hls.L + delta), hls.S);
}

Color BaseColor(int influence, int lightness, int saturation) {
    const HLS hls = BaseColorHLS(influence, lightness, saturation);
    return ColorHLSToRGB(hls.H, hls.L, hls.S);
}

// A lightness or saturation code of 3 is replaced by a draw before the hue loop. That loop can
// take several draws, so the shared generator advances by a varying amount on each call.
HLS BaseColorHLS(int influence, int lightness, int saturation) {
    int baseLightness = 70;
    int baseSaturation = 10;
    // A stored influence naming none of the three groups would leave nothing to choose from.
    int groups = (influence & 7) == 0 ? 2 : influence;
    if (lightness == 3) {
        lightness = RandomInt(3);
    }
    if (saturation == 3) {
        saturation = RandomInt(3);
    }
    baseLightness += lightness == 1 ? 25 : lightness == 2 ? 50 : 0;
    baseSaturation += saturation == 1 ? 10 : saturation == 2 ? 30 : 0;
    int hue = -1;
    while (hue == -1) {
        hue = HueChoice(groups);
    }
    if (hue > 170) {
        baseSaturation -= 10;
    }
    // Hues above 130 are shifted down by 130; the distance from 60 is then taken in sixtieths and
    // squared. Hue 0 adds 2 with saturation code 0 and 5 otherwise, and the sum is truncated.
    const double x = ((hue > 130 ? hue - 130 : hue) - 60) * (1.0 / 60);
    baseSaturation = static_cast<int>(baseSaturation + x * x * (saturation == 0 ? 2 : 5));
    if (groups == 4) {
        baseSaturation += 10;
        baseLightness -= 5;
    }
    const int s = static_cast<int>((RandomInt(5) + 98) * 0.01 * baseSaturation);
    const int l = static_cast<int>((RandomInt(5) + 98) * 0.01 * baseLightness);
    return HLS{static_cast<std::uint16_t>(hue), static_cast<std::uint16_t>(l),
               static_cast<std::uint16_t>(s)};
}

// A and B come from the Base colour read back to HLS, so they follow the rounded colour, not
// BaseColorHLS's values. With L 100 and d 2, A gets 86 and B gets 114; the integer division
// truncates.
ExpoPalette MakePalette(int influence, int lightness, int saturation) {
    ExpoPalette palette;
    palette.Base = BaseColor(influence, lightness, saturation);
    const HLS base = ColorRGBToHLS(palette.Base);
    const int d = RandomInt(4);
    const int f = RandomInt(4);
    palette.A = ColorHLSToRGB(base.H, static_cast<std::uint16_t>((88 - d) * base.L / 100),
                              static_cast<std::uint16_t>((88 - f) * base.S / 100));
    palette.B = ColorHLSToRGB(base.H, static_cast<std::uint16_t>((112 + d) * base.L / 100),
                              static_cast<std::uint16_t>((112 + f) * base.S / 100));
    palette.C = (RandomInt(5) + 3) * 0.1;
    palette.E = (RandomInt(3) + 5) * 0.1;
    return palette;
}
