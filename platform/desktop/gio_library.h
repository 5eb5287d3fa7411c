// GIO, opened the first time a GSettings desktop is told of a wallpaper: the other desktops never
// need it, and a linked library would cost every process its loading at start.
#pragma once

// GIO comes first: Qt's keyword macros would rewrite the names in its headers.
#include <gio/gio.h>

#include <memory>

namespace platform::desktop {

// The functions the GSettings backend calls, with their declared types.
struct GioLibrary {
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup;
    decltype(&g_settings_schema_has_key) schemaHasKey;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) settingsNewFull;
    decltype(&g_settings_delay) settingsDelay;
    decltype(&g_settings_get_string) settingsGetString;
    decltype(&g_settings_set_string) settingsSetString;
    decltype(&g_settings_apply) settingsApply;
    decltype(&g_settings_sync) settingsSync;
    decltype(&g_filename_to_uri) filenameToUri;
    decltype(&g_object_unref) objectUnref;
    decltype(&g_free) free;
};

// The library named `soname` with every function found (in it or the libraries it uses), or
// nullptr when it cannot be opened or lacks one. An opened library stays open.
std::unique_ptr<const GioLibrary> OpenGioLibrary(const char* soname);

// The system's GIO, opened once; nullptr when it is missing.
const GioLibrary* Gio();

}  // namespace platform::desktop
