// The picture's worker and its nested event loop.
#include "pack_picture_loading.h"

#include "worker_run.h"

#include <utility>

int LoadPackPictureWhileEventsRun(const TPack& pack, int no, platform::Picture& picture,
                                  QSize cover) {
    // The worker reads this copy, so events run meanwhile may remove the pack; `picture` is set
    // only after the loop returns.
    const TPack copy = pack;
    platform::Picture loaded;
    int code = 0;
    RunWhileEventsRun([&](const ReportProgress&) { code = copy.LoadPicture(no, loaded, cover); },
                      [](int) {});
    picture = std::move(loaded);
    return code;
}
