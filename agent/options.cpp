// Loading and saving the options, and the autostart entry that follows automatic change.
#include "agent/options.h"

#include "app/foundation/product.h"
#include "platform/system/autostart.h"
#include "platform/system/registry_key.h"
#include "platform/system/xdg_folders.h"

TOptions* Options = nullptr;

namespace {

constexpr const char* kStartupSwitch = "/startup";

void LoadInteger(const platform::RegistryKey& key, const char* name, std::int32_t& field) {
    if (key.valueExists(name)) {
        field = key.readInteger(name);
    }
}

void UpdateAutostart(bool enabled) {
    if (enabled) {
        platform::WriteAutostartEntry(Product.Name, platform::ExecutablePath(), kStartupSwitch);
    } else {
        platform::RemoveAutostartEntry(Product.Name);
    }
}

}  // namespace

TOptions::TOptions() {
    Load();
    Save();
}

void TOptions::Load() {
    platform::RegistryKey key;
    if (!key.openKeyReadOnly(Product.OptionsKey)) {
        return;
    }
    if (key.valueExists("AutoChangeEnabled")) {
        AutoChangeEnabled = key.readInteger("AutoChangeEnabled") != 0;
    }
    LoadInteger(key, "AutoChangeInterval", AutoChangeInterval);
    LoadInteger(key, "AutoChangeIcon", AutoChangeIcon);
    LoadInteger(key, "PictureOrientation", PictureOrientation);
    LoadInteger(key, "PictureSize", PictureSize);
    LoadInteger(key, "ColorInfluence", ColorInfluence);
    LoadInteger(key, "ColorLightness", ColorLightness);
    LoadInteger(key, "ColorSaturation", ColorSaturation);
    LoadInteger(key, "DesktopsChanged", DesktopsChanged);
    if (key.valueExists("LastDesktopChangeTime")) {
        LastDesktopChangeTime = key.readDateTime("LastDesktopChangeTime");
    }
}

void TOptions::Save() {
    platform::RegistryKey key;
    if (key.openKey(Product.OptionsKey, true)) {
        key.beginUpdate();
        key.writeInteger("AutoChangeEnabled", AutoChangeEnabled ? 1 : 0);
        key.writeInteger("AutoChangeInterval", AutoChangeInterval);
        key.writeInteger("AutoChangeIcon", AutoChangeIcon);
        key.writeInteger("PictureOrientation", PictureOrientation);
        key.writeInteger("PictureSize", PictureSize);
        key.writeInteger("ColorInfluence", ColorInfluence);
        key.writeInteger("ColorLightness", ColorLightness);
        key.writeInteger("ColorSaturation", ColorSaturation);
        key.writeInteger("DesktopsChanged", DesktopsChanged);
        key.writeDateTime("LastDesktopChangeTime", LastDesktopChangeTime);
        key.endUpdate();
    }
    UpdateAutostart(AutoChangeEnabled);
}
