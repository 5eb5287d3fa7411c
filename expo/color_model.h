// Colours, the hue-lightness-saturation space, the random base colour and the exposition palette.
#pragma once

#include <cstdint>

// A colour with red in bits 0..7, green in 8..15 and blue in 16..23.
using Color = std::uint32_t;

constexpr Color MakeColor(int red, int green, int blue) {
    return static_cast<Color>(red & 0xFF) | static_cast<Color>(green & 0xFF) << 8 |
           static_cast<Color>(blue & 0xFF) << 16;
}
constexpr int RedOf(Color color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(Color color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int BlueOf(Color color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

// Hue, lightness and saturation on 0..240; a grey has hue 160 and saturation 0.
struct HLS {
    std::uint16_t H = 0;
    std::uint16_t L = 0;
    std::uint16_t S = 0;
    bool operator==(const HLS&) const = default;
};

HLS ColorRGBToHLS(Color color);
// Accepts any 16-bit values; channels above 255 saturate.
Color ColorHLSToRGB(std::uint16_t hue, std::uint16_t lightness, std::uint16_t saturation);
// The colour with `delta` added to its HLS lightness (as a 16-bit value).
Color ColorAdjustLuma(Color color, int delta);

// A random colour following the user's colour influence, lightness and saturation codes, drawn
// from the shared generator. Out-of-range codes are tolerated: an influence naming no group counts
// as Neutral.
Color BaseColor(int influence, int lightness, int saturation);
// The hue, lightness and saturation BaseColor chooses, before they become a colour.
HLS BaseColorHLS(int influence, int lightness, int saturation);

// The colours and shape of one exposition's background gradient.
struct ExpoPalette {
    Color Base = 0;
    Color A = 0;     // the darker background colour
    Color B = 0;     // the lighter one, reached on the light line
    double C = 0.5;  // light line, as a fraction of the height
    double E = 0.5;  // gradient exponent
};

// Draws a fresh palette from the shared generator.
ExpoPalette MakePalette(int influence, int lightness, int saturation);
