// The texts every subcommand words the same way.
#include "command.h"

#include "app/foundation/text_helpers.h"

#include <QtGlobal>

namespace tintwallctl {

const char* const kPictureCount = QT_TRANSLATE_N_NOOP("tintwallctl", "%n picture(s)");

std::string Printable(const std::string& text) {
    return EscapeControls(text);
}

}  // namespace tintwallctl
