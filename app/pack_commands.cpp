// The Packs page's pack commands that take files: installing an archive, and making a pack of a
// folder's pictures (from the menu or a drop on the pack list).
#include "background_pack.h"
#include "pack_drops.h"
#include "pack_install.h"
#include "packs/pack_list.h"
#include "packs_page.h"
#include "platform/system/folders.h"
#include "ui_main_window.h"
#include "worker_run.h"
#include "zipmore/file.h"

#include <cstdint>
#include <stdexcept>

void TPacksPage::PackInstallExecute() {
    // An empty choice, meaning the dialog was cancelled, does nothing.
    const std::string chosen = dialogs_.ChoosePackToInstall(&window_);
    if (!chosen.empty()) {
        InstallPackFile(chosen);
    }
}

namespace {

constexpr std::int64_t kPercent = 100;

// Hands the copy's share done to the window, once per percent.
struct CopyProgress {
    const ReportProgress& report;
    int shown = 0;
};

// Reports only when a whole percent is passed. Of 1000 bytes, 5 copied gives 0 and nothing is
// sent, while 15 gives 1. A total of 0 never reports.
bool ReportCopied(std::int64_t total, std::int64_t copied, void* context) {
    auto* progress = static_cast<CopyProgress*>(context);
    const int value = total > 0 ? static_cast<int>(copied * kPercent / total) : 0;
    if (value > progress->shown) {
        progress->shown = value;
        progress->report(value);
    }
    return true;
}

}  // namespace

void TPacksPage::InstallPackFile(const std::string& chosen) {
    // The method does nothing while another command runs. An empty target stops the install with
    // no box, but the list is still reloaded.
    if (hooks_.commandRunning()) {
        return;
    }
    const std::string target = PackInstallTarget(chosen, ProgramFolder());
    std::string installed;
    if (!target.empty()) {
        PackReading reading;
        if (const std::string problem = PackSizeProblem(chosen); !problem.empty()) {
            dialogs_.ShowProblem(problem);
        } else if (TPack(chosen, &reading).Name.empty()) {
            dialogs_.ShowProblem(NotAPackText(chosen, reading));
        } else {
            // The command shows any error thrown by the copy; `installed` then stays empty, so
            // SelectPackFile gets an empty name.
            hooks_.runCommand([&] { installed = CopyPack(chosen, target); }, true);
        }
    }
    // The list is reloaded on every path past the guard, so a failed install also shows the folder
    // as it now is.
    LoadPacks();
    SelectPackFile(installed);
}

std::string TPacksPage::CopyPack(const std::string& chosen, const std::string& target) {
    // The busy state covers only the copy; endBusy comes before ShowProblem, so the report appears
    // after the busy state has ended.
    hooks_.beginBusy();
    std::uint32_t code = 0;
    // The copy replaces the target only once it is complete: a failure keeps the pack.
    RunWhileEventsRun(
        [&](const ReportProgress& report) {
            CopyProgress progress{report};
            code = zipmore::file_copy(chosen, target, &ReportCopied, &progress);
        },
        [this](int value) { ui_.PB->setValue(value); });
    hooks_.endBusy();
    ShowProblem(static_cast<int>(code), tr("The pack could not be installed into the folder %1.")
                                            .arg(QString::fromStdString(ProgramFolder()))
                                            .toStdString());
    // The target path is returned only when the copy's code is 0; any other code returns empty.
    return code == 0 ? target : "";
}

void TPacksPage::PackMakeExecute() {
    if (hooks_.commandRunning()) {
        return;
    }
    const std::string folder = dialogs_.ChooseFolderForPack(&window_);
    if (!folder.empty()) {
        MakePackFrom({folder});
    }
}

void TPacksPage::DropOnPackList(const std::vector<std::string>& paths) {
    if (hooks_.commandRunning()) {
        return;
    }
    // The files are installed one by one only when every path is a .zip file and not a folder. Any
    // other mix is made into a single new pack.
    if (AllPackArchives(paths)) {
        for (const std::string& archive : paths) {
            InstallPackFile(archive);
        }
        return;
    }
    MakePackFrom(paths);
}

void TPacksPage::MakePackFrom(const std::vector<std::string>& paths) {
    // paths.front() needs at least one path; PackMakeExecute passes the one chosen folder.
    const std::string name = dialogs_.AskPackName(&window_, SuggestedPackName(paths.front()));
    // An empty name counts as a cancel, and the command guard is checked again once the dialog has
    // returned.
    if (name.empty() || hooks_.commandRunning()) {
        return;
    }
    std::string made;
    hooks_.runCommand([&] { made = MakePack(paths, name); }, true);
    // When nothing was made, runCommand has already shown the error, and the list is left as it
    // is.
    if (!made.empty()) {
        LoadPacks();
        SelectPackFile(made);
    }
}

std::string TPacksPage::MakePack(const std::vector<std::string>& paths, const std::string& name) {
    hooks_.beginBusy();
    packmaker::PackRequest request;
    request.paths = paths;
    request.name = name;
    const BackgroundPackResult result = MakePackWhileEventsRun(
        request, ProgramFolder(), [this](int value) { ui_.PB->setValue(value); });
    hooks_.endBusy();
    // The message names the single path, or the drop as a whole when several paths were given.
    const QString source =
        paths.size() == 1 ? QString::fromStdString(paths.front()) : tr("the files dropped");
    // An empty file means no pack was made. The error and the skipped files go into the thrown
    // text, which runCommand shows.
    if (result.file.empty()) {
        throw std::runtime_error(tr("No pack was made from %1: %2.")
                                     .arg(source, QString::fromStdString(result.error))
                                     .toStdString() +
                                 SkippedText(result.skipped));
    }
    // Some files may be skipped while a pack is still made; that counts as success, but a box
    // lists the skipped files.
    if (!result.skipped.empty()) {
        dialogs_.ShowProblem(tr("The pack \"%1\" was made from %2 without these files:")
                                 .arg(QString::fromStdString(name), source)
                                 .toStdString() +
                             SkippedText(result.skipped));
    }
    return result.file;
}
