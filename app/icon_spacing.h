// The distance between the pack list's large icons: the designed 75 pixels, grown with the
// window's client width beyond its designed 601 pixels.
#pragma once

// Both the horizontal and the vertical spacing, truncated toward zero.
int PackIconSpacing(int clientWidth);
