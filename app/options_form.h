// The Options page's state as plain values, and the mapping between it and the options.
#pragma once

#include "agent/options.h"

#include <array>

// The interval list's items, in hours.
inline constexpr std::array<int, 14> kIntervalHours = {1,  2,  3,  4,  5,  6,  9,
                                                       12, 18, 24, 36, 48, 72, 96};

// What the page's controls hold. A list position of -1 is a list without a selection.
struct TOptionsForm {
    bool autoChange = false;
    int interval = -1;  // position in kIntervalHours
    int icon = -1;
    int orientation = -1;
    int size = -1;
    bool energetic = false;
    bool neutral = false;
    bool relaxing = false;
    int lightness = -1;
    int saturation = -1;
    int monitors = -1;  // MonitorMode
    bool lockScreen = false;

    bool operator==(const TOptionsForm&) const = default;
};

// The item counts of the position lists.
inline constexpr int kIconItems = 3;
inline constexpr int kOrientationItems = 3;
inline constexpr int kSizeItems = 3;
inline constexpr int kLightnessItems = 3;
inline constexpr int kSaturationItems = 4;
inline constexpr int kMonitorItems = 3;

// The form that shows `options`: the interval shows the first item at or above the stored
// hours (the last when none is), a value outside a list's range leaves it without a selection,
// and the influence boxes show exactly the stored bits (Neutral alone when none is stored).
TOptionsForm FormFromOptions(const TOptionValues& options);

// Writes the form into `options`; a list without a selection keeps the stored value.
void FormToOptions(const TOptionsForm& form, TOptionValues& options);

// At least one influence is always chosen: with none checked, Neutral is.
void KeepOneInfluence(TOptionsForm& form);
