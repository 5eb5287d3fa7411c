// The Options page's mapping both ways and the featured links, without any window.
#include "options_form.h"
#include "featured_links.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Starts from kDefaultOptions with several list fields set off their defaults, so each case begins
// from known in-range values.
TOptionValues Stored() {
    TOptionValues options = kDefaultOptions;
    options.AutoChangeIcon = 2;
    options.PictureOrientation = 1;
    options.PictureSize = 2;
    options.ColorLightness = 0;
    options.ColorSaturation = 3;
    return options;
}

TEST(OptionsFormTest, IntervalShowsTheFirstItemAtOrAboveTheStoredHours) {
    // Each pair is a stored value and the hours shown. A value between items rounds up (7 shows
    // 9), one above the last shows the last (100 shows 96), and zero or a negative value shows the
    // first item, 1.
    const std::array<std::pair<int, int>, 6> cases = {
        {{0, 1}, {7, 9}, {24, 24}, {100, 96}, {-5, 1}, {96, 96}}};
    for (const auto& [stored, shown] : cases) {
        TOptionValues options = Stored();
        options.AutoChangeInterval = stored;
        const TOptionsForm form = FormFromOptions(options);
        EXPECT_EQ(kIntervalHours[static_cast<std::size_t>(form.interval)], shown) << stored;
        // Apply writes back the hours of the shown item, so a stored value that is not on the list
        // is replaced.
        FormToOptions(form, options);
        EXPECT_EQ(options.AutoChangeInterval, shown) << "Apply stores what is shown";
    }
}

TEST(OptionsFormTest, InfluenceShowsExactlyTheStoredBitsAndNeutralAloneForNone) {
    // ColorInfluence is a bit set, 1 energetic, 2 neutral and 4 relaxing, and the loop tries all
    // eight combinations.
    for (int stored = 0; stored <= 7; ++stored) {
        TOptionValues options = Stored();
        options.ColorInfluence = stored;
        const TOptionsForm form = FormFromOptions(options);
        EXPECT_EQ(form.energetic, (stored & 1) != 0) << stored;
        EXPECT_EQ(form.neutral, (stored & 2) != 0 || stored == 0) << stored;
        EXPECT_EQ(form.relaxing, (stored & 4) != 0) << stored;
        FormToOptions(form, options);
        // Zero shows neutral alone, so Apply turns it into 2.
        EXPECT_EQ(options.ColorInfluence, stored == 0 ? 2 : stored);
    }
}

TEST(OptionsFormTest, ListsOutOfRangeShowNoSelectionAndKeepTheStoredValueAtApply) {
    TOptionValues options = Stored();
    options.AutoChangeIcon = -1;
    options.PictureOrientation = 3;
    options.ColorSaturation = 4;
    options.MonitorMode = 3;
    // Icon 3 is also past the icon list's end, as the last check shows.
    const TOptionsForm form = FormFromOptions(options);
    EXPECT_EQ(form.icon, -1);
    EXPECT_EQ(form.orientation, -1);
    EXPECT_EQ(form.saturation, -1);
    EXPECT_EQ(form.monitors, -1);
    // Size 2 is in range, so it is still shown.
    EXPECT_EQ(form.size, 2);
    TOptionValues applied = options;
    // With no selection, Apply keeps the stored value instead of writing -1.
    FormToOptions(form, applied);
    EXPECT_EQ(applied.AutoChangeIcon, -1);
    EXPECT_EQ(applied.PictureOrientation, 3);
    EXPECT_EQ(applied.ColorSaturation, 4);
    EXPECT_EQ(applied.MonitorMode, 3);
    options.AutoChangeIcon = 3;
    EXPECT_EQ(FormFromOptions(options).icon, -1);
}

