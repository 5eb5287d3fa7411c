// The main window's set-up, its showing and hiding, closing and the remote requests.
#include "main_window.h"

#include "about_page.h"
#include "accessible_names.h"
#include "agent/agent.h"
#include "agent/options.h"
#include "app/foundation/product.h"
#include "button_fit.h"
#include "icon_spacing.h"
#include "options_page.h"
#include "pack_drops.h"
#include "packs/pack_list.h"
#include "platform/system/folders.h"
#include "platform/system/pack_folder.h"
#include "platform/system/random.h"
#include "resources/bundled_packs.h"
#include "shell_helpers.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Makes `item` a menu item of `action`: it shows `caption` (the action's text when empty),
// is shown exactly while the action is visible, and runs the action. (Its enabled state is the
// busy state's: BeginBusy and EndBusy set it.)
void BindItem(QAction* item, QAction* action, const QString& caption = {}) {
    item->setText(caption.isEmpty() ? action->text() : caption);
    item->setVisible(action->isVisible());
    QObject::connect(action, &QAction::changed, item,
                     [item, action] { item->setVisible(action->isVisible()); });
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
}

QAction* NewItem(QObject* parent, const char* name) {
    auto* item = new QAction(parent);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The last item of the pack list, which invites to get more packs; `data` is the pack icons.
// Its icon is 4, or 8 one time in seven, drawn anew at every reload.
void AddClosingItem(void* data, QListWidget& list) {
    const auto& icons = *static_cast<const std::vector<QIcon>*>(data);
    const std::size_t icon = RandomInt(7) == 0 ? 8 : 4;
    auto* item =
        new QListWidgetItem(QCoreApplication::translate("TTWMF", "Get more packs!"), &list);
    if (icon < icons.size()) {
        item->setIcon(icons[icon]);
    }
}

// Closes every open message box or dialog as if it was cancelled: its exec() returns.
void CloseOpenDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
        }
    }
}

}  // namespace

TTWMF::TTWMF(StartupSwitches switches, const TAgentClock& clock, TUserDialogs& dialogs,
             DesktopSetter& desktop)
    : ui_(std::make_unique<Ui::TTWMF>()),
      switches_(switches),
      clock_(clock),
      dialogs_(dialogs),
      desktop_(desktop) {
    ui_->setupUi(this);
    CreateMenus();
    ConnectActions();
    globals_ = InitGlobals();
    SetUp();
}

TTWMF::~TTWMF() {
    SetDocumentFailureHandler(nullptr);
    ui_->PV->disconnect(this);
    try {
        Options->Save();
    } catch (const std::exception& error) {
        // The remaining steps must still run: each pack stores its picture, the icon goes. No box:
        // nothing may hold the program's end (standard error goes to the session's log).
        std::fprintf(stderr, "Tintwall ended without saving its settings: %s\n", error.what());
    }
    ui_->PV->clear();
    globals_.packList.reset();
    PackList = nullptr;
    agent_.reset();
    Agent = nullptr;
    globals_.options.reset();
    Options = nullptr;
}

