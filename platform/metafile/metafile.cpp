// Metafile loading: the content decides between an enhanced and a placeable Windows metafile.
#include "platform/metafile/metafile.h"

#include "platform/metafile/emf_metafile.h"
#include "platform/metafile/wmf_metafile.h"

namespace platform {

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

}  // namespace platform
