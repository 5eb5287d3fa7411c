// Time and attributes of an extracted file or folder.
#include "zipmore/task.h"

namespace zipmore {

std::uint32_t file_attributes(const entry& item) {
    if (item.attributes == 0) {
        return attribute_normal;
    }
    return item.attributes & (attribute_read_only | attribute_hidden | attribute_system |
                              attribute_directory | attribute_archive);
}

std::uint32_t set_file_info(const entry& work) {
    const std::uint32_t attributes = file_attributes(work);
    set_attributes(work.name, attribute_normal);
    if (!has_extended_copy() && (work.attributes & attribute_directory)) {
        return set_attributes(work.name, attributes);
    }
    {
        file target(work.name, mode_write_existing);
        if (target.error) {
            return target.error;
        }
        target.set_time(work.date, work.time);
        if (target.error) {
            return target.error;
        }
    }
    return set_attributes(work.name, attributes);
}

}  // namespace zipmore
