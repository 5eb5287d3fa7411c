// The notification agent: icon, menu, window toggling and the automatic change.
#include "agent/agent.h"

#include "agent/options.h"
#include "agent/tray_images.h"
#include "agent/tray_tooltip.h"
#include "app/foundation/product.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>

#include <cmath>
#include <cstdio>

TAgent* Agent = nullptr;

namespace {

constexpr int kTimerIntervalMs = 15000;
// The service a StatusNotifierItem host registers; when it comes back, icons must register again.
constexpr const char* kTrayWatcherService = "org.kde.StatusNotifierWatcher";

double PrimaryPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 1.0 : screen->devicePixelRatio();
}

// The minute of the day (0..1439) of a stored date-time; the half second added keeps a time
// stored as a whole minute from falling to the minute before.
int MinuteOfDay(double days) {
    const double dayFraction = days - std::floor(days);
    return static_cast<int>(dayFraction * 1440.0 + 0.5 / 60.0) % 1440;
}

// Without a notification area (GNOME on Wayland without a tray extension) the icon shows nowhere:
// said once per run, so that the user knows how to reach the program.
void ReportMissingTrayOnce() {
    static bool reported = false;
    if (reported || QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    reported = true;
    const QString notice = QCoreApplication::translate(
        "TAgent",
        "%1: no notification area is available, so no icon is shown; the automatic change goes "
        "on, and starting the program again opens its window.");
    std::fprintf(stderr, "%s\n",
                 notice.arg(QString::fromStdString(Product.Title)).toLocal8Bit().constData());
}

}  // namespace

TAgent::TAgent(TAgentHost& host, bool startHidden, const TAgentClock& clock)
    : host_(host), clock_(clock), schedule_(clock) {
    CreateTrayIcon();
    if (!startHidden || Options->AutoChangeIcon != 0) {
        NotifyIcon(true);
    }
    timer_.setInterval(kTimerIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &TAgent::TimerTick);
    timer_.start();
}

TAgent::~TAgent() {
    timer_.stop();
    NotifyIcon(false);
}

void TAgent::CreateTrayIcon() {
    tray_ = std::make_unique<QSystemTrayIcon>();
    tray_->setToolTip(QString::fromStdString(Product.Title));
    tray_->setContextMenu(host_.AgentMenu());
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Every left click toggles, the second of a double click too.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    ToggleMainWindow();
                }
            });
    WatchTrayHost();
}

// The counterpart of the task bar's re-creation: a tray host that starts again (a panel restart)
// knows no icons, so a shown icon is put up again.
void TAgent::WatchTrayHost() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    trayHostWatcher_ = new QDBusServiceWatcher(kTrayWatcherService, bus,
                                               QDBusServiceWatcher::WatchForRegistration, this);
    connect(trayHostWatcher_, &QDBusServiceWatcher::serviceRegistered, this,
            &TAgent::TrayHostRestarted);
}

void TAgent::TrayHostRestarted() {
    if (iconShown_) {
        tray_->hide();
        tray_->setIcon(MakeIcon());
        tray_->show();
    }
}

void TAgent::NotifyIcon(bool add) {
    iconShown_ = add;
    if (add) {
        ReportMissingTrayOnce();
        tray_->setIcon(MakeIcon());
        tray_->setToolTip(ToolTip());
        tray_->show();
    } else {
        tray_->hide();
    }
}

void TAgent::UpdateIcon() {
    if (iconShown_) {
        tray_->setIcon(MakeIcon());
        tray_->setToolTip(ToolTip());
    }
}

QString TAgent::ToolTip() const {
    TrayToolTipState state;
    state.title = Product.Title;
    state.picture = host_.ShownPictureCaption();
    state.autoChange = Options->AutoChangeEnabled;
    state.intervalHours = Options->AutoChangeInterval;
    state.lastChange = Options->LastDesktopChangeTime;
    state.now = clock_.LocalNowDays();
    return TrayToolTip(state);
}

QIcon TAgent::MakeIcon() const {
    const int minuteOfDay = MinuteOfDay(clock_.LocalNowDays());
    const QImage image = MakeIconImage(Options->AutoChangeIcon, minuteOfDay / 60, minuteOfDay % 60);
    const double ratio = PrimaryPixelRatio();
    QPixmap pixmap = QPixmap::fromImage(ScaleForPixelRatio(image, ratio));
    pixmap.setDevicePixelRatio(pixmap.width() / static_cast<double>(kTrayImageSize));
    return QIcon(pixmap);
}

void TAgent::ToggleMainWindow() {
    if (host_.IsMainWindowShown() && host_.IsMainWindowInFront()) {
        host_.HideMainWindow();
    } else {
        host_.ShowMainWindow();
    }
}

void TAgent::QuitProgram() {
    NotifyIcon(false);
    host_.CloseForGood();
}

TickState TAgent::CurrentTickState() const {
    TickState state;
    state.autoChangeEnabled = Options->AutoChangeEnabled;
    state.intervalHours = Options->AutoChangeInterval;
    state.lastDesktopChange = Options->LastDesktopChangeTime;
    state.mainWindowShown = host_.IsMainWindowShown();
    state.commandRunning = host_.IsCommandRunning();
    return state;
}

void TAgent::TimerTick() {
    const TickState state = CurrentTickState();
    const TickAction action = schedule_.Tick(state);
    if (action == TickAction::Nothing) {
        return;
    }
    if (action == TickAction::ChangeDesktop && !host_.RunAutomaticChange()) {
        schedule_.ChangeFailed(state);
    }
    UpdateIcon();
}
