// Metafile loading: the content decides between an enhanced and a placeable Windows metafile.
#include "platform/metafile/metafile.h"

#include "platform/metafile/emf_metafile.h"
#include "platform/metafile/wmf_metafile.h"

#include <sstream>

namespace platform {

// Only the enhanced-format test decides the type. Any other data, valid or not, goes to the
// Windows-metafile constructor.
std::shared_ptr<const Metafile> Metafile::load(std::span<const std::uint8_t> data) {
    if (metafile::EmfMetafile::isEnhanced(data)) {
        return std::make_shared<metafile::EmfMetafile>(data);
    }
    return std::make_shared<metafile::WmfMetafile>(data);
}

std::string Metafile::describe() const {
    return "metafile, " + std::to_string(width()) + " x " + std::to_string(height()) +
           " pixels at 96 dpi\n";
}

// The skip counts are summed first so that the total line can come before the per-kind lines.
// std::map lists the kinds in key order.
std::string DescribePlay(const PlayReport& report) {
    std::ostringstream text;
    std::size_t skipped = 0;
    for (const auto& [kind, count] : report.skipped) {
        skipped += count;
    }
    text << "played " << report.records << " records, " << skipped << " skipped\n";
    for (const auto& [kind, count] : report.skipped) {
        text << "  skipped " << count << " x " << kind << "\n";
    }
    // An empty stopped string means the player reached the end of the file.
    if (report.stopped.empty()) {
        text << "drawn to the end\n";
    } else {
        text << "drawing stopped: " << report.stopped << " (what was drawn is kept)\n";
    }
    return text.str();
}

}  // namespace platform
