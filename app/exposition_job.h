// The program's main job while it has no main window: one exposition from a random picture of
// the installed packs, made the wallpaper, and counted in the options.
#pragma once

#include "platform/desktop/wallpaper.h"

#include <string>

class TPackList;

struct ExpositionOutcome {
    std::string file;      // where the exposition was written
    std::string packName;  // empty when no pack has a picture
    std::string caption;   // the picture's title, or empty
    int loadError = 0;     // the picture's extraction error code, 0 when it was read
    platform::WallpaperResult wallpaper;
};

// Draws a global picture index over all packs, loads that picture, composes and installs the
// exposition, then counts the change in Options and saves them. Errors of the picture, the file
// or the settings pass to the caller.
ExpositionOutcome ComposeRandomExposition(const TPackList& packs);
