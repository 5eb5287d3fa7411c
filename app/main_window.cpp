// The main window's set-up, its showing and hiding, closing and the remote requests.
#include "main_window.h"

#include "about_page.h"
#include "accessible_names.h"
#include "agent/agent.h"
#include "agent/options.h"
#include "app/foundation/product.h"
#include "button_fit.h"
#include "icon_spacing.h"
#include "menu_items.h"
#include "options_page.h"
#include "packs/pack_list.h"
#include "packs_page.h"
#include "platform/system/folders.h"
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
    CreatePacksPage();
    ConnectActions();
    globals_ = InitGlobals();
    SetUp();
}

TTWMF::~TTWMF() {
    SetDocumentFailureHandler(nullptr);
    // Emptying the list below is no selection for the page to follow.
    ui_->PV->disconnect(packsPage_);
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
}

void TTWMF::CreatePacksPage() {
    TPacksPage::Hooks hooks;
    hooks.runCommand = [this](const std::function<void()>& body, bool interactive) {
        return RunCommand(body, interactive);
    };
    hooks.commandRunning = [this] { return commandRunning_; };
    hooks.beginBusy = [this] { BeginBusy(); };
    hooks.endBusy = [this] { EndBusy(); };
    hooks.dialogClosed = [this] { ownDialogClosed_ = true; };
    packsPage_ = new TPacksPage(*ui_, *this, dialogs_, std::move(hooks));  // owned by the window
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
    ui_->PB->hide();
    ui_->MorePacks->hide();
    BuildOptionsAndAbout();
    NameControlsForScreenReaders(*this);
    new TButtonFit(ui_->PS, {ui_->PictureBack, ui_->PictureNext}, {ui_->FrontAction});
    new TButtonFit(ui_->AS, {ui_->Tutorial}, {});
    new TButtonFit(ui_->PS, {ui_->MorePacks}, {});
    packsPage_->LoadPacks();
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

std::string TTWMF::ShownPictureCaption() const {
    return packsPage_->ShownPictureCaption();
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
            return RemoteCommand(PictureChoice::Stored);
        case RequestKind::Random:
            return RemoteCommand(PictureChoice::Random);
        case RequestKind::Next:
            return RemoteCommand(PictureChoice::Next);
        case RequestKind::Back:
            return RemoteCommand(PictureChoice::Back);
        case RequestKind::Quit:
            break;
    }
    return RemoteQuit();
}
