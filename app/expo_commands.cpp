// The exposition commands: the command guard, the busy state, and Refresh, Random, Next and
// Back, each a choice of the Packs page's picture followed by the refresh of the desktop.
#include "agent/agent.h"
#include "agent/options.h"
#include "expo/desktop_refresh.h"
#include "expo/expo.h"
#include "main_window.h"
#include "packs_page.h"
#include "platform/desktop/desktop_monitors.h"
#include "platform/system/free_memory.h"
#include "ui_main_window.h"
#include "wallpaper_worker.h"

#include <QApplication>
#include <QMenu>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kInstallPicture = 50;
constexpr int kRelaxingInfluence = 4;
// Random and the automatic change try this many pictures for one that can be read.
constexpr int kReadableTries = 8;

// Keeps the colour influence at "Relaxing" for its lifetime and puts the user's back on every
// path out, an error included.
class RelaxingInfluence {
  public:
    RelaxingInfluence() : saved_(Options->ColorInfluence) {
        Options->ColorInfluence = kRelaxingInfluence;
    }
    ~RelaxingInfluence() { Options->ColorInfluence = saved_; }
    RelaxingInfluence(const RelaxingInfluence&) = delete;
    RelaxingInfluence& operator=(const RelaxingInfluence&) = delete;

  private:
    int saved_;
};

}  // namespace

std::string TTWMF::RunCommand(const std::function<void()>& body, bool interactive) {
    commandRunning_ = true;
    wallpaperNotice_.clear();
    skippedPicture_.clear();
    std::string error;
    try {
        body();
        ReportSkippedPicture(interactive);
    } catch (const std::exception& raised) {
        error = raised.what();
    } catch (...) {
        error = QCoreApplication::translate("Refresh", "An unknown error ended the command.")
                    .toStdString();
    }
    if (!error.empty()) {
        EndBusy();
        if (interactive) {
            ShowErrorBox(error);
        }
    }
    commandRunning_ = false;
    if (quitPending_) {
        quitPending_ = false;
        QMetaObject::invokeMethod(this, &TTWMF::ConfirmedExit, Qt::QueuedConnection);
    }
    return error;
}

