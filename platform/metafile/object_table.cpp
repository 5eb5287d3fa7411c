// Object slots: named by enhanced files, lowest-free for Windows metafiles.
#include "platform/metafile/object_table.h"

#include "platform/metafile/limits.h"

#include <algorithm>

namespace platform::metafile {

// Slots start empty (std::monostate), and a size above kMaxObjects is cut to kMaxObjects, so every
// index at or past the cap is out of range for put and get.
ObjectTable::ObjectTable(std::size_t size) : slots_(std::min(size, kMaxObjects)) {}

bool ObjectTable::put(std::size_t index, GdiObject object) {
    if (index >= slots_.size()) {
        return false;
    }
    slots_[index] = std::move(object);
    return true;
}

std::optional<std::size_t> ObjectTable::putInLowestFree(GdiObject object) {
    // The first slot still holding std::monostate wins: after slots 0 and 2 are filled and 0 is
    // removed, the next object lands in 0.
    const auto free = std::find_if(slots_.begin(), slots_.end(), [](const GdiObject& slot) {
        return std::holds_alternative<std::monostate>(slot);
    });
    if (free == slots_.end()) {
        return std::nullopt;
    }
    *free = std::move(object);
    return static_cast<std::size_t>(free - slots_.begin());
}

const GdiObject* ObjectTable::get(std::size_t index) const {
    if (index >= slots_.size() || std::holds_alternative<std::monostate>(slots_[index])) {
        return nullptr;
    }
    return &slots_[index];
}

bool ObjectTable::remove(std::size_t index) {
    // Removing an empty slot fails just as an out-of-range one does.
    if (get(index) == nullptr) {
        return false;
    }
    slots_[index] = std::monostate{};
    return true;
}

}  // namespace platform::metafile
