// tintwallctl compose's work once its arguments are read: the picture, the screen or the
// monitors, and the exposition written to a file or set on the desktop as a refresh sets it.
#pragma once

#include "compose_arguments.h"
#include "expo/desktop_refresh.h"
#include "platform/pictures/picture.h"

#include <optional>

namespace tintwallctl {

// A given screen size and an output file need no display; otherwise the display is asked when
// one can be opened.
void ChoosePlatform(const ComposeArguments& arguments);

// A picture file for one screen given on the command line needs no display: its decoding starts
// before the connection to the display (or its offscreen stand-in) is made. Nothing otherwise.
// Raises std::runtime_error naming the file when it cannot be read.
std::optional<platform::Picture> StartDecodingEarly(const ComposeArguments& arguments);

// Composes as the arguments ask, in a running QGuiApplication; --install hands the files to
// `desktop`. Returns the exit status; errors are printed, a few raised as std::exception.
int ComposeExposition(const ComposeArguments& arguments, std::optional<platform::Picture> started,
                      DesktopSetter& desktop);

}  // namespace tintwallctl