void TTWMF::CreateMenus() {
    AM = new QMenu(this);
    AM->setObjectName(QStringLiteral("AM"));
    const std::pair<const char*, QAction*> commands[] = {
        {"AgentRefresh", ui_->ExpoRefresh},
        {"AgentRandom", ui_->ExpoRandom},
        {"AgentNext", ui_->ExpoNext},
        {"AgentBack", ui_->ExpoBack},
    };
    for (const auto& [name, action] : commands) {
        QAction* item = NewItem(AM, name);
        BindItem(item, action);
        AM->addAction(item);
        if (action == ui_->ExpoRandom || action == ui_->ExpoBack) {
            AM->addSeparator()->setObjectName(action == ui_->ExpoRandom ? "AgentSep1"
                                                                        : "AgentSep2");
        }
    }
    AM->addAction(ui_->AgentSettings);
    AM->setDefaultAction(ui_->AgentSettings);
    BindItem(ui_->AgentMore, ui_->SiteMorePacks, tr("&Art..."));
    AM->addAction(ui_->AgentMore);
    AM->addAction(ui_->AgentExit);

    PM = new QMenu(this);
    PM->setObjectName(QStringLiteral("PM"));
    QAction* install = NewItem(PM, "PopupInstall");
    BindItem(install, ui_->PackInstall);
    QAction* remove = NewItem(PM, "PopupRemove");
    BindItem(remove, ui_->PackRemove);
    QAction* make = NewItem(PM, "PopupMakePack");
    make->setText(tr("Make a pack from a &folder\u2026"));
    connect(make, &QAction::triggered, this, &TTWMF::PackMakeExecute);
    PM->addAction(install);
    PM->addAction(remove);
    PM->addSeparator()->setObjectName(QStringLiteral("PopupSeparator"));
    BindItem(ui_->PopupDonate, ui_->SiteMorePacks, tr("&More packs!.."));
    PM->addAction(ui_->PopupDonate);
    CreateRestoreItem();
    PM->insertAction(remove, make);
    ui_->PS->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->PS, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PM->popup(ui_->PS->mapToGlobal(at)); });
    // Delete in the pack list removes the selected pack, after the same confirmation.
    auto* removeKey =
        new QShortcut(QKeySequence::Delete, ui_->PV, nullptr, nullptr, Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &TTWMF::PackRemoveExecute);
    // The context menu key and Shift+F10 open the page's menu at the current pack.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* menuKey =
            new QShortcut(keys, ui_->PS, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(menuKey, &QShortcut::activated, this, [this] {
            const QListWidgetItem* item = ui_->PV->currentItem();
            const QRect place =
                item != nullptr ? ui_->PV->visualItemRect(item) : ui_->PV->viewport()->rect();
            PM->popup(ui_->PV->viewport()->mapToGlobal(place.center()));
        });
    }
}

void TTWMF::ConnectActions() {
    connect(ui_->ExpoRefresh, &QAction::triggered, this, &TTWMF::ExpoRefreshExecute);
    connect(ui_->ExpoRandom, &QAction::triggered, this, &TTWMF::ExpoRandomExecute);
    connect(ui_->ExpoNext, &QAction::triggered, this, &TTWMF::ExpoNextExecute);
    connect(ui_->ExpoBack, &QAction::triggered, this, &TTWMF::ExpoBackExecute);
    connect(ui_->SiteMorePacks, &QAction::triggered, this, [] { OpenDocument(Product.ArtPage); });
    connect(ui_->AgentSettings, &QAction::triggered, this, [this] { agent_->ToggleMainWindow(); });
    connect(ui_->AgentExit, &QAction::triggered, this, &TTWMF::AgentExitClick);
    connect(ui_->FrontAction, &QPushButton::clicked, ui_->ExpoRefresh, &QAction::trigger);
    connect(ui_->MorePacks, &QPushButton::clicked, ui_->SiteMorePacks, &QAction::trigger);
    // The page follows the selection only: an item that merely becomes current (the focus
    // entering the list) changes nothing. The pack library signals a reload as a current-item
    // change that names no item at all.
    connect(ui_->PV, &QListWidget::itemSelectionChanged, this, &TTWMF::PVChange);
    connect(ui_->PV, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* current, const QListWidgetItem* previous) {
                if (current == nullptr && previous == nullptr) {
                    PVChange();
                }
            });
    connect(ui_->PictureBack, &QPushButton::clicked, this, [this] { StepPicture(-1); });
    connect(ui_->PictureNext, &QPushButton::clicked, this, [this] { StepPicture(+1); });
    connect(ui_->PackInstall, &QAction::triggered, this, &TTWMF::PackInstallExecute);
    connect(ui_->PackRemove, &QAction::triggered, this, &TTWMF::PackRemoveExecute);
    new TPackDrops(*ui_->PV, [this](const std::vector<std::string>& paths) {
        DropOnPackList(paths);
    });  // owned by the list
}

