// The peer's user id through SO_PEERCRED, fixed by the kernel when the connection was made.
#include "platform/instance/peer_credentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

bool PeerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials) {
        return false;
    }
    return credentials.uid == ::geteuid();
}

}  // namespace platform
