// The program's presence in the notification area: the icon with its menu, and the timer that
// changes the desktop on its own while the main window is hidden.
#pragma once

#include "agent/agent_clock.h"
#include "agent/agent_host.h"
#include "agent/agent_schedule.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QDBusServiceWatcher;
class QSystemTrayIcon;

class TAgent : public QObject {
    Q_OBJECT

  public:
    // `startHidden`: the program was started with "/startup"; the icon is then added only when
    // the icon mode asks for one. The clock is kept by reference.
    TAgent(TAgentHost& host, bool startHidden, const TAgentClock& clock);
    ~TAgent() override;

    // Adds (true) or removes (false) the icon; the icon counts as shown from an add to a remove.
    void NotifyIcon(bool add);
    bool IsIconShown() const { return iconShown_; }
    // Redraws a shown icon for the current icon mode and time, and its tooltip.
    void UpdateIcon();
    // Hides the main window when it is in front of the user; otherwise shows, raises and
    // activates it (a window buried under others is brought forward, not hidden).
    void ToggleMainWindow();
    // Removes the icon and closes the main window for good.
    void QuitProgram();
    // One firing of the timer; public so that the rules can be driven without waiting.
    void TimerTick();

    // The tray icon object, for tests; null when the system has no notification area.
    QSystemTrayIcon* trayIcon() const { return tray_.get(); }

  private:
    void CreateTrayIcon();
    void WatchTrayHost();
    void TrayHostRestarted();
    QIcon MakeIcon() const;
    QString ToolTip() const;
    TickState CurrentTickState() const;

    TAgentHost& host_;
    const TAgentClock& clock_;
    TAgentSchedule schedule_;
    QTimer timer_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    QDBusServiceWatcher* trayHostWatcher_ = nullptr;
    bool iconShown_ = false;
};

// The one agent, while the main window lives.
extern TAgent* Agent;
