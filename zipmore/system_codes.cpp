// The one table from errno to Windows system error codes.
#include "system_codes.h"

#include <cerrno>

#include "zipmore/codes.h"

namespace zipmore {

namespace {

struct errno_code {
    int number;
    std::uint32_t code;
};

// Searched in order, first match wins; EACCES and EPERM both become access denied.
constexpr errno_code errno_table[] = {
    {ENOENT, error_file_not_found},
    {ENOTDIR, error_path_not_found},
    {EMFILE, error_too_many_open_files},
    {EACCES, error_access_denied},
    {EPERM, error_access_denied},
    {EBADF, error_invalid_handle},
    {ENOMEM, error_not_enough_memory},
    {EROFS, error_write_protected},
    {EBUSY, error_in_use},
    {EEXIST, error_file_exists},
    {EINVAL, error_invalid_parameter},
    {ENOSPC, error_disk_full},
    {ENAMETOOLONG, error_name_too_long},
    {EFBIG, error_file_too_large},
    {EISDIR, error_is_folder},
    {ELOOP, error_symbolic_link},
    {EIO, error_io_device},
};

}  // namespace

// Any errno not in the table, zero included, is reported as a device failure.
std::uint32_t code_from_errno(int number) {
    for (const errno_code& row : errno_table) {
        if (row.number == number) {
            return row.code;
        }
    }
    return error_device_failure;
}

// Reads errno at the moment of the call, so it must come before any other call that can change
// errno.
std::uint32_t last_system_code() {
    return code_from_errno(errno);
}

}  // namespace zipmore
