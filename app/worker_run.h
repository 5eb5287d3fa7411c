// Work that runs on a thread of its own while the calling thread's events run, so that the
// window paints and the remote requests are answered meanwhile.
#pragma once

#include <functional>

// Hands a progress value (0 to 100) from the worker to the calling thread.
using ReportProgress = std::function<void(int)>;

// Runs `work` on a thread of its own and the calling thread's events until it returns; the
// thread is joined before this returns. `work` may call its reporter from its thread: `progress`
// is then called on the calling thread, before this returns. What `work` throws is thrown here.
void RunWhileEventsRun(const std::function<void(const ReportProgress&)>& work,
                       const ReportProgress& progress);
