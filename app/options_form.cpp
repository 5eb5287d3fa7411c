// The mapping between the Options page and the options.
#include "options_form.h"

namespace {

// A stored index the list can show, or -1 for no selection: with count 3, values 0 to 2 pass,
// while 3 or -1 give -1.
int PositionOrNone(int value, int count) {
    return value >= 0 && value < count ? value : -1;
}

// Only a real selection is written, so -1 leaves the stored option as it was.
void SetIfSelected(int position, std::int32_t& option) {
    if (position >= 0) {
        option = position;
    }
}

// Finds the first interval at or above `hours`. For example, 7 gives position 6 (9 hours), 0 or
// less gives position 0, and 100 is above every entry and falls to the last position, 96 hours.
int IntervalPosition(int hours) {
    for (int position = 0; position < static_cast<int>(kIntervalHours.size()); ++position) {
        if (kIntervalHours[position] >= hours) {
            return position;
        }
    }
    return static_cast<int>(kIntervalHours.size()) - 1;
}

}  // namespace

TOptionsForm FormFromOptions(const TOptionValues& options) {
    TOptionsForm form;
    form.orientation = PositionOrNone(options.PictureOrientation, kOrientationItems);
    form.size = PositionOrNone(options.PictureSize, kSizeItems);
    form.lightness = PositionOrNone(options.ColorLightness, kLightnessItems);
    form.saturation = PositionOrNone(options.ColorSaturation, kSaturationItems);
    // ColorInfluence is a bit set: 1 is Energetic, 2 is Neutral and 4 is Relaxing. A stored 5
    // checks Energetic and Relaxing.
    form.energetic = (options.ColorInfluence & 1) != 0;
    form.neutral = (options.ColorInfluence & 2) != 0;
    form.relaxing = (options.ColorInfluence & 4) != 0;
    KeepOneInfluence(form);
    form.autoChange = options.AutoChangeEnabled;
    form.interval = IntervalPosition(options.AutoChangeInterval);
    form.icon = PositionOrNone(options.AutoChangeIcon, kIconItems);
    form.monitors = PositionOrNone(options.MonitorMode, kMonitorItems);
    form.lockScreen = options.AlsoLockScreen;
    return form;
}

void FormToOptions(const TOptionsForm& form, TOptionValues& options) {
    SetIfSelected(form.orientation, options.PictureOrientation);
    SetIfSelected(form.size, options.PictureSize);
    SetIfSelected(form.lightness, options.ColorLightness);
    SetIfSelected(form.saturation, options.ColorSaturation);
    // This reverses the bits read in FormFromOptions; for example, Energetic and Neutral give 3.
    options.ColorInfluence =
        (form.energetic ? 1 : 0) + (form.neutral ? 2 : 0) + (form.relaxing ? 4 : 0);
    options.AutoChangeEnabled = form.autoChange;
    // The position is turned back into hours before it is stored. A position outside the list
    // keeps the stored hours.
    if (form.interval >= 0 && form.interval < static_cast<int>(kIntervalHours.size())) {
        options.AutoChangeInterval = kIntervalHours[form.interval];
    }
    SetIfSelected(form.icon, options.AutoChangeIcon);
    SetIfSelected(form.monitors, options.MonitorMode);
    options.AlsoLockScreen = form.lockScreen;
}

void KeepOneInfluence(TOptionsForm& form) {
    if (!form.energetic && !form.neutral && !form.relaxing) {
        form.neutral = true;
    }
}