void TTWMF::SetUp() {
    setWindowTitle(QString::fromStdString(Product.Title));
    // A fixed border with the system menu, minimising and closing; no maximising.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QCoreApplication::setApplicationName(QString::fromStdString(Product.Name));
    agent_ = std::make_unique<TAgent>(*this, switches_.startup, clock_);
    Agent = agent_.get();
    const int spacing = PackIconSpacing(width());
    ui_->PV->setGridSize(QSize(spacing, spacing));
    PIL = LoadProgramIcons();
    ui_->PB->hide();
    ui_->MorePacks->hide();
    BuildOptionsAndAbout();
    NameControlsForScreenReaders(*this);
    new TButtonFit(ui_->PS, {ui_->PictureBack, ui_->PictureNext}, {ui_->FrontAction});
    new TButtonFit(ui_->AS, {ui_->Tutorial}, {});
    new TButtonFit(ui_->PS, {ui_->MorePacks}, {});
    LoadPacks();
}

void TTWMF::BuildOptionsAndAbout() {
    TOptionsPage::Hooks hooks;
    hooks.applied = [this] { agent_->UpdateIcon(); };
    hooks.leave = [this] { ui_->PC->setCurrentIndex(0); };
    hooks.showError = [this](const std::string& text) { ShowErrorBox(text); };
    new TOptionsPage(ui_->OS, *Options, std::move(hooks));  // owned by its page
    aboutPage_ = new TAboutPage(*ui_);
    packsRightEdge_.keep(ui_->PSB, RightEdge::Follow::Stretch);
    packsRightEdge_.keep(ui_->PB, RightEdge::Follow::Stretch);
    packsRightEdge_.keep(ui_->PSB2, RightEdge::Follow::Move);
    packsRightEdge_.keep(ui_->FrontAction, RightEdge::Follow::Move);
    GrowForOptions();
    connect(ui_->PC, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == ui_->PC->indexOf(ui_->AS)) {
            aboutPage_->Feature();
        }
    });
    // A link that nothing opens says so and gives its address; the box is the program's own.
    SetDocumentFailureHandler([this](const QString& address) {
        dialogs_.ShowProblem(LinkFailureText(address));
        ownDialogClosed_ = true;
    });
    // F1 anywhere in the window opens the site's help page, never a help viewer.
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [] { OpenHelpPage(); });
    // Ctrl+PageDown and Ctrl+PageUp go round the pages as Ctrl+Tab and Ctrl+Shift+Tab do.
    for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* turn = new QShortcut(keys, this);
        connect(turn, &QShortcut::activated, this, [this, step = step] {
            ui_->PC->setCurrentIndex((ui_->PC->currentIndex() + step + ui_->PC->count()) %
                                     ui_->PC->count());
        });
    }
}

// The Options page's box grew for captions wider than designed (a larger font): the pages and the
// window grow by as much, and what the other pages place against their right edge moves along.
void TTWMF::GrowForOptions() {
    constexpr int kDesignedBoxWidth = 561;
    constexpr int kDesignedPagesWidth = 585;
    constexpr int kDesignedWidth = 601;
    const auto* box = ui_->OS->findChild<QWidget*>(QStringLiteral("OSB"));
    const int grown = box == nullptr ? 0 : std::max(0, box->width() - kDesignedBoxWidth);
    ui_->PC->resize(kDesignedPagesWidth + grown, ui_->PC->height());
    setFixedSize(kDesignedWidth + grown, height());
    packsRightEdge_.grow(grown);
    aboutPage_->Grow(grown);
}

void TTWMF::LoadPacks() {
    platform::PreparePackFolder(ProgramFolder(), BundledPacks());
    PackList->Load(ProgramFolder());
    PackList->Fill(*ui_->PV, PIL, &AddClosingItem, &PIL);
}

