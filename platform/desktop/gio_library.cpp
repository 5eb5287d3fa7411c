/*
 * Loads GIO at run time and gathers the GSettings, URI and freeing functions the GSettings backend
 * calls into one table of pointers. OpenGioLibrary either fills every field or gives nothing. Gio
 * keeps the one table for the system's library for the life of the process.
 */
#include "platform/desktop/gio_library.h"

#include <dlfcn.h>

namespace platform::desktop {
namespace {

constexpr const char* kGioSoname = "libgio-2.0.so.0";

template <typename Function>
bool Find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

}  // namespace

std::unique_ptr<const GioLibrary> OpenGioLibrary(const char* soname) {
    // RTLD_NOW resolves every symbol at open, so a broken library fails here rather than at a
    // later call. RTLD_LOCAL keeps its symbols out of other libraries' lookups.
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    auto library = std::make_unique<GioLibrary>();
    GioLibrary& l = *library;
    const bool complete =
        Find(handle, "g_settings_schema_source_get_default", l.schemaSourceGetDefault) &&
        Find(handle, "g_settings_schema_source_lookup", l.schemaSourceLookup) &&
        Find(handle, "g_settings_schema_has_key", l.schemaHasKey) &&
        Find(handle, "g_settings_schema_unref", l.schemaUnref) &&
        Find(handle, "g_settings_new_full", l.settingsNewFull) &&
        Find(handle, "g_settings_delay", l.settingsDelay) &&
        Find(handle, "g_settings_get_string", l.settingsGetString) &&
        Find(handle, "g_settings_set_string", l.settingsSetString) &&
        Find(handle, "g_settings_apply", l.settingsApply) &&
        Find(handle, "g_settings_sync", l.settingsSync) &&
        Find(handle, "g_filename_to_uri", l.filenameToUri) &&
        Find(handle, "g_object_unref", l.objectUnref) && Find(handle, "g_free", l.free);
    // The && chain stops at the first missing name, so a partial table is never returned and its
    // handle is closed.
    if (!complete) {
        ::dlclose(handle);
        return nullptr;
    }
    return library;
}

const GioLibrary* Gio() {
    // Initialised once, even with several threads. A failed open is kept as nullptr and never
    // retried.
    static const std::unique_ptr<const GioLibrary> library = OpenGioLibrary(kGioSoname);
    return library.get();
}

}  // namespace platform::desktop
