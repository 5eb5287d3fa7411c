// The HLS conversions, the base colour's ranges and the palette's shape.
#include "expo/color_model.h"
#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// One colour and the HLS it corresponds to, on the 0..240 scale of H, L and S, named for failure
// messages.
struct HlsCase {
    const char* name;
    Color color;
    HLS hls;
};

// Pure primaries come out at L 120 and S 240, with hues 0, 80 and 160. Greys of any lightness come
// out with hue 160 and S 0.
TEST(ColorModel, RgbToHls) {
    const HlsCase cases[] = {
        {"red", MakeColor(255, 0, 0), {0, 120, 240}},
        {"green", MakeColor(0, 255, 0), {80, 120, 240}},
        {"blue", MakeColor(0, 0, 255), {160, 120, 240}},
        {"white", MakeColor(255, 255, 255), {160, 240, 0}},
        {"black", MakeColor(0, 0, 0), {160, 0, 0}},
        {"mid grey", MakeColor(128, 128, 128), {160, 121, 0}},
        {"dark blue-grey", MakeColor(0x47, 0x50, 0x5c), {143, 77, 31}},
    };
    for (const HlsCase& c : cases) {
        EXPECT_EQ(ColorRGBToHLS(c.color), c.hls) << c.name;
    }
}

// With S 0 the hue is ignored. L 60 gives 60 * 255 / 240 = 63.75, so 64. L 120 gives 127.5, which
// rounds to the even 128. Any L above 240 gives white, whatever the hue and saturation.
TEST(ColorModel, HlsToRgb) {
    const HlsCase cases[] = {
        {"red", MakeColor(255, 0, 0), {0, 120, 240}},
        {"green", MakeColor(0, 255, 0), {80, 120, 240}},
        {"blue", MakeColor(0, 0, 255), {160, 120, 240}},
        {"grey ignores hue", MakeColor(64, 64, 64), {37, 60, 0}},
        {"grey rounds to even", MakeColor(128, 128, 128), {0, 120, 0}},
        {"lightness above 240 saturates", MakeColor(255, 255, 255), {100, 300, 120}},
        {"lightness above 240, full saturation", MakeColor(255, 255, 255), {10, 500, 240}},
        {"grey above 240", MakeColor(255, 255, 255), {0, 241, 0}},
    };
    for (const HlsCase& c : cases) {
        EXPECT_EQ(ColorHLSToRGB(c.hls.H, c.hls.L, c.hls.S), c.color) << c.name;
    }
}

TEST(ColorModel, AnyHueWithoutSaturationIsGreyOfLightness) {
    for (int l = 0; l <= 240; ++l) {
        // std::nearbyint in the default rounding mode rounds halves to even, matching the "grey
        // rounds to even" case. The expression l * 7 % 241 sweeps assorted hues within 0..240.
        const int grey = static_cast<int>(std::nearbyint(l * 255.0 / 240));
        EXPECT_EQ(ColorHLSToRGB(static_cast<std::uint16_t>(l * 7 % 241),
                                static_cast<std::uint16_t>(l), 0),
                  MakeColor(grey, grey, grey))
            << l;
    }
}

TEST(ColorModel, AdjustLumaMovesLightnessOnly) {
    // (240, 240, 240) has L 226; L 219 is the grey 219 * 255 / 240 = 232.7.
    EXPECT_EQ(ColorAdjustLuma(MakeColor(240, 240, 240), -7), MakeColor(233, 233, 233));
    // An adjustment of zero returns the colour unchanged.
    EXPECT_EQ(ColorAdjustLuma(MakeColor(255, 0, 0), 0), MakeColor(255, 0, 0));
    // Pure red has L 120: 60 less is a darker red of the same hue and saturation.
    EXPECT_EQ(ColorAdjustLuma(MakeColor(255, 0, 0), -60), MakeColor(128, 0, 0));
}

// An influence bitmask and which hue classes it must be able to produce.
struct InfluenceCase {
    const char* name;
    int influence;
    bool energetic;  // 0..25, 231..239
    bool neutral;    // 30..110, 171..229
    bool relaxing;   // 120..149
};

// The three classes leave gaps (26..29, 111..119, 150..170, 230, 240). A hue falling in a gap
// matches no class and fails the test below whatever the influence.
bool IsEnergetic(int hue) {
    return hue <= 25 || (hue >= 231 && hue <= 239);
}
bool IsNeutral(int hue) {
    return (hue >= 30 && hue <= 110) || (hue >= 171 && hue <= 229);
}
bool IsRelaxing(int hue) {
    return hue >= 120 && hue <= 149;
}

