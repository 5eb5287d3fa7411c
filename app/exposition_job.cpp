// One random exposition, the road an automatic change takes.
#include "exposition_job.h"

#include "agent/options.h"
#include "expo/expo.h"
#include "packs/pack_list.h"
#include "platform/pictures/picture.h"
#include "platform/system/local_time.h"
#include "platform/system/random.h"

namespace {

int PictureCount(const TPackList& packs) {
    int count = 0;
    for (const TPack& pack : packs.Packs) {
        count += static_cast<int>(pack.Pictures.size());
    }
    return count;
}

// The pack that holds global picture `index`, with `index` turned into its picture number.
const TPack* PackOfPicture(const TPackList& packs, int& index) {
    for (const TPack& pack : packs.Packs) {
        const int count = static_cast<int>(pack.Pictures.size());
        if (index < count) {
            return &pack;
        }
        index -= count;
    }
    return nullptr;
}

}  // namespace

ExpositionOutcome ComposeRandomExposition(const TPackList& packs) {
    ExpositionOutcome outcome;
    int index = RandomInt(PictureCount(packs));
    const TPack* pack = PackOfPicture(packs, index);
    platform::Picture picture;
    const TPic* record = nullptr;
    if (pack != nullptr) {
        record = &pack->Pictures[index];
        outcome.loadError = pack->LoadPicture(index, picture);
        outcome.packName = pack->Name;
        outcome.caption = record->Title;
    }
    TExpo expo(&picture, record, nullptr, nullptr);
    expo.Compose();
    const InstalledExposition installed = expo.InstallWallpaper();
    outcome.file = installed.file;
    outcome.wallpaper = installed.wallpaper;
    Options->DesktopsChanged += 1;
    Options->LastDesktopChangeTime = platform::LocalNowAsDays();
    Options->Save();
    return outcome;
}
