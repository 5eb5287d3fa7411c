// GNOME (with Budgie and Unity), Cinnamon and MATE keep the background in GSettings.
// GIO comes first: Qt's keyword macros would rewrite the names in its headers.
#include <gio/gio.h>

#include "platform/desktop/backends.h"
#include "platform/desktop/path_spelling.h"

#include <memory>

namespace platform::desktop {
namespace {

struct SchemaLayout {
    const char* schema;
    const char* pictureKey;
    bool pictureIsUri;  // MATE stores a plain path, the others a file URI
};

SchemaLayout LayoutOf(GSettingsDesktop desktop) {
    switch (desktop) {
        case GSettingsDesktop::Cinnamon:
            return {"org.cinnamon.desktop.background", "picture-uri", true};
        case GSettingsDesktop::Mate:
            return {"org.mate.background", "picture-filename", false};
        case GSettingsDesktop::Gnome:
            break;
    }
    return {"org.gnome.desktop.background", "picture-uri", true};
}

// The dark style shows its own key; a schema from before the dark style has none.
constexpr const char* kDarkPictureKey = "picture-uri-dark";
// Shows the screen-sized exposition at its own size, neither zoomed nor stretched; a canvas of the
// whole desktop's size is spanned over the monitors, each part on its own monitor.
constexpr const char* kOptionsKey = "picture-options";
constexpr const char* kUnscaledOption = "centered";
constexpr const char* kSpannedOption = "spanned";
// GNOME's lock screen keeps its picture in a schema of its own, with the same keys.
constexpr SchemaLayout kGnomeLockScreen = {"org.gnome.desktop.screensaver", "picture-uri", true};

struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct FreeText {
    void operator()(gchar* text) const { g_free(text); }
};
using TextPtr = std::unique_ptr<gchar, FreeText>;

std::string PictureValue(const SchemaLayout& layout, const std::string& path) {
    if (!layout.pictureIsUri) {
        return path;
    }
    const TextPtr uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
    return uri ? std::string(uri.get()) : std::string();
}

// Writes `value` to the key unless the key already holds it, else the other spelling, so that
// the desktop is told of a change and loads the rewritten file.
void SetChangedString(GSettings* settings, const char* key, const std::string& value) {
    const TextPtr current(g_settings_get_string(settings, key));
    const std::string next = SpellingOtherThan(value, current ? current.get() : "");
    g_settings_set_string(settings, key, next.c_str());
}

// Writes the picture and its placement into the layout's schema, all keys at once.
BackendOutcome WritePicture(const SchemaLayout& layout, const std::string& path,
                            GSettingsSchemaSource* schemas, bool spanned) {
    GSettingsSchemaSource* source = schemas ? schemas : g_settings_schema_source_get_default();
    if (source == nullptr) {
        return Failed("no GSettings schemas are installed");
    }
    const std::unique_ptr<GSettingsSchema, SchemaUnref> schema(
        g_settings_schema_source_lookup(source, layout.schema, TRUE));
    if (!schema || !g_settings_schema_has_key(schema.get(), layout.pictureKey)) {
        return Failed(std::string("the settings schema ") + layout.schema + " is not installed");
    }
    const std::string value = PictureValue(layout, path);
    if (value.empty()) {
        return Failed("the path " + path + " cannot be written as a file address");
    }
    const std::unique_ptr<GSettings, ObjectUnref> settings(
        g_settings_new_full(schema.get(), nullptr, nullptr));
    g_settings_delay(settings.get());
    SetChangedString(settings.get(), layout.pictureKey, value);
    if (layout.pictureIsUri && g_settings_schema_has_key(schema.get(), kDarkPictureKey)) {
        SetChangedString(settings.get(), kDarkPictureKey, value);
    }
    if (g_settings_schema_has_key(schema.get(), kOptionsKey)) {
        g_settings_set_string(settings.get(), kOptionsKey,
                              spanned ? kSpannedOption : kUnscaledOption);
    }
    g_settings_apply(settings.get());
    g_settings_sync();
    return Applied();
}

}  // namespace

BackendOutcome SetGSettingsWallpaper(GSettingsDesktop desktop, const std::string& path,
                                     GSettingsSchemaSource* schemas, bool spanned) {
    return WritePicture(LayoutOf(desktop), path, schemas, spanned);
}

BackendOutcome SetGnomeLockScreen(const std::string& path, bool spanned,
                                  GSettingsSchemaSource* schemas) {
    return WritePicture(kGnomeLockScreen, path, schemas, spanned);
}

}  // namespace platform::desktop
