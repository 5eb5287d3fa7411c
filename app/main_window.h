// The main window TWMF: the three pages (the Packs and Options pages are classes of their own),
// the actions every command runs through, the command guard and busy state, the icon's menu,
// and the program's process-wide objects, which it owns.
#pragma once

#include "agent/agent_clock.h"
#include "agent/agent_host.h"
#include "expo/desktop_refresh.h"
#include "platform/instance/remote_protocol.h"
#include "right_edge.h"
#include "startup.h"
#include "user_dialogs.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QMenu;
class TAboutPage;
class TAgent;
class TPacksPage;

namespace Ui {
class TTWMF;
}

class TTWMF : public QWidget, public TAgentHost {
    Q_OBJECT

  public:
    // Creates the components, the process-wide objects (InitGlobals) and runs the set-up: the
    // agent, the pages, the packs. `clock`, `dialogs` and `desktop` (where refreshes set the
    // wallpaper) are kept by reference.
    TTWMF(StartupSwitches switches, const TAgentClock& clock, TUserDialogs& dialogs,
          DesktopSetter& desktop = SessionDesktop());
    // Saves the options, releases the packs, the agent and the options, in that order.
    ~TTWMF() override;

    // A request of the remote control. It never opens a message box; while one is open every
    // request but "quit" is answered at once that a message is waiting.
    platform::RemoteAnswer PerformRemote(const platform::RemoteRequest& request);

    // The Packs page, which holds the pack list, the preview and the picture choice.
    TPacksPage& packsPage() const { return *packsPage_; }

    // The four exposition commands, each one command of its own.
    void ExpoRefreshExecute();
    void ExpoRandomExecute();
    void ExpoNextExecute();
    void ExpoBackExecute();

    TAgent* agent() const { return agent_.get(); }
    bool isQuitPending() const { return quitPending_; }

    // TAgentHost
    bool IsMainWindowShown() const override { return shown_; }
    bool IsMainWindowInFront() const override;
    bool IsCommandRunning() const override { return commandRunning_; }
    void ShowMainWindow() override;
    void HideMainWindow() override;
    bool RunAutomaticChange() override;
    void CloseForGood() override;
    QMenu* AgentMenu() override { return AM; }
    std::string ShownPictureCaption() const override;

  public slots:
    // A quit that needs no question (session end, signals, the remote "quit"); while a command
    // runs it waits until the command returns. An open message box is closed, as if answered,
    // so that nothing holds the end.
    void ConfirmedExit();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Set-up, in the design's order.
    void SetUp();
    void CreateMenus();
    void CreatePacksPage();
    void ConnectActions();
    void BuildOptionsAndAbout();
    void LoadPacks();
    void CentreOnPointerScreen();
    void GrowForOptions();

    // Runs `body` as one command: nothing else starts until it returns. An error undoes the
    // busy state, then is shown (`interactive`) or returned as text. Returns the error text,
    // empty on success.
    std::string RunCommand(const std::function<void()>& body, bool interactive);
    void BeginBusy();
    void EndBusy();

    // What an exposition command composes: the stored picture (Refresh), a readable random one,
    // the next or the previous.
    enum class PictureChoice { Stored, Random, Next, Back };
    void ChoosePicture(PictureChoice choice);

    // The bodies of the commands.
    void Refresh(bool interactive);
    // Random's choice among the pictures that can be read: one that cannot is skipped (a few
    // times at most) and kept in skippedPicture_ for a report once the change is made.
    void SelectReadableRandom();
    // The skipped picture's problem, once per picture in a run: in a box (`interactive`) or on
    // standard error.
    void ReportSkippedPicture(bool interactive);
    platform::RemoteAnswer RemoteQuit();
    void InstallOnActivation();
    platform::RemoteAnswer RemoteCommand(PictureChoice choice);
    // The choice, then the refresh, as one command shown to the user; nothing while a command
    // runs. Returns the command's error text, empty on success.
    std::string RunExpoCommand(PictureChoice choice);
    static void ExpoProgress(void* context, std::int32_t value);
    void ShowErrorBox(const std::string& text);

    void AgentExitClick();

    std::unique_ptr<Ui::TTWMF> ui_;
    QMenu* AM = nullptr;
    TAboutPage* aboutPage_ = nullptr;  // owned by its page
    RightEdge packsRightEdge_;
    TPacksPage* packsPage_ = nullptr;  // owned by the window

    StartupSwitches switches_;
    const TAgentClock& clock_;
    TUserDialogs& dialogs_;
    DesktopSetter& desktop_;
    ProcessObjects globals_;
    std::unique_ptr<TAgent> agent_;

    std::string wallpaperNotice_;
    std::string skippedPicture_;
    std::set<std::string> reportedPictures_;

    bool shown_ = false;
    bool commandRunning_ = false;
    bool quitPending_ = false;
    bool closingForGood_ = false;
    bool ownDialogClosed_ = false;
    bool placed_ = false;  // shown once in this run: placed by the user from then on
    QElapsedTimer sinceDeactivated_;
};
