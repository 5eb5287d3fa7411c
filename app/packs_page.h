// The Packs page: the pack list and its menu, the selected pack's current picture in the
// preview, the status labels and the picture buttons, and the pack commands (install, make,
// remove, restore the sampler). The exposition commands take their picture from here, over the
// global picture index of all packs.
#pragma once

#include "expo/desktop_refresh.h"
#include "platform/pictures/picture.h"
#include "user_dialogs.h"

#include <QIcon>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QString;
class QWidget;
class TPack;
class TPic;

namespace Ui {
class TTWMF;
}

class TPacksPage : public QObject {
    Q_OBJECT

  public:
    // What the page needs of the window: its command guard and busy state.
    struct Hooks {
        // Runs the body as one command; returns its error text, empty on success.
        std::function<std::string(const std::function<void()>&, bool interactive)> runCommand;
        std::function<bool()> commandRunning;
        // The busy state with the progress bar at 0, and its end.
        std::function<void()> beginBusy;
        std::function<void()> endBusy;
        // One of the program's own boxes was just closed (the activation that follows is not
        // the user's).
        std::function<void()> dialogClosed;
    };
    // Builds the page's menu and connections on the window's form; `window` parents the boxes.
    TPacksPage(Ui::TTWMF& ui, QWidget& window, TUserDialogs& dialogs, Hooks hooks);

    // Prepares the pack folder, reads it and fills the list.
    void LoadPacks();

    // The global picture index over all packs (the closing item excluded).
    int PictureCount() const;
    int CurrentPicture() const;
    // Moves the page to global picture `g`; outside the range nothing is selected.
    void SelectPicture(int g);
    // With nothing selected, selects the stored picture (a Refresh after a start recomposes
    // what is on the desktop).
    void SelectStoredPicture();
    void SelectNext();
    void SelectBack();
    void SelectRandom();

    // Why the shown picture could not be read, naming it and its pack; empty when it was read.
    const std::string& PreviewProblem() const { return previewProblem_; }
    // The picture the page shows, for an exposition: the selected pack's picture loaded whole
    // (the preview keeps only what it draws), or the closing item's built-in picture.
    ExpoPicture PictureToCompose() const;
    // A picture drawn from the packs for a further monitor, other than the one shown.
    ExpoPicture DrawPackPicture() const;
    // Stores the selected pack's current picture as the one shown, or no picture.
    void RememberShownPicture();
    // The stored picture's caption, for the icon's tooltip; empty when none is stored.
    std::string ShownPictureCaption() const;

    // The pack commands.
    void PackInstallExecute();
    void PackMakeExecute();
    void PackRemoveExecute();

  private:
    void CreateMenu();
    void ConnectControls();

    // The selection handler: the preview and the status labels follow the selected pack.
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
    // The picture buttons: the previous (-1) or next (+1) picture of the selected pack.
    void StepPicture(int step);

    // The picture the last exposition showed (stored with the options) as a global index; -1
    // when none is stored or its pack or picture is gone.
    int StoredPicture() const;
    bool NothingSelected() const;
    // The row of the selected pack; -1 when no pack (or the closing item) is selected.
    int SelectedPackRow() const;
    // The pictures of each pack in list order.
    std::vector<int> PictureCounts() const;
    // Selects the pack stored in `file`, when the list holds it.
    void SelectPackFile(const std::string& file);

    // A system code's text in a warning box after `doing`, a sentence saying what failed and
    // where; nothing for 0.
    void ShowProblem(int code, const std::string& doing);
    // Installs the archive `chosen` (when it is a new pack) and selects it.
    void InstallPackFile(const std::string& chosen);
    // Copies `chosen` over `target` off this thread with the progress bar; the target, or empty
    // when the copy failed (said in a box).
    std::string CopyPack(const std::string& chosen, const std::string& target);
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

    Ui::TTWMF& ui_;
    QWidget& window_;
    TUserDialogs& dialogs_;
    Hooks hooks_;
    QMenu* PM = nullptr;
    std::vector<QIcon> PIL;

    platform::Picture preview_;
    const TPic* previewRecord_ = nullptr;  // the PSB's Tag
    unsigned previewChanges_ = 0;          // counts what the preview is asked to show
    std::string previewProblem_;
};
