// Showing the library in the Packs page's list.
#include "packs/pack_list.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVariant>

namespace {

// Each item stores the address of its element in Packs, which stays valid only until Packs is
// rebuilt.
constexpr int kPackRole = Qt::UserRole;
constexpr int kIconIndexRole = Qt::UserRole + 1;

// Icon indexes at or beyond the icon count show the first icon; negative ones show none.
int IconIndexFor(std::int32_t icon, std::size_t iconCount) {
    // With 3 icons, Icon 5 gives 0, Icon 2 gives 2 and Icon -1 stays -1, which shows no icon.
    if (icon >= 0 && static_cast<std::size_t>(icon) >= iconCount) {
        return 0;
    }
    return icon;
}

}  // namespace

void TPackList::Fill(QListWidget& list, const std::vector<QIcon>& icons, FillCallback callback,
                     void* data) {
    {
        // With signals blocked, clearing and adding items emit no currentItemChanged. The
        // blocker's scope closes before the emit below.
        const QSignalBlocker detached(list);
        list.setUpdatesEnabled(false);
        list.clear();
        for (TPack& pack : Packs) {
            auto* item = new QListWidgetItem(QString::fromStdString(pack.Name), &list);
            const int iconIndex = IconIndexFor(pack.Icon, icons.size());
            item->setData(kPackRole, QVariant::fromValue(static_cast<void*>(&pack)));
            item->setData(kIconIndexRole, iconIndex);
            if (iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < icons.size()) {
                item->setIcon(icons[static_cast<std::size_t>(iconIndex)]);
            }
        }
        // Items appended by the callback carry neither role, so PackOfItem gives null for them and
        // IconIndexOfItem gives -1.
        if (callback != nullptr) {
            callback(data, list);
        }
        list.setUpdatesEnabled(true);
    }
    // This is emitted after the blocker is gone, so each connected handler runs once for the whole
    // rebuild.
    emit list.currentItemChanged(nullptr, nullptr);
}

TPack* TPackList::PackOfItem(const QListWidgetItem* item) {
    if (item == nullptr) {
        return nullptr;
    }
    // An item without the role yields a null void*, and so a null pack.
    return static_cast<TPack*>(item->data(kPackRole).value<void*>());
}

int TPackList::IconIndexOfItem(const QListWidgetItem* item) {
    if (item == nullptr || !item->data(kIconIndexRole).isValid()) {
        return -1;
    }
    return item->data(kIconIndexRole).toInt();
}
