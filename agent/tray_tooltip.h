// The notification icon's tooltip: the program, the picture on the desktop and, with automatic
// change on, when the next change comes.
#pragma once

#include <QString>

#include <string>

struct TrayToolTipState {
    std::string title;    // the product's title
    std::string picture;  // the picture on the desktop with its artist; empty when none
    bool autoChange = false;
    int intervalHours = 24;
    double lastChange = 0.0;  // local date-time of the last change, days; 0 when never
    double now = 0.0;         // local date-time, days
};

// Lines: the title, "Picture: ..." when there is one, and "Next change: today at 18:30" (or
// "tomorrow at", or a date; "within a minute" when due).
QString TrayToolTip(const TrayToolTipState& state);
