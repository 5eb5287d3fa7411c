// The Packs page's set-up: its menu, its keys, the list's connections and the list's filling.
#include "menu_items.h"
#include "pack_drops.h"
#include "packs/pack_list.h"
#include "packs_page.h"
#include "platform/system/folders.h"
#include "platform/system/pack_folder.h"
#include "platform/system/random.h"
#include "resources/bundled_packs.h"
#include "shell_helpers.h"
#include "startup.h"
#include "ui_main_window.h"

#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>

#include <utility>

namespace {

// The last item of the pack list, which invites to get more packs; `data` is the pack icons.
// Its icon is 4, or 8 one time in seven, drawn anew at every reload.
void AddClosingItem(void* data, QListWidget& list) {
    const auto& icons = *static_cast<const std::vector<QIcon>*>(data);
    const std::size_t icon = RandomInt(7) == 0 ? 8 : 4;
    auto* item =
        new QListWidgetItem(QCoreApplication::translate("TPacksPage", "Get more packs!"), &list);
    if (icon < icons.size()) {
        item->setIcon(icons[icon]);
    }
}

}  // namespace

TPacksPage::TPacksPage(Ui::TTWMF& ui, QWidget& window, TUserDialogs& dialogs, Hooks hooks)
    : QObject(&window),
      ui_(ui),
      window_(window),
      dialogs_(dialogs),
      hooks_(std::move(hooks)),
      PIL(LoadProgramIcons()) {
    CreateMenu();
    ConnectControls();
}

void TPacksPage::CreateMenu() {
    PM = new QMenu(&window_);
    PM->setObjectName(QStringLiteral("PM"));
    QAction* install = NewItem(PM, "PopupInstall");
    BindItem(install, ui_.PackInstall);
    QAction* remove = NewItem(PM, "PopupRemove");
    BindItem(remove, ui_.PackRemove);
    QAction* make = NewItem(PM, "PopupMakePack");
    make->setText(tr("Make a pack from a &folder\u2026"));
    connect(make, &QAction::triggered, this, &TPacksPage::PackMakeExecute);
    PM->addAction(install);
    PM->addAction(remove);
    PM->addSeparator()->setObjectName(QStringLiteral("PopupSeparator"));
    BindItem(ui_.PopupDonate, ui_.SiteMorePacks, tr("&More packs!.."));
    PM->addAction(ui_.PopupDonate);
    CreateRestoreItem();
    PM->insertAction(remove, make);
    ui_.PS->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_.PS, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PM->popup(ui_.PS->mapToGlobal(at)); });
    // Delete in the pack list removes the selected pack, after the same confirmation.
    auto* removeKey =
        new QShortcut(QKeySequence::Delete, ui_.PV, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &TPacksPage::PackRemoveExecute);
    // The context menu key and Shift+F10 open the page's menu at the current pack.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* menuKey =
            new QShortcut(keys, ui_.PS, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(menuKey, &QShortcut::activated, this, [this] {
            const QListWidgetItem* item = ui_.PV->currentItem();
            const QRect place =
                item != nullptr ? ui_.PV->visualItemRect(item) : ui_.PV->viewport()->rect();
            PM->popup(ui_.PV->viewport()->mapToGlobal(place.center()));
        });
    }
}

void TPacksPage::ConnectControls() {
    // The page follows the selection only: an item that merely becomes current (the focus
    // entering the list) changes nothing. The pack library signals a reload as a current-item
    // change that names no item at all.
    connect(ui_.PV, &QListWidget::itemSelectionChanged, this, &TPacksPage::PVChange);
    connect(ui_.PV, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* current, const QListWidgetItem* previous) {
                if (current == nullptr && previous == nullptr) {
                    PVChange();
                }
            });
    connect(ui_.PictureBack, &QPushButton::clicked, this, [this] { StepPicture(-1); });
    connect(ui_.PictureNext, &QPushButton::clicked, this, [this] { StepPicture(+1); });
    connect(ui_.PackInstall, &QAction::triggered, this, &TPacksPage::PackInstallExecute);
    connect(ui_.PackRemove, &QAction::triggered, this, &TPacksPage::PackRemoveExecute);
    new TPackDrops(*ui_.PV, [this](const std::vector<std::string>& paths) {
        DropOnPackList(paths);
    });  // owned by the list
}

void TPacksPage::LoadPacks() {
    platform::PreparePackFolder(ProgramFolder(), BundledPacks());
    PackList->Load(ProgramFolder());
    PackList->Fill(*ui_.PV, PIL, &AddClosingItem, &PIL);
}
