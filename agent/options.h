// The user's settings and the records of desktop changes, kept in the settings store.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

// The stored options, without any behaviour.
struct TOptionValues {
    bool AutoChangeEnabled;
    std::int32_t AutoChangeInterval;
    std::int32_t AutoChangeIcon;
    std::int32_t PictureOrientation;
    std::int32_t PictureSize;
    std::int32_t ColorInfluence;
    std::int32_t ColorLightness;
    std::int32_t ColorSaturation;
    std::int32_t DesktopsChanged;
    double LastDesktopChangeTime;
    std::int32_t MonitorMode;  // 0 the primary monitor only, 1 every monitor with a picture of
                               // its own, 2 every monitor with the same picture
    bool AlsoLockScreen;       // the lock screen shows the exposition too, where it has a setting
};

// How a change of this process meets a change another process stored meanwhile: most options
// take the value saved last; a count adds what this process added to what is stored.
enum class OptionMerge { LastSave, Count };

// One option: its stored value name (a 32-bit integer for bool and integer fields, an 8-byte
// binary value for the date-time), its field and its default.
struct OptionEntry {
    const char* name;
    std::variant<bool TOptionValues::*, std::int32_t TOptionValues::*, double TOptionValues::*>
        field;
    double defaultValue;
    OptionMerge merge = OptionMerge::LastSave;
};

// The options in the order they are read and written.
inline constexpr std::array<OptionEntry, 12> kOptionTable{{
    {"AutoChangeEnabled", &TOptionValues::AutoChangeEnabled, 1},
    {"AutoChangeInterval", &TOptionValues::AutoChangeInterval, 24},
    {"AutoChangeIcon", &TOptionValues::AutoChangeIcon, 1},
    {"PictureOrientation", &TOptionValues::PictureOrientation, 0},
    {"PictureSize", &TOptionValues::PictureSize, 1},
    {"ColorInfluence", &TOptionValues::ColorInfluence, 7},
    {"ColorLightness", &TOptionValues::ColorLightness, 1},
    {"ColorSaturation", &TOptionValues::ColorSaturation, 1},
    {"DesktopsChanged", &TOptionValues::DesktopsChanged, 0, OptionMerge::Count},
    {"LastDesktopChangeTime", &TOptionValues::LastDesktopChangeTime, 0.0},
    {"MonitorMode", &TOptionValues::MonitorMode, 0},
    {"AlsoLockScreen", &TOptionValues::AlsoLockScreen, 0},
}};

// The values of MonitorMode; a value the Options page does not offer counts as the primary alone.
inline constexpr std::int32_t kPrimaryMonitorOnly = 0;
inline constexpr std::int32_t kEachMonitorItsOwn = 1;    // every monitor, a picture of its own
inline constexpr std::int32_t kEveryMonitorTheSame = 2;  // every monitor, the same picture

constexpr TOptionValues DefaultOptionValues() {
    TOptionValues values{};
    for (const OptionEntry& entry : kOptionTable) {
        std::visit(
            [&](auto field) {
                using Field = std::remove_reference_t<decltype(values.*field)>;
                values.*field = static_cast<Field>(entry.defaultValue);
            },
            entry.field);
    }
    return values;
}

inline constexpr TOptionValues kDefaultOptions = DefaultOptionValues();

// The stored options over the defaults, read without creating or writing anything (for tools
// that must leave the settings alone). Raises the store's error like TOptions::Load.
TOptionValues ReadStoredOptions();

// The picture the last exposition showed, kept beside the options so that a new start can
// recompose it and move on from it: its pack's file name (no folder) and its number there. An
// empty name: the last exposition showed no picture of a pack.
struct ShownPicture {
    std::string pack;
    std::int32_t no = 0;
    bool operator==(const ShownPicture&) const = default;
};

class TOptions : public TOptionValues {
  public:
    // Sets the defaults, loads the stored values and saves them back at once, so that after the
    // first start every value and the autostart entry exist.
    TOptions();

    // Reads every stored value that exists; nothing is range-checked. A value of the wrong type
    // raises the store's error and stops the load there.
    void Load();
    // Stores every value and puts the autostart entry in step with AutoChangeEnabled. Under
    // the store's lock it re-reads the stored values and writes only what this process changed
    // since it last loaded or saved (a count adds its increments to the stored count), plus any
    // value that is missing or not in its stored form, so that processes saving at once lose
    // nothing. The autostart entry is updated in any case; a store that cannot be written then
    // raises "Failed to set data for" the first value that needed writing.
    void Save();

    // Stored by Save when it changed; read by Load, where a value of another type counts as
    // no picture (it is a place to come back to, not a setting).
    ShownPicture LastPicture;

  private:
    TOptionValues baseline_ = kDefaultOptions;  // the values as last loaded or saved
    ShownPicture lastPictureBaseline_;
};

// The one options object, created at start-up.
extern TOptions* Options;
