// Tintwall's entry point. Until the main window exists, the program does its main job once:
// it composes an exposition from a random picture of the installed packs and makes it the
// wallpaper.
#include "agent/options.h"
#include "app/foundation/product.h"
#include "exposition_job.h"
#include "packs/pack_list.h"
#include "platform/system/folders.h"
#include "platform/system/pack_folder.h"
#include "platform/system/random.h"
#include "platform/system/settings_store.h"
#include "resources/bundled_packs.h"
#include "zipmore/file.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// Drawing needs a Qt platform plugin; without a display the offscreen one serves.
void ChooseOffscreenWithoutDisplay() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
}

void ReportOutcome(const ExpositionOutcome& outcome) {
    if (outcome.packName.empty()) {
        std::printf("No art pack with pictures was found in %s; the exposition has no picture.\n",
                    ProgramFolder().c_str());
    } else {
        std::printf("Picture: \"%s\" from the pack \"%s\".\n", outcome.caption.c_str(),
                    outcome.packName.c_str());
    }
    if (outcome.loadError != 0) {
        std::printf("Problem: %s.\n",
                    zipmore::system_message(static_cast<std::uint32_t>(outcome.loadError)).c_str());
    }
    std::printf("Exposition written to %s\n", outcome.file.c_str());
    if (outcome.wallpaper.applied) {
        std::printf("Wallpaper set through %s.\n", outcome.wallpaper.backend.c_str());
    } else if (outcome.wallpaper.reportNow) {
        std::printf("The wallpaper could not be set: %s\n", outcome.wallpaper.reason.c_str());
    }
}

int Run() {
    platform::SeedRandomFromClock();
    Product.Fill();
    auto options = std::make_unique<TOptions>();
    Options = options.get();
    const std::string notice = platform::ProcessSettings().takeRecoveryNotice();
    if (!notice.empty()) {
        std::fprintf(stderr, "%s\n", notice.c_str());
    }
    std::printf("%s %s: the main window is not built yet; composing one exposition.\n",
                Product.Title.c_str(), Product.Version.c_str());
    platform::PreparePackFolder(ProgramFolder(), BundledPacks());
    TPackList packs;
    packs.Load(ProgramFolder());
    ReportOutcome(ComposeRandomExposition(packs));
    Options = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    ChooseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    try {
        return Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
