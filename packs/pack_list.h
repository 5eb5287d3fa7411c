// The library of installed packs: every pack archive of the pack folder, in pack order.
#pragma once

#include "packs/pack.h"
#include "packs/pack_registry.h"

#include <QIcon>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

// Pack order: by Icon (signed), then by Name byte by byte as unsigned bytes.
bool PackComesBefore(const TPack& a, const TPack& b);

class TPackList {
  public:
    // Called by Fill after the pack items, to let the caller append items of its own.
    using FillCallback = void (*)(void* data, QListWidget& list);

    std::vector<TPack> Packs;

    TPackList() = default;
    TPackList(const TPackList&) = delete;
    TPackList& operator=(const TPackList&) = delete;
    // Releases every pack, which stores each one's current picture.
    ~TPackList();

    // Rebuilds Packs from the archives named "*.zip" (any letter case) in `folder`, which ends
    // with "/". Archives that are not packs are left out silently; a missing folder gives none.
    void Load(const std::string& folder);

    // Replaces the list's items by one item per pack (text Name, icon icons[Icon], or icons[0]
    // when Icon is beyond them, none when Icon is negative), lets `callback` append its items,
    // then emits the list's currentItemChanged once with two null items, so that a connected
    // change handler runs exactly once.
    void Fill(QListWidget& list, const std::vector<QIcon>& icons, FillCallback callback,
              void* data);

    // The pack an item made by Fill refers to; null for other items. Valid until the next Load.
    static TPack* PackOfItem(const QListWidgetItem* item);
    // The icon index Fill gave an item (-1 for none).
    static int IconIndexOfItem(const QListWidgetItem* item);

  private:
    void release();

    // The packs' current pictures: read at each Load, stored when the packs are released.
    PackPositions positions_;
};