void TTWMF::ShowErrorBox(const std::string& text) {
    if (quitPending_) {
        // The program is ending: a box now would hold the end.
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    dialogs_.ShowError(text);
    ownDialogClosed_ = true;
}

void TTWMF::BeginBusy() {
    ui_->PB->setValue(0);
    ui_->PB->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui_->PC->setEnabled(false);
    for (QAction* item : AM->actions()) {
        item->setEnabled(false);
    }
    QCoreApplication::processEvents();
}

void TTWMF::EndBusy() {
    if (ui_->PC->isEnabled()) {
        return;
    }
    ui_->PB->hide();
    for (QAction* item : AM->actions()) {
        item->setEnabled(true);
    }
    ui_->PC->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TTWMF::ExpoProgress(void* context, std::int32_t value) {
    QProgressBar* bar = static_cast<TTWMF*>(context)->ui_->PB;
    if (bar->value() < value) {
        bar->setValue(value);
    }
    if (value == -100) {
        bar->setValue(0);
    }
    QCoreApplication::processEvents();
}

void TTWMF::Refresh(bool interactive) {
    // A picture that cannot be read is not composed: the wallpaper stays as it is.
    if (!packsPage_->PreviewProblem().empty()) {
        throw std::runtime_error(packsPage_->PreviewProblem());
    }
    BeginBusy();
    // Monitors added, removed or moved since the last refresh are found here.
    RefreshRequest request;
    request.monitorMode = Options->MonitorMode;
    request.alsoLockScreen = Options->AlsoLockScreen;
    request.settings = ExpoSettingsFrom(*Options);
    request.monitors = platform::DesktopMonitors();
    request.shown = packsPage_->PictureToCompose();
    request.draw = [this] { return packsPage_->DrawPackPicture(); };
    request.progress = &TTWMF::ExpoProgress;
    request.context = this;
    request.desktop = &desktop_;
    request.desktopStep = &SetWithoutBlocking;
    const RefreshOutcome outcome = RefreshDesktop(request);
    platform::ReturnFreeMemory();
    const std::string file = outcome.files.pictures.front().path;
    const platform::WallpaperResult& result = outcome.wallpaper;
    const platform::WallpaperResult& lockScreen = outcome.lockScreen;
    EndBusy();
    Options->DesktopsChanged += 1;
    Options->LastDesktopChangeTime = clock_.LocalNowDays();
    packsPage_->RememberShownPicture();
    Options->Save();
    agent_->UpdateIcon();
    if (!result.applied && result.reportNow) {
        wallpaperNotice_ =
            QCoreApplication::translate(
                "Refresh",
                "The exposition was written to %1, but the wallpaper could not be set: %2")
                .arg(QString::fromStdString(file), QString::fromStdString(result.reason))
                .toStdString();
        if (interactive) {
            ShowErrorBox(wallpaperNotice_);
        }
    }
    if (!lockScreen.applied && lockScreen.reportNow && !lockScreen.reason.empty()) {
        const std::string notice =
            QCoreApplication::translate("Refresh", "The lock screen could not be set: %1")
                .arg(QString::fromStdString(lockScreen.reason))
                .toStdString();
        wallpaperNotice_ += (wallpaperNotice_.empty() ? "" : "\n") + notice;
        if (interactive) {
            ShowErrorBox(notice);
        }
    }
}

void TTWMF::SelectReadableRandom() {
    for (int attempt = 0; attempt < kReadableTries; ++attempt) {
        packsPage_->SelectRandom();
        if (packsPage_->PreviewProblem().empty()) {
            return;
        }
        if (skippedPicture_.empty()) {
            skippedPicture_ = packsPage_->PreviewProblem();
        }
    }
    // None could be read: the refresh reports the last one.
    skippedPicture_.clear();
}

void TTWMF::ReportSkippedPicture(bool interactive) {
    if (skippedPicture_.empty() || !reportedPictures_.insert(skippedPicture_).second) {
        return;
    }
    if (interactive) {
        ShowErrorBox(skippedPicture_);
    } else {
        std::fprintf(stderr, "%s\n", skippedPicture_.c_str());
    }
}

void TTWMF::ChoosePicture(PictureChoice choice) {
    switch (choice) {
        case PictureChoice::Stored:
            packsPage_->SelectStoredPicture();
            return;
        case PictureChoice::Random:
            SelectReadableRandom();
            return;
        case PictureChoice::Next:
            packsPage_->SelectNext();
            return;
        case PictureChoice::Back:
            packsPage_->SelectBack();
            return;
    }
}

std::string TTWMF::RunExpoCommand(PictureChoice choice) {
    if (commandRunning_) {
        return {};
    }
    return RunCommand(
        [this, choice] {
            ChoosePicture(choice);
            Refresh(true);
        },
        true);
}

void TTWMF::ExpoRefreshExecute() {
    RunExpoCommand(PictureChoice::Stored);
}

void TTWMF::ExpoRandomExecute() {
    RunExpoCommand(PictureChoice::Random);
}

void TTWMF::ExpoNextExecute() {
    RunExpoCommand(PictureChoice::Next);
}

void TTWMF::ExpoBackExecute() {
    RunExpoCommand(PictureChoice::Back);
}

bool TTWMF::RunAutomaticChange() {
    // Comes again at the next tick, once the command or the box has ended.
    if (QApplication::activeModalWidget() != nullptr) {
        return true;
    }
    return RunExpoCommand(PictureChoice::Random).empty();
}

platform::RemoteAnswer TTWMF::RemoteCommand(PictureChoice choice) {
    if (commandRunning_) {
        return platform::RemoteAnswer::Failed(
            QCoreApplication::translate("Refresh",
                                        "a command is running; try again when it has finished")
                .toStdString());
    }
    const std::string error = RunCommand(
        [this, choice] {
            ChoosePicture(choice);
            Refresh(false);
        },
        false);
    if (!error.empty()) {
        return platform::RemoteAnswer::Failed(error);
    }
    return wallpaperNotice_.empty() ? platform::RemoteAnswer::Done()
                                    : platform::RemoteAnswer::Failed(wallpaperNotice_);
}

// With "/install", each activation composes from picture 50 with the relaxing influence;
// the activation that follows closing one of our own message boxes is not one of them.
void TTWMF::InstallOnActivation() {
    if (!switches_.install || commandRunning_) {
        return;
    }
    if (ownDialogClosed_) {
        ownDialogClosed_ = false;
        return;
    }
    RunCommand(
        [this] {
            {
                const RelaxingInfluence relaxing;
                packsPage_->SelectPicture(kInstallPicture);
                Refresh(true);
            }
            Options->Save();
        },
        true);
}
