// The Packs page's preview and status: the selected pack, its current picture in the preview,
// the status labels, the picture buttons, and removing a pack.
#include "packs_page.h"

#include "code_messages.h"
#include "pack_count_text.h"
#include "pack_picture_loading.h"
#include "packs/pack_list.h"
#include "platform/metafile/picture_error.h"
#include "platform/pictures/picture_file.h"
#include "platform/system/folders.h"
#include "preview_size.h"
#include "ui_main_window.h"
#include "zipmore/file.h"

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

namespace {

constexpr int kCaptionWidth = 50;

// The picture shown with the closing item: a metafile of our own among the program's resources.
platform::Picture BuiltInPicture() {
    QFile file(QStringLiteral(":/pictures/built_in.emf"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    try {
        return platform::PictureFromBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size()));
    } catch (const std::exception&) {
        return {};
    }
}

// The selected item (the list selects one at most). Not the current item: a screen reader
// selects an item through its accessible action without making it current.
QListWidgetItem* SelectedItem(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.size() == 1 ? selected.front() : nullptr;
}

}  // namespace

int TPacksPage::SelectedPackRow() const {
    const QListWidget* list = ui_.PV;
    const QListWidgetItem* item = SelectedItem(list);
    if (item == nullptr || TPackList::PackOfItem(item) == nullptr) {
        return -1;
    }
    return list->row(item);
}

std::vector<int> TPacksPage::PictureCounts() const {
    std::vector<int> counts;
    // Every item but the last, the closing item, is a pack.
    for (int row = 0; row + 1 < ui_.PV->count(); ++row) {
        const TPack* pack = TPackList::PackOfItem(ui_.PV->item(row));
        counts.push_back(pack == nullptr ? 0 : static_cast<int>(pack->Pictures.size()));
    }
    return counts;
}

void TPacksPage::PVChange() {
    ++previewChanges_;
    preview_ = platform::Picture();
    previewRecord_ = nullptr;
    previewProblem_.clear();
    ui_.PSB->clear();
    ui_.PSB->setToolTip({});
    ui_.PSB2->clear();
    ui_.PictureBack->hide();
    ui_.PictureNext->hide();
    ui_.MorePacks->hide();
    ui_.PackRemove->setVisible(false);
    ShowPackState();
}

void TPacksPage::ShowPackState() {
    const QListWidgetItem* item = SelectedItem(ui_.PV);
    ui_.PSB->setTextFormat(Qt::PlainText);
    if (item == nullptr) {
        OfferRestoreInStatus(PackCountText(ui_.PV->count() - 1));
        ui_.Preview->clear();
        return;
    }
    const bool pack = TPackList::PackOfItem(item) != nullptr;
    ui_.PictureBack->setVisible(pack);
    ui_.PictureNext->setVisible(pack);
    ui_.PackRemove->setVisible(pack);
    ui_.MorePacks->setVisible(!pack);
    ShowPreview();
}

void TPacksPage::ShowPreview() {
    ++previewChanges_;
    previewProblem_.clear();
    const int row = SelectedPackRow();
    if (row >= 0) {
        TPack* pack = TPackList::PackOfItem(ui_.PV->item(row));
        const int count = static_cast<int>(pack->Pictures.size());
        pack->No = count == 0 ? -1 : std::clamp(pack->No, 0, count - 1);
        ui_.PictureBack->setEnabled(pack->No > 0);
        ui_.PictureNext->setEnabled(pack->No < count - 1);
        if (pack->No != -1) {
            previewRecord_ = &pack->Pictures[pack->No];
            ui_.PSB->setText(QString::fromStdString("  " + previewRecord_->Caption(kCaptionWidth)));
            ui_.Preview->setAccessibleName(ui_.PSB->text().trimmed());
            ui_.PSB2->setText(
                tr("%1 of %2").arg(QLocale().toString(pack->No + 1), QLocale().toString(count)) +
                QStringLiteral("  "));
            if (!LoadPreview(*pack)) {
                return;
            }
        }
    } else {
        ui_.PSB->setText(QStringLiteral("  ") + tr("Get more art packs from our web-site!"));
        ui_.Preview->setAccessibleName(tr("Get more packs!"));
        previewRecord_ = nullptr;
        preview_ = BuiltInPicture();
    }
    ShowPreviewPicture();
}

