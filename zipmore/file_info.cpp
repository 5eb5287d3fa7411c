// The attribute bits an extracted file or folder receives.
#include "zipmore/task.h"

namespace zipmore {

std::uint32_t file_attributes(const entry& item) {
    if (item.attributes == 0) {
        return attribute_normal;
    }
    return item.attributes & (attribute_read_only | attribute_hidden | attribute_system |
                              attribute_directory | attribute_archive);
}

}  // namespace zipmore
