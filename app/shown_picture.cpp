// The picture on the desktop across starts: which one the last exposition showed, and where it
// stands in the packs now, so that a Refresh with nothing selected recomposes it and Next and
// Back move on from it.
#include "agent/options.h"
#include "packs/pack_list.h"
#include "packs_page.h"
#include "picture_cycle.h"
#include "ui_main_window.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

bool TPacksPage::NothingSelected() const {
    return ui_.PV->selectedItems().isEmpty();
}

int TPacksPage::StoredPicture() const {
    const ShownPicture& stored = Options->LastPicture;
    if (stored.pack.empty() || stored.no < 0) {
        return -1;
    }
    const std::vector<int> counts = PictureCounts();
    for (int row = 0; row < static_cast<int>(counts.size()); ++row) {
        const TPack* pack = TPackList::PackOfItem(ui_.PV->item(row));
        if (pack != nullptr && FileNameOf(pack->FileName) == stored.pack) {
            return stored.no < counts[row] ? TPictureCycle(counts).CurrentPicture(row, stored.no)
                                           : -1;
        }
    }
    return -1;
}

void TPacksPage::SelectStoredPicture() {
    const int stored = StoredPicture();
    if (NothingSelected() && stored >= 0) {
        SelectPicture(stored);
    }
}

void TPacksPage::RememberShownPicture() {
    const int row = SelectedPackRow();
    const TPack* pack = row < 0 ? nullptr : TPackList::PackOfItem(ui_.PV->item(row));
    Options->LastPicture = pack == nullptr || previewRecord_ == nullptr
                               ? ShownPicture{}
                               : ShownPicture{FileNameOf(pack->FileName), pack->No};
}

std::string TPacksPage::ShownPictureCaption() const {
    constexpr int kCaptionWidth = 80;
    const PicturePlace place = TPictureCycle(PictureCounts()).SelectPicture(StoredPicture());
    if (place.isNone()) {
        return "";
    }
    const TPack* pack = TPackList::PackOfItem(ui_.PV->item(place.pack));
    return pack->Pictures[static_cast<std::size_t>(place.no)].Caption(kCaptionWidth);
}
