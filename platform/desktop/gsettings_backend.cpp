// GNOME (with Budgie and Unity), Cinnamon and MATE keep the background in GSettings.
#include "platform/desktop/gio_library.h"

#include "platform/desktop/backends.h"
#include "platform/desktop/path_spelling.h"
#include "platform/system/translated_text.h"

#include <QCoreApplication>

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
constexpr const char* kOptionsKey = "picture-options";

// The screen-sized exposition at its own size, neither zoomed nor stretched; a canvas of the whole
// desktop's size spanned over the monitors, each part on its own monitor; any other picture
// zoomed, so that it fills each monitor instead of showing cropped at its own size.
const char* OptionOf(Placement placement) {
    switch (placement) {
        case Placement::Spanned:
            return "spanned";
        case Placement::Zoomed:
            return "zoom";
        case Placement::Unscaled:
            break;
    }
    return "centered";
}

struct SchemaUnref {
    const GioLibrary& gio;
    void operator()(GSettingsSchema* schema) const { gio.schemaUnref(schema); }
};
struct ObjectUnref {
    const GioLibrary& gio;
    void operator()(gpointer object) const { gio.objectUnref(object); }
};
struct FreeText {
    const GioLibrary& gio;
    void operator()(gchar* text) const { gio.free(text); }
};
using TextPtr = std::unique_ptr<gchar, FreeText>;

std::string PictureValue(const GioLibrary& gio, const SchemaLayout& layout,
                         const std::string& path) {
    if (!layout.pictureIsUri) {
        return path;
    }
    const TextPtr uri(gio.filenameToUri(path.c_str(), nullptr, nullptr), FreeText{gio});
    return uri ? std::string(uri.get()) : std::string();
}

// Writes `value` to the key unless the key already holds it, else the other spelling, so that
// the desktop is told of a change and loads the rewritten file.
void SetChangedString(const GioLibrary& gio, GSettings* settings, const char* key,
                      const std::string& value) {
    const TextPtr current(gio.settingsGetString(settings, key), FreeText{gio});
    const std::string next = SpellingOtherThan(value, current ? current.get() : "");
    gio.settingsSetString(settings, key, next.c_str());
}

// Writes the picture and its placement into the layout's schema, all keys at once.
BackendOutcome WritePicture(const SchemaLayout& layout, const std::string& path,
                            GSettingsSchemaSource* schemas, Placement placement) {
    const GioLibrary* library = Gio();
    if (library == nullptr) {
        return Failed(FilledText(QCoreApplication::translate(
            "Wallpaper",
            "GIO (libgio-2.0.so.0), through which GSettings is written, is not installed")));
    }
    const GioLibrary& gio = *library;
    GSettingsSchemaSource* source = schemas ? schemas : gio.schemaSourceGetDefault();
    if (source == nullptr) {
        return Failed(FilledText(
            QCoreApplication::translate("Wallpaper", "no GSettings schemas are installed")));
    }
    const std::unique_ptr<GSettingsSchema, SchemaUnref> schema(
        gio.schemaSourceLookup(source, layout.schema, TRUE), SchemaUnref{gio});
    if (!schema || !gio.schemaHasKey(schema.get(), layout.pictureKey)) {
        return Failed(FilledText(
            QCoreApplication::translate("Wallpaper", "the settings schema %1 is not installed"),
            std::string(layout.schema)));
    }
    const std::string value = PictureValue(gio, layout, path);
    if (value.empty()) {
        return Failed(
            FilledText(QCoreApplication::translate(
                           "Wallpaper", "the path %1 cannot be written as a file address"),
                       path));
    }
    const std::unique_ptr<GSettings, ObjectUnref> settings(
        gio.settingsNewFull(schema.get(), nullptr, nullptr), ObjectUnref{gio});
    gio.settingsDelay(settings.get());
    SetChangedString(gio, settings.get(), layout.pictureKey, value);
    if (layout.pictureIsUri && gio.schemaHasKey(schema.get(), kDarkPictureKey)) {
        SetChangedString(gio, settings.get(), kDarkPictureKey, value);
    }
    if (gio.schemaHasKey(schema.get(), kOptionsKey)) {
        gio.settingsSetString(settings.get(), kOptionsKey, OptionOf(placement));
    }
    gio.settingsApply(settings.get());
    gio.settingsSync();
    return Applied();
}

}  // namespace

BackendOutcome SetGSettingsWallpaper(GSettingsDesktop desktop, const std::string& path,
                                     GSettingsSchemaSource* schemas, Placement placement) {
    return WritePicture(LayoutOf(desktop), path, schemas, placement);
}

}  // namespace platform::desktop
