// The texts every subcommand words the same way.
#include "command.h"

#include "app/foundation/text_helpers.h"

namespace tintwallctl {

std::string Counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string Printable(const std::string& text) {
    return EscapeControls(text);
}

}  // namespace tintwallctl
