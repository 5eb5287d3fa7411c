// Which wallpaper setter Tintwall left running, kept where a later process (a second
// `tintwallctl wallpaper`) finds it.
#pragma once

#include <sys/types.h>

namespace platform::desktop {

// The setter left running by an earlier process of this user, when the record (in the private
// runtime folder, never read through a link) names a process that still runs as this user,
// leads its own process group and is the very process recorded: its start time and executable
// match, so a reused process number or another program is never taken for it; else 0.
pid_t RecordedSetter();

// Records `group` as the setter left running (0: none), in the private runtime folder (made
// when missing). A link in the record's place is replaced, never written through.
void RecordSetter(pid_t group);

// Whether the process runs (a zombie does not).
bool IsProcessRunning(pid_t pid);

}  // namespace platform::desktop
