// Setting the wallpaper without freezing the window.
#pragma once

#include "platform/desktop/wallpaper.h"

#include <functional>
#include <string>

// Runs the setting on a thread of its own while this thread keeps handling its events (painting,
// the timer), and returns when the setting has ended. Errors of the setting reach the caller as
// they were raised.
platform::WallpaperResult SetWithoutBlocking(const std::function<platform::WallpaperResult()>& set);
