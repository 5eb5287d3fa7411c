// Refusing directories whose entries share bytes: one stored stream referenced by thousands of
// headers would otherwise multiply the work an archive of a few megabytes can cause.
#include <algorithm>

#include "directory.h"
#include "format.h"

namespace zipmore {

namespace {

struct span {
    std::uint64_t start;
    std::uint64_t end;  // at least this far reach the local header, the name and the data
};

}  // namespace

bool entries_disjoint(const std::vector<zip_entry>& entries) {
    std::vector<span> spans;
    spans.reserve(entries.size());
    for (const zip_entry& item : entries) {
        const std::uint64_t header = local_header_length + item.stored_name.size();
        if (item.packed_size > UINT64_MAX - header ||
            item.offset > UINT64_MAX - header - item.packed_size) {
            return false;
        }
        spans.push_back({item.offset, item.offset + header + item.packed_size});
    }
    std::sort(spans.begin(), spans.end(),
              [](const span& a, const span& b) { return a.start < b.start; });
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i - 1].end > spans[i].start) {
            return false;
        }
    }
    return true;
}

}  // namespace zipmore
