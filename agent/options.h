// The user's settings and the records of desktop changes, kept in the settings store.
#pragma once

#include <cstdint>

class TOptions {
  public:
    bool AutoChangeEnabled = true;
    std::int32_t AutoChangeInterval = 24;
    std::int32_t AutoChangeIcon = 1;
    std::int32_t PictureOrientation = 0;
    std::int32_t PictureSize = 1;
    std::int32_t ColorInfluence = 7;
    std::int32_t ColorLightness = 1;
    std::int32_t ColorSaturation = 1;
    std::int32_t DesktopsChanged = 0;
    double LastDesktopChangeTime = 0.0;

    // Sets the defaults, loads the stored values and saves them back at once, so that after the
    // first start every value and the autostart entry exist.
    TOptions();

    // Reads every stored value that exists; nothing is range-checked. A value of the wrong type
    // raises the store's error and stops the load there.
    void Load();
    // Writes all ten values and puts the autostart entry in step with AutoChangeEnabled.
    void Save();
};

// The one options object, created at start-up.
extern TOptions* Options;
