// The program's job without a display: one exposition from a random picture of the installed
// packs, made the wallpaper where possible, and counted in the options.
#pragma once

#include "expo/desktop_refresh.h"
#include "platform/desktop/wallpaper.h"
#include "platform/system/screen.h"

#include <string>

class TPackList;

struct ExpositionOutcome {
    std::string file;            // where the exposition was written
    std::string packName;        // empty when no pack has a picture
    std::string caption;         // the picture's title, or empty
    int loadError = 0;           // the picture's extraction error code, 0 when it was read
    std::string pictureProblem;  // why the picture could not be decoded, or empty
    platform::WallpaperResult wallpaper;
    platform::WallpaperResult lockScreen;  // no reason when AlsoLockScreen is off
    // Why the options could not be saved afterwards (the value that failed), or empty.
    std::string saveProblem;
};

// Draws a global picture index over all packs, loads that picture (a picture that cannot be read
// gives way to the next one, up to 20 in all; after that the exposition has no picture and the
// outcome says why), refreshes `desktop` with it as a refresh of one monitor, `screen`, then
// counts the change in Options and saves them. Errors of the file pass to the caller; a failed
// save is reported in the outcome, after the exposition, which is already in place.
ExpositionOutcome ComposeRandomExposition(const TPackList& packs,
                                          const platform::ScreenGeometry& screen,
                                          DesktopSetter& desktop = SessionDesktop());
