// What a refresh composes as the monitor option asks: the primary monitor's exposition alone, or
// one for every monitor, each with the shown picture or with a picture of its own.
#pragma once

#include "expo/monitor_expositions.h"

#include <functional>
#include <vector>

// The monitors a refresh composes for: the primary alone in MonitorMode 0 (and for a mode the
// Options page does not offer), else every connected monitor (the primary first).
platform::MonitorLayout RefreshLayout(int monitorMode, std::vector<platform::Monitor> connected);

// Monitor `index`'s picture: the shown one on the primary, and on every monitor in MonitorMode 2;
// in MonitorMode 1 each further monitor a picture `draw` takes from the packs.
ExpoPictureSource RefreshPictures(int monitorMode, ExpoPicture shown,
                                  std::function<ExpoPicture()> draw);

// Composes and writes the refresh's files: with the primary alone the one exposition, as ever;
// for every monitor a file per monitor where the desktop keeps a picture per monitor, else one
// canvas spanning the desktop. Raises FileCreateError when a file cannot be written.
MonitorExpositionFiles WriteRefreshExpositions(const platform::MonitorLayout& layout,
                                               int monitorMode,
                                               const MonitorComposition& composition);

// Sets the files as the wallpaper and, when asked, the primary's (or the spanned) file as the
// lock screen's picture. The lock screen's result is in `lockScreen`.
platform::WallpaperResult SetRefreshExpositions(const MonitorExpositionFiles& files,
                                                bool alsoLockScreen,
                                                platform::WallpaperResult& lockScreen);
