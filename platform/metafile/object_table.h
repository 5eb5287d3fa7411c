// The table of objects a metafile creates, selects and deletes by index.
#pragma once

#include "platform/metafile/gdi_objects.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace platform::metafile {

class ObjectTable {
  public:
    // A table of `size` slots, capped so that a header cannot make it huge.
    explicit ObjectTable(std::size_t size);

    // Enhanced files name the slot; false when it lies outside the table.
    bool put(std::size_t index, GdiObject object);
    // Windows metafiles always take the lowest free slot; empty when the table is full.
    std::optional<std::size_t> putInLowestFree(GdiObject object);
    // The object in a slot, or null for an empty or out-of-range slot.
    const GdiObject* get(std::size_t index) const;
    bool remove(std::size_t index);

  private:
    std::vector<GdiObject> slots_;
};

}  // namespace platform::metafile
