// One random exposition, the road an automatic change takes.
#include "exposition_job.h"

#include "agent/options.h"
#include "expo/expo.h"
#include "packs/pack_list.h"
#include "picture_cycle.h"
#include "platform/pictures/picture.h"
#include "platform/system/local_time.h"
#include "platform/system/random.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

TPictureCycle CycleOf(const TPackList& packs) {
    std::vector<int> counts;
    for (const TPack& pack : packs.Packs) {
        counts.push_back(static_cast<int>(pack.Pictures.size()));
    }
    return TPictureCycle(std::move(counts));
}

// Counts the change; the exposition is in place whatever the store says.
void CountChange(ExpositionOutcome& outcome) {
    Options->DesktopsChanged += 1;
    Options->LastDesktopChangeTime = platform::LocalNowAsDays();
    try {
        Options->Save();
    } catch (const std::runtime_error& error) {
        outcome.saveProblem = error.what();
    }
}

}  // namespace

ExpositionOutcome ComposeRandomExposition(const TPackList& packs,
                                          const platform::ScreenGeometry& screen) {
    ExpositionOutcome outcome;
    const PicturePlace place =
        CycleOf(packs).SelectPicture(RandomInt(CycleOf(packs).PictureCount()));
    platform::Picture picture;
    const TPic* record = nullptr;
    if (!place.isNone()) {
        const TPack& pack = packs.Packs[static_cast<std::size_t>(place.pack)];
        record = &pack.Pictures[static_cast<std::size_t>(place.no)];
        outcome.loadError = pack.LoadPicture(place.no, picture, LargestCopySize(screen));
        outcome.packName = pack.Name;
        outcome.caption = record->Title;
        Options->LastPicture = {std::filesystem::path(pack.FileName).filename().string(), place.no};
    } else {
        Options->LastPicture = {};
    }
    TExpo expo(&picture, record, nullptr, nullptr, ExpoSettingsFrom(*Options), screen);
    expo.Compose();
    const InstalledExposition installed = expo.InstallWallpaper();
    outcome.file = installed.file;
    outcome.wallpaper = installed.wallpaper;
    CountChange(outcome);
    return outcome;
}
