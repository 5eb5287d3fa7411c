// One random exposition, the road an automatic change takes.
#include "exposition_job.h"

#include "agent/options.h"
#include "expo/desktop_refresh.h"
#include "packs/pack_list.h"
#include "picture_cycle.h"
#include "platform/pictures/picture.h"
#include "platform/system/local_time.h"
#include "platform/system/random.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// How many pictures a run tries before it composes without one: enough to step past a damaged
// pack of a few pictures, few enough that a folder of damaged packs costs seconds, not minutes.
constexpr int kPictureAttempts = 20;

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

// Loads picture `no` of `pack`; false, with the problem in the outcome and an empty picture, when
// it cannot be extracted or decoded.
bool LoadPicture(const TPack& pack, int no, const platform::ScreenGeometry& screen,
                 platform::Picture& picture, ExpositionOutcome& outcome) {
    outcome.pictureProblem.clear();
    try {
        outcome.loadError = pack.LoadPicture(no, picture, LargestCopySize(screen));
    } catch (const platform::PictureError& error) {
        outcome.loadError = 0;
        outcome.pictureProblem = error.what();
        picture = platform::Picture();
    }
    return outcome.loadError == 0 && outcome.pictureProblem.empty();
}

}  // namespace

ExpositionOutcome ComposeRandomExposition(const TPackList& packs,
                                          const platform::ScreenGeometry& screen,
                                          DesktopSetter& desktop) {
    ExpositionOutcome outcome;
    const TPictureCycle cycle = CycleOf(packs);
    platform::Picture picture;
    const TPic* record = nullptr;
    Options->LastPicture = {};
    // A picture that cannot be read gives way to the next one, a few times at most.
    int g = RandomInt(cycle.PictureCount());
    for (int attempt = 0; attempt < kPictureAttempts; ++attempt, g = cycle.NextPicture(g)) {
        const PicturePlace place = cycle.SelectPicture(g);
        if (place.isNone()) {
            break;
        }
        const TPack& pack = packs.Packs[static_cast<std::size_t>(place.pack)];
        outcome.packName = pack.Name;
        outcome.caption = pack.Pictures[static_cast<std::size_t>(place.no)].Title;
        if (LoadPicture(pack, place.no, screen, picture, outcome)) {
            record = &pack.Pictures[static_cast<std::size_t>(place.no)];
            Options->LastPicture = {std::filesystem::path(pack.FileName).filename().string(),
                                    place.no};
            break;
        }
    }
    RefreshRequest request;
    request.monitorMode = Options->MonitorMode;
    request.alsoLockScreen = Options->AlsoLockScreen;
    request.settings = ExpoSettingsFrom(*Options);
    request.monitors = {ScreenAsMonitor(screen)};
    request.shown = ExpoPicture{picture, record ? std::optional(*record) : std::nullopt};
    request.desktop = &desktop;
    const RefreshOutcome refreshed = RefreshDesktop(request);
    outcome.file = refreshed.files.pictures.front().path;
    outcome.wallpaper = refreshed.wallpaper;
    outcome.lockScreen = refreshed.lockScreen;
    CountChange(outcome);
    return outcome;
}
