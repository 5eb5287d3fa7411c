// Which wallpaper setter Tintwall left running, kept where a later process (a second
// `tintwallctl wallpaper`) finds it.
#pragma once

#include <sys/types.h>

namespace platform::desktop {

// The setter left running by an earlier process of this user, when the record names a process
// that still runs, leads its own process group and is the very process recorded (its start time
// matches, so a reused process number is never taken for it); else 0.
pid_t RecordedSetter();

// Records `group` as the setter left running (0: none). Without $XDG_RUNTIME_DIR nothing is kept.
void RecordSetter(pid_t group);

// Whether the process runs (a zombie does not).
bool IsProcessRunning(pid_t pid);

}  // namespace platform::desktop
