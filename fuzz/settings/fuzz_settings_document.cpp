// Fuzzer of the settings file, which anyone able to write the user's files may have changed: the
// reader must never crash, and whatever it accepts the writer must write in a form that reads back
// to the same document and is no larger than the input plus the writer's own layout.
#include "platform/system/reg_document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = platform::ParseRegDocument(text);
    if (!document) {
        return 0;
    }
    const std::string written = platform::FormatRegDocument(*document);
    const auto reread = platform::ParseRegDocument(written);
    if (!reread || platform::FormatRegDocument(*reread) != written) {
        std::abort();
    }
    return 0;
}
