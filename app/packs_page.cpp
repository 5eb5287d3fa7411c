// The part of the Packs page the exposition cycle drives: the selected pack, its current
// picture in the preview, and the status labels.
#include "app/foundation/text_helpers.h"
#include "main_window.h"
#include "packs/pack_list.h"
#include "ui_main_window.h"
#include "zipmore/file.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kCaptionWidth = 60;

}  // namespace

int TTWMF::SelectedPackRow() const {
    const QListWidget* list = ui_->PV;
    const QListWidgetItem* item = list->currentItem();
    if (item == nullptr || TPackList::PackOfItem(item) == nullptr) {
        return -1;
    }
    return list->row(item);
}

std::vector<int> TTWMF::PictureCounts() const {
    std::vector<int> counts;
    // Every item but the last, the closing item, is a pack.
    for (int row = 0; row + 1 < ui_->PV->count(); ++row) {
        const TPack* pack = TPackList::PackOfItem(ui_->PV->item(row));
        counts.push_back(pack == nullptr ? 0 : static_cast<int>(pack->Pictures.size()));
    }
    return counts;
}

void TTWMF::PVChange() {
    preview_ = platform::Picture();
    previewRecord_ = nullptr;
    ui_->PSB2->clear();
    const bool closingItem = ui_->PV->currentItem() != nullptr && SelectedPackRow() < 0;
    ui_->MorePacks->setVisible(closingItem);
    const int row = SelectedPackRow();
    ui_->PictureBack->setVisible(row >= 0);
    ui_->PictureNext->setVisible(row >= 0);
    if (closingItem) {
        ui_->PSB->setText(QStringLiteral("  Get more art packs from our web-site!"));
    } else if (row < 0) {
        const int packs = ui_->PV->count() - 1;
        ui_->PSB->setText(QString::fromStdString("  " + CapitalizeFirst(CountInWords(packs)) +
                                                 (packs == 1 ? " pack" : " packs") +
                                                 " installed."));
    } else {
        TPack* pack = TPackList::PackOfItem(ui_->PV->item(row));
        const int count = static_cast<int>(pack->Pictures.size());
        ui_->PSB->clear();
        if (count > 0) {
            if (pack->No < 0 || pack->No >= count) {
                pack->No = 0;
            }
            const int code = pack->LoadPicture(pack->No, preview_);
            previewRecord_ = &pack->Pictures[pack->No];
            ui_->PSB->setText(QString::fromStdString(
                code == 0 ? "  " + previewRecord_->Caption(kCaptionWidth)
                          : "  " + zipmore::system_message(static_cast<std::uint32_t>(code))));
            ui_->PSB2->setText(QStringLiteral("%1 of %2").arg(pack->No + 1).arg(count));
        }
        ui_->PictureBack->setEnabled(count > 0 && pack->No > 0);
        ui_->PictureNext->setEnabled(count > 0 && pack->No + 1 < count);
    }
    ShowPreview();
}

void TTWMF::ShowPreview() {
    QLabel* label = ui_->Preview;
    if (preview_.isEmpty()) {
        label->clear();
        return;
    }
    QPixmap pixmap(label->size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    preview_.draw(painter, pixmap.rect());
    painter.end();
    label->setPixmap(pixmap);
}

void TTWMF::StepPicture(int step) {
    const int row = SelectedPackRow();
    if (row < 0 || commandRunning_) {
        return;
    }
    TPack* pack = TPackList::PackOfItem(ui_->PV->item(row));
    const int no = pack->No + step;
    if (no >= 0 && no < static_cast<int>(pack->Pictures.size())) {
        pack->No = no;
        PVChange();
    }
}
