// The Packs page's picture choice over the global picture index: what Refresh, Random, Next and
// Back select, and the pictures an exposition is composed of.
#include "pack_picture_loading.h"
#include "packs/pack_list.h"
#include "packs_page.h"
#include "picture_cycle.h"
#include "platform/metafile/picture_error.h"
#include "platform/system/random.h"
#include "ui_main_window.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

// Picture `no` of `pack` with its record; an empty picture when it cannot be read, so that the
// monitor still gets its gradient and signature.
ExpoPicture PackPicture(const TPack* pack, int no) {
    ExpoPicture shown;
    if (pack == nullptr || no < 0 || no >= static_cast<int>(pack->Pictures.size())) {
        return shown;
    }
    try {
        if (LoadPackPictureWhileEventsRun(*pack, no, shown.picture) != 0) {
            shown.picture = platform::Picture();
        }
    } catch (const platform::PictureError&) {
        shown.picture = platform::Picture();
    }
    shown.record = pack->Pictures[static_cast<std::size_t>(no)];
    return shown;
}

}  // namespace

ExpoPicture TPacksPage::DrawPackPicture() const {
    const TPictureCycle cycle(PictureCounts());
    const PicturePlace place =
        cycle.SelectPicture(cycle.RandomPicture(CurrentPicture(), &RandomInt));
    return place.isNone() ? ExpoPicture{}
                          : PackPicture(TPackList::PackOfItem(ui_.PV->item(place.pack)), place.no);
}

ExpoPicture TPacksPage::PictureToCompose() const {
    const int row = SelectedPackRow();
    if (row >= 0 && previewRecord_ != nullptr) {
        const TPack* pack = TPackList::PackOfItem(ui_.PV->item(row));
        return PackPicture(pack, pack->No);
    }
    return ExpoPicture{preview_, std::nullopt};
}

int TPacksPage::PictureCount() const {
    return TPictureCycle(PictureCounts()).PictureCount();
}

int TPacksPage::CurrentPicture() const {
    // With nothing selected (after a start), the picture on the desktop is the current one.
    const int stored = NothingSelected() ? StoredPicture() : -1;
    if (stored >= 0) {
        return stored;
    }
    const int row = SelectedPackRow();
    const TPack* pack = row < 0 ? nullptr : TPackList::PackOfItem(ui_.PV->item(row));
    return TPictureCycle(PictureCounts()).CurrentPicture(row, pack == nullptr ? 0 : pack->No);
}

void TPacksPage::SelectPicture(int g) {
    QListWidget* list = ui_.PV;
    {
        const QSignalBlocker detached(list);
        list->clearSelection();
        list->setCurrentItem(nullptr);
        const PicturePlace place = TPictureCycle(PictureCounts()).SelectPicture(g);
        if (!place.isNone()) {
            QListWidgetItem* item = list->item(place.pack);
            TPackList::PackOfItem(item)->No = place.no;
            list->setCurrentItem(item);
        }
    }
    PVChange();
    QCoreApplication::processEvents();
}

void TPacksPage::SelectRandom() {
    const TPictureCycle cycle(PictureCounts());
    SelectPicture(cycle.RandomPicture(CurrentPicture(), &RandomInt));
}

void TPacksPage::SelectNext() {
    SelectPicture(TPictureCycle(PictureCounts()).NextPicture(CurrentPicture()));
}

void TPacksPage::SelectBack() {
    SelectPicture(TPictureCycle(PictureCounts()).BackPicture(CurrentPicture()));
}
