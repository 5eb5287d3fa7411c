// The screen to compose for when no display can be asked.
#pragma once

#include "platform/system/screen.h"

#include <string>

namespace platform {

struct HeadlessScreen {
    ScreenGeometry geometry;  // the whole screen is the work area
    std::string reason;       // for the user: where the size comes from
};

// The size of the exposition `lastExposition` (a BMP file), which is the size the desktop last got;
// without a readable one, 1920 x 1080.
HeadlessScreen ChooseHeadlessScreen(const std::string& lastExposition);

// As above, for the program's own "tintwall.bmp" in the data folder.
HeadlessScreen ChooseHeadlessScreen();

}  // namespace platform