// The cases show bit 1 meaning energetic, 2 neutral and 4 relaxing. A mask without any of those
// counts as neutral, and bit 8 is ignored. Over 600 seeds every hue must lie in an allowed class,
// and every allowed class must turn up at least once.
TEST(ColorModel, BaseHueFollowsInfluence) {
    const InfluenceCase cases[] = {
        {"energetic", 1, true, false, false},
        {"neutral", 2, false, true, false},
        {"relaxing", 4, false, false, true},
        {"all", 7, true, true, true},
        {"energetic+relaxing", 5, true, false, true},
        {"none counts as neutral", 0, false, true, false},
        {"no low bit counts as neutral", 8, false, true, false},
        {"high bits ignored", 8 | 4, false, false, true},
    };
    for (const InfluenceCase& c : cases) {
        int seen[3] = {0, 0, 0};
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            platform::SeedRandom(seed);
            const int hue = BaseColorHLS(c.influence, 1, 1).H;
            const bool e = IsEnergetic(hue);
            const bool n = IsNeutral(hue);
            const bool r = IsRelaxing(hue);
            ASSERT_TRUE((e && c.energetic) || (n && c.neutral) || (r && c.relaxing))
                << c.name << " hue " << hue;
            // Adding a bool adds 0 or 1, counting how often each class was hit.
            seen[0] += e;
            seen[1] += n;
            seen[2] += r;
        }
        EXPECT_EQ(seen[0] > 0, c.energetic) << c.name;
        EXPECT_EQ(seen[1] > 0, c.neutral) << c.name;
        EXPECT_EQ(seen[2] > 0, c.relaxing) << c.name;
    }
}

// With influence 7 and a third argument of 3, the lightness depends on the class of the hue drawn:
// relaxing hues get 88..91, all others 93..96.
TEST(ColorModel, OptimalLightnessRange) {
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        platform::SeedRandom(seed);
        const HLS hls = BaseColorHLS(7, 1, 3);
        if (IsRelaxing(hls.H)) {
            EXPECT_TRUE(hls.L >= 88 && hls.L <= 91) << hls.L;
        } else {
            EXPECT_TRUE(hls.L >= 93 && hls.L <= 96) << hls.L;
        }
    }
}

TEST(ColorModel, FluctuatingSaturationChangesClass) {
    // With a Relaxing hue the classes lie apart: Softer 19..22, Optimal 31..36, Deeper 50..57.
    bool low = false;
    bool high = false;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::SeedRandom(seed);
        const int s = BaseColorHLS(4, 1, 3).S;
        // 28 lies between Softer and Optimal and 37 between Optimal and Deeper. Low therefore
        // means a Softer draw and high a Deeper one, and 200 seeds must produce both.
        low = low || s < 28;
        high = high || s > 37;
    }
    EXPECT_TRUE(low && high);
}

// Seed modulo 8 and modulo 4 cover influences 0..7 and 0..3 for the other two arguments. The 1e-9
// margins absorb floating-point error at the bounds of C and E.
TEST(ColorModel, PaletteAIsDarkerThanBWithTheBaseHue) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::SeedRandom(seed);
        const ExpoPalette palette = MakePalette(
            static_cast<int>(seed % 8), static_cast<int>(seed % 4), static_cast<int>(seed % 4));
        const HLS a = ColorRGBToHLS(palette.A);
        const HLS b = ColorRGBToHLS(palette.B);
        EXPECT_LT(a.L, b.L) << seed;
        EXPECT_GE(palette.C, 0.3 - 1e-9);
        EXPECT_LE(palette.C, 0.7 + 1e-9);
        EXPECT_GE(palette.E, 0.5 - 1e-9);
        EXPECT_LE(palette.E, 0.7 + 1e-9);
    }
}

// Reseeding with the same value must repeat every draw. Base, A, B and C are compared, and E is
// not.
TEST(ColorModel, SameSeedSamePalette) {
    platform::SeedRandom(42);
    const ExpoPalette first = MakePalette(7, 1, 1);
    platform::SeedRandom(42);
    const ExpoPalette second = MakePalette(7, 1, 1);
    EXPECT_EQ(first.Base, second.Base);
    EXPECT_EQ(first.A, second.A);
    EXPECT_EQ(first.B, second.B);
    EXPECT_EQ(first.C, second.C);
}

}  // namespace