void TTWMF::ShowMainWindow() {
    shown_ = true;
    if (!placed_) {
        placed_ = true;
        CentreOnPointerScreen();
    }
    showNormal();
    raise();
    activateWindow();
}

// The first showing of a run: centred on the screen that holds the pointer, else the primary.
void TTWMF::CentreOnPointerScreen() {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TTWMF::IsMainWindowInFront() const {
    // A click on the tray icon may take the focus from the window just before it arrives.
    constexpr qint64 kClickMs = 500;
    return isActiveWindow() ||
           (sinceDeactivated_.isValid() && sinceDeactivated_.elapsed() < kClickMs);
}

void TTWMF::HideMainWindow() {
    shown_ = false;
    hide();
}

void TTWMF::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && aboutPage_ != nullptr) {
        GrowForOptions();  // the Options page fitted its captions to the new font first
    }
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Hidden after the state change has been handled, so that the window comes back
        // restored, not minimised.
        QTimer::singleShot(0, this, &TTWMF::HideMainWindow);
    }
}

bool TTWMF::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        sinceDeactivated_.invalidate();
        InstallOnActivation();
    }
    if (event->type() == QEvent::WindowDeactivate) {
        sinceDeactivated_.start();
    }
    return QWidget::event(event);
}

void TTWMF::closeEvent(QCloseEvent* event) {
    if (closingForGood_) {
        event->accept();
        return;
    }
    if (Options->AutoChangeEnabled) {
        event->ignore();
        HideMainWindow();
        if (Options->AutoChangeIcon == 0) {
            agent_->NotifyIcon(false);
        }
        return;
    }
    if (commandRunning_) {
        event->ignore();
        quitPending_ = true;
        return;
    }
    // This close is the program's end; closing again from here would be refused.
    agent_->NotifyIcon(false);
    closingForGood_ = true;
    event->accept();
    QCoreApplication::quit();
}

void TTWMF::AgentExitClick() {
    const bool confirmed = dialogs_.ConfirmExit();
    ownDialogClosed_ = true;
    if (confirmed) {
        ConfirmedExit();
    }
}

void TTWMF::ConfirmedExit() {
    CloseOpenDialogs();
    if (commandRunning_) {
        quitPending_ = true;
        return;
    }
    agent_->QuitProgram();
}

void TTWMF::CloseForGood() {
    closingForGood_ = true;
    close();
    QCoreApplication::quit();
}

// Done only when the end is certain and the settings were saved; the end comes either way.
platform::RemoteAnswer TTWMF::RemoteQuit() {
    platform::RemoteAnswer answer = platform::RemoteAnswer::Done();
    try {
        Options->Save();
    } catch (const std::exception& error) {
        answer = platform::RemoteAnswer::Failed(
            std::string("Tintwall ends, but its settings could not be saved: ") + error.what());
    }
    ConfirmedExit();
    return answer;
}

platform::RemoteAnswer TTWMF::PerformRemote(const platform::RemoteRequest& request) {
    using platform::RequestKind;
    if (request.kind != RequestKind::Quit && QApplication::activeModalWidget() != nullptr) {
        return platform::RemoteAnswer::Failed("a message is waiting in Tintwall; answer it first");
    }
    switch (request.kind) {
        case RequestKind::Show:
            agent_->ToggleMainWindow();
            agent_->NotifyIcon(true);
            return platform::RemoteAnswer::Done();
        case RequestKind::Refresh:
            return RemoteCommand(&TTWMF::SelectStoredPicture);
        case RequestKind::Random:
            return RemoteCommand(&TTWMF::SelectReadableRandom);
        case RequestKind::Next:
            return RemoteCommand(&TTWMF::SelectNext);
        case RequestKind::Back:
            return RemoteCommand(&TTWMF::SelectBack);
        case RequestKind::Quit:
            break;
    }
    return RemoteQuit();
}