// A load the page starts, and its box, run as a command: nothing remote or automatic starts
// meanwhile. Inside a command the command reports the problem itself.
bool TPacksPage::LoadPreview(const TPack& pack) {
    if (hooks_.commandRunning()) {
        return LoadPreviewPicture(pack);
    }
    bool current = false;
    hooks_.runCommand(
        [&] {
            current = LoadPreviewPicture(pack);
            if (current && !previewProblem_.empty()) {
                dialogs_.ShowProblem(previewProblem_);
            }
        },
        true);
    return current;
}

// The picture decodes while events run: a selection made meanwhile overtakes this load, and
// the pack may even be removed, so nothing of it is read afterwards.
bool TPacksPage::LoadPreviewPicture(const TPack& pack) {
    const unsigned request = previewChanges_;
    const QString picture =
        tr("'%1' in '%2'")
            .arg(QString::fromStdString(pack.Pictures[static_cast<std::size_t>(pack.No)].Title),
                 QString::fromStdString(pack.Name));
    platform::Picture loaded;
    int code = 0;
    std::string undecodable;
    try {
        code = LoadPackPictureWhileEventsRun(pack, pack.No, loaded, PreviewCover(window_.height()));
    } catch (const platform::PictureError& error) {
        // Data that do not decode: the decoder's own text; the preview stays empty.
        undecodable = error.what();
    }
    if (request != previewChanges_) {
        return false;
    }
    preview_ = std::move(loaded);
    previewProblem_.clear();
    if (!undecodable.empty() || code != 0) {
        const std::string reason =
            undecodable.empty() ? CodeMessage(static_cast<std::uint32_t>(code)) : undecodable;
        previewProblem_ =
            tr("%1 cannot be read: %2").arg(picture, QString::fromStdString(reason)).toStdString();
    }
    return true;
}

void TPacksPage::ShowPreviewPicture() {
    QLabel* label = ui_.Preview;
    label->resize(PreviewSize(QSize(preview_.width(), preview_.height()), window_.height()));
    if (preview_.isEmpty()) {
        label->clear();
        return;
    }
    QPixmap pixmap(label->size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const std::string note = preview_.draw(painter, pixmap.rect());
    painter.end();
    label->setPixmap(pixmap);
    // A metafile over its drawing budget shows what was drawn, and the status says so.
    if (!note.empty()) {
        ui_.PSB->setText(ui_.PSB->text() + QStringLiteral(" (") + QString::fromStdString(note) +
                         QStringLiteral(")"));
        ui_.PSB->setToolTip(QString::fromStdString(note));
    }
    // Only the drawn preview is kept of a bitmap, at the picture's own size.
    if (preview_.isRaster()) {
        preview_ = platform::Picture(pixmap.toImage().convertToFormat(QImage::Format_RGB888),
                                     QSize(preview_.width(), preview_.height()));
    }
}

void TPacksPage::StepPicture(int step) {
    const int row = SelectedPackRow();
    if (row < 0 || hooks_.commandRunning()) {
        return;
    }
    TPackList::PackOfItem(ui_.PV->item(row))->No += step;
    ShowPreview();
}

void TPacksPage::ShowProblem(int code, const std::string& doing) {
    if (code != 0) {
        dialogs_.ShowProblem(doing + " " + CodeMessage(static_cast<std::uint32_t>(code)) + ".");
    }
}

void TPacksPage::SelectPackFile(const std::string& file) {
    for (int row = 0; row + 1 < ui_.PV->count(); ++row) {
        const TPack* pack = TPackList::PackOfItem(ui_.PV->item(row));
        if (pack != nullptr && !file.empty() &&
            std::filesystem::path(pack->FileName) == std::filesystem::path(file)) {
            ui_.PV->setCurrentRow(row);
            return;
        }
    }
}

void TPacksPage::PackRemoveExecute() {
    const int row = SelectedPackRow();
    if (row < 0) {
        return;
    }
    const TPack* pack = TPackList::PackOfItem(ui_.PV->item(row));
    const std::string file = pack->FileName;
    if (!dialogs_.ConfirmRemovePack(pack->Name, file)) {
        return;
    }
    ShowProblem(static_cast<int>(zipmore::file_delete(file)),
                tr("The pack file %1 could not be removed.")
                    .arg(QString::fromStdString(file))
                    .toStdString());
    LoadPacks();
}
