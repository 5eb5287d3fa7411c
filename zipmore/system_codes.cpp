// The one table from errno to Windows system error codes.
#include "system_codes.h"

#include <cerrno>

namespace zipmore {

namespace {

struct errno_code {
    int number;
    std::uint32_t code;
};

constexpr errno_code errno_table[] = {
    {ENOENT, 2},  {ENOTDIR, 3},  {EMFILE, 4},         {EACCES, 5}, {EPERM, 5},
    {EBADF, 6},   {ENOMEM, 8},   {EROFS, 19},         {EBUSY, 32}, {EEXIST, 80},
    {EINVAL, 87}, {ENOSPC, 112}, {ENAMETOOLONG, 206}, {EIO, 1117},
};

constexpr std::uint32_t general_failure = 31;

}  // namespace

std::uint32_t code_from_errno(int number) {
    for (const errno_code& row : errno_table) {
        if (row.number == number) {
            return row.code;
        }
    }
    return general_failure;
}

std::uint32_t last_system_code() {
    return code_from_errno(errno);
}

}  // namespace zipmore