TEST(OptionsFormTest, EveryFieldGoesToItsOptionAndBack) {
    TOptionsForm form;
    form.autoChange = false;
    // Interval item 3 is 4 hours; neutral is left unset, so the influence becomes 1 + 4 = 5.
    form.interval = 3;
    form.icon = 0;
    form.orientation = 2;
    form.size = 0;
    form.energetic = true;
    form.relaxing = true;
    form.lightness = 2;
    form.saturation = 1;
    form.monitors = 1;
    form.lockScreen = true;
    TOptionValues options = Stored();
    FormToOptions(form, options);
    EXPECT_FALSE(options.AutoChangeEnabled);
    EXPECT_EQ(options.AutoChangeInterval, 4);
    EXPECT_EQ(options.AutoChangeIcon, 0);
    EXPECT_EQ(options.PictureOrientation, 2);
    EXPECT_EQ(options.PictureSize, 0);
    EXPECT_EQ(options.ColorInfluence, 5);
    EXPECT_EQ(options.ColorLightness, 2);
    EXPECT_EQ(options.ColorSaturation, 1);
    EXPECT_EQ(options.MonitorMode, 1);
    EXPECT_TRUE(options.AlsoLockScreen);
    // Reading the options back gives the same form, so these values map exactly in both
    // directions.
    EXPECT_EQ(FormFromOptions(options), form);
    form.monitors = 2;
    form.lockScreen = false;
    FormToOptions(form, options);
    EXPECT_EQ(options.MonitorMode, 2);
    EXPECT_FALSE(options.AlsoLockScreen);
    EXPECT_EQ(FormFromOptions(options), form);
}

TEST(FeaturedLinksTest, ParsesSectionsInOrderWithMissingKeysEmpty) {
    // The text has CRLF line ends and a ';' comment, and its sections are not in number order.
    // Entries come in file order, and a value keeps every '=' after the first.
    const auto entries = ParseFeaturedLinks(
        "; note\r\n[2]\r\nName=Second=Two\r\nLink=https://a.example/\r\n[1]\r\nDescription=D\r\n");
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].name, "Second=Two");
    EXPECT_EQ(entries[0].link, "https://a.example/");
    EXPECT_EQ(entries[0].link2, "");
    EXPECT_EQ(entries[1].name, "");
    EXPECT_EQ(entries[1].description, "D");
    EXPECT_TRUE(ParseFeaturedLinks("").empty());
}

TEST(FeaturedLinksTest, FirstEntryWeighsSixAndOthersOne) {
    std::array<int, 3> shown{};
    // ChooseFeatured asks for a number below the entry count plus 5. Draws 0 to 5 pick entry 0,
    // and 6 and 7 pick entries 1 and 2, so each of the 8 draws is tried once.
    for (int draw = 0; draw < 3 + 5; ++draw) {
        ++shown[static_cast<std::size_t>(ChooseFeatured(3, [draw](int n) {
            EXPECT_EQ(n, 8);
            return draw;
        }))];
    }
    EXPECT_EQ(shown, (std::array<int, 3>{6, 1, 1}));
    // With no entries the result is -1.
    EXPECT_EQ(ChooseFeatured(0, [](int) { return 0; }), -1);
}

TEST(FeaturedLinksTest, OnlyAnAddressWithoutSchemeBecomesAMail) {
    // Only text without a scheme becomes a mailto link, and its subject names the product passed
    // in. An '@' after a scheme changes nothing, and empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"help@example.org", "mailto:help@example.org?subject=A%20message.%20Posted%20from%20Tw."},
        {"https://host/@name", "https://host/@name"},
        {"mailto:a@b.c", "mailto:a@b.c"},
        {"https://example.org/", "https://example.org/"},
        {"", ""},
    };
    for (const auto& [text, target] : cases) {
        EXPECT_EQ(LinkTarget(text, "Tw"), target) << text;
    }
}

TEST(FeaturedLinksTest, PictureSitsInTheCornerAndTheDescriptionNeverGetsNegative) {
    // The expected numbers fit 577 - 120 - 8 = 449 and 312 - 78 - 8 = 226 for the picture's
    // corner, and 226 - 8 - 104 = 114 for the height left for the description.
    const TFeaturedPlacement place = PlaceFeatured(577, 312, 120, 78, 8, 8, 104);
    EXPECT_EQ(place.imageLeft, 449);
    EXPECT_EQ(place.imageTop, 226);
    EXPECT_EQ(place.infoHeight, 114);
    // A picture 300 high leaves less than nothing for the description, and the result is held at
    // 0.
    EXPECT_EQ(PlaceFeatured(577, 312, 120, 300, 8, 8, 104).infoHeight, 0);
}

}  // namespace
