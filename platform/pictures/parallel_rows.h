// Sharing the rows of a bitmap among the processor's cores.
#pragma once

#include <functional>

namespace platform {

// Calls `work(first, last)` for contiguous bands that together make up the rows [first, last),
// each band on a thread of its own, at most one per core, and returns when all are done. Small
// areas stay on the calling thread. `work` must only touch its own rows.
void ForEachRowBand(int first, int last, const std::function<void(int, int)>& work);

}  // namespace platform
