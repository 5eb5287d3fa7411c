// The main window TWMF: the three pages, the actions every command runs through, the icon's
// menu, and the program's process-wide objects, which it owns.
#pragma once

#include "agent/agent_clock.h"
#include "agent/agent_host.h"
#include "expo/desktop_refresh.h"
#include "platform/instance/remote_protocol.h"
#include "platform/pictures/picture.h"
#include "right_edge.h"
#include "startup.h"
#include "user_dialogs.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QMenu;
class TAboutPage;
class TAgent;
class TPack;
class TPic;
struct ExpoPicture;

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

    // The global picture index over all packs (the closing item excluded).
    int PictureCount() const;
    int CurrentPicture() const;
    // Moves the Packs page to global picture `g`; outside the range nothing is selected.
    void SelectPicture(int g);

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

    // The bodies of the commands.
    void Refresh(bool interactive);
    // A picture drawn from the packs for a further monitor, other than the one shown.
    ExpoPicture DrawPackPicture() const;
    // The picture the page shows, for an exposition: the selected pack's picture loaded whole
    // (the preview keeps only what it draws), or the closing item's built-in picture.
    ExpoPicture PictureToCompose() const;
    void SelectRandom();
    // Random's choice among the pictures that can be read: one that cannot is skipped (a few
    // times at most) and kept in skippedPicture_ for a report once the change is made.
    void SelectReadableRandom();
    // The skipped picture's problem, once per picture in a run: in a box (`interactive`) or on
    // standard error.
    void ReportSkippedPicture(bool interactive);
    platform::RemoteAnswer RemoteQuit();
    void SelectNext();
    void SelectBack();
    void InstallOnActivation();
    platform::RemoteAnswer RemoteCommand(void (TTWMF::*select)());
    // `select`, then the refresh, as one command shown to the user; nothing while a command
    // runs. Returns the command's error text, empty on success.
    std::string RunExpoCommand(void (TTWMF::*select)());
    static void ExpoProgress(void* context, std::int32_t value);

    // The Packs page's selection handler: the preview and the status labels follow the
    // selected pack.
    void PVChange();
    void ShowPackState();
    // Clamps the selected pack's current picture and loads it, or the built-in picture for the
    // closing item, and sizes the preview to it.
    void ShowPreview();
    // The pack's current picture into the preview; a failure leaves it empty and is kept in
    // previewProblem_, shown at once unless a command runs (the command reports it).
    // False when the page changed while the picture loaded (the load lets events run: a new
    // selection, an install or a remove may have come): the picture is then dropped and the
    // pack may no longer exist.
    bool LoadPreview(const TPack& pack);
    bool LoadPreviewPicture(const TPack& pack);
    void ShowPreviewPicture();
    // The picture the last exposition showed (stored with the options) as a global index; -1
    // when none is stored or its pack or picture is gone.
    int StoredPicture() const;
    bool NothingSelected() const;
    // With nothing selected, selects the stored picture (a Refresh after a start recomposes
    // what is on the desktop).
    void SelectStoredPicture();
    // Stores the selected pack's current picture as the one shown, or no picture.
    void RememberShownPicture();
    // The row of the selected pack; -1 when no pack (or the closing item) is selected.
    int SelectedPackRow() const;
    // The pictures of each pack in list order.
    std::vector<int> PictureCounts() const;
    // The picture buttons: the previous (-1) or next (+1) picture of the selected pack.
    void StepPicture(int step);
    void ShowErrorBox(const std::string& text);
    // A system code's text in a warning box; nothing for 0.
    void ShowProblem(int code);
    // The same after `doing`, a sentence saying what failed and where.
    void ShowProblem(int code, const std::string& doing);
    void PackInstallExecute();
    // Installs the archive `chosen` (when it is a new pack) and selects it.
    void InstallPackFile(const std::string& chosen);
    // Copies `chosen` over `target` off this thread with the progress bar; the target, or empty
    // when the copy failed (said in a box).
    std::string CopyPack(const std::string& chosen, const std::string& target);
    // "Make a pack from a folder…": the folder, its name, then the pack.
    void PackMakeExecute();
    // Archives dropped on the pack list are installed; folders and pictures make a pack.
    void DropOnPackList(const std::vector<std::string>& paths);
    // Asks the pack's name and makes the pack of `paths` as one command; the new pack is
    // selected, a failure shown in one box.
    void MakePackFrom(const std::vector<std::string>& paths);
    // The body of that command: the pack's file, or an exception naming the source and why.
    std::string MakePack(const std::vector<std::string>& paths, const std::string& name);
    // The bundled packs (resource paths) whose file the pack folder lacks.
    std::vector<std::string> MissingBundledPacks() const;
    // "Restore the sampler pack" in the page's menu, shown while a bundled pack is missing.
    void CreateRestoreItem();
    // The status line for no selection: `countText`, and with no pack left and a bundled one
    // missing, a link that restores it.
    void OfferRestoreInStatus(const QString& countText);
    // Copies the missing bundled packs into the pack folder and selects the first of them.
    void RestoreBundledPacks();
    // Selects the pack stored in `file`, when the list holds it.
    void SelectPackFile(const std::string& file);
    void PackRemoveExecute();

    void AgentExitClick();

    std::unique_ptr<Ui::TTWMF> ui_;
    QMenu* AM = nullptr;
    TAboutPage* aboutPage_ = nullptr;  // owned by its page
    RightEdge packsRightEdge_;
    QMenu* PM = nullptr;
    std::vector<QIcon> PIL;

    StartupSwitches switches_;
    const TAgentClock& clock_;
    TUserDialogs& dialogs_;
    DesktopSetter& desktop_;
    ProcessObjects globals_;
    std::unique_ptr<TAgent> agent_;

    platform::Picture preview_;
    const TPic* previewRecord_ = nullptr;  // the PSB's Tag
    unsigned previewChanges_ = 0;          // counts what the preview is asked to show
    std::string wallpaperNotice_;
    // Why the shown picture could not be read, naming the picture and its pack; empty when it was
    // read (or nothing is shown).
    std::string previewProblem_;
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
