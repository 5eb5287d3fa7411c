// Who is at the other end of a local socket, as the kernel tells it.
#pragma once

#include <sys/types.h>

namespace platform {

// True when the process at the other end of the connected local socket `fd` runs as this
// process's effective user; false also when the kernel does not tell.
bool PeerIsThisUser(int fd);

}  // namespace platform
