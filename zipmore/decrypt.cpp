// The encryption steps of an entry's data: the password check before the data, the in-place
// decryption of each chunk, and the AES authentication after the data.
#include "aes.h"
#include "format.h"
#include "traditional.h"
#include "zipmore/task.h"

namespace zipmore {

namespace {

constexpr std::size_t traditional_header_length = 12;

int aes_strength(const zip_entry& work) {
    return (work.flags & kind_aes_mask) >> 4;
}

// The header's last byte repeats the high byte of the DOS time when the sizes and CRC follow
// the data (general-purpose bit 3), and the high byte of the CRC otherwise.
std::uint8_t traditional_check_byte(const zip_entry& work) {
    if (work.general_flags & flag_data_descriptor) {
        return static_cast<std::uint8_t>(work.time >> 8);
    }
    return static_cast<std::uint8_t>(work.crc >> 24);
}

}  // namespace

std::uint64_t zip::check_traditional_header(zip_entry& work) {
    std::uint8_t* header = out_buffer.get();
    const bool complete = work.packed_size >= traditional_header_length &&
                          read_exact(header, traditional_header_length);
    traditional_setup(keys, running_task->password);
    traditional_decrypt(keys, header, traditional_header_length);
    if (!complete) {
        fail_entry(error_crc);  // too short to hold its own header: damaged, whatever the password
    } else if (header[traditional_header_length - 1] != traditional_check_byte(work)) {
        fail_entry(error_invalid_password);
    }
    return traditional_header_length;
}

std::uint64_t zip::check_aes_header(zip_entry& work) {
    const int strength = aes_strength(work);
    const std::size_t salt_length = aes_state::salt_length(strength);
    const std::uint64_t overhead = salt_length + 2 + aes_state::code_length;
    std::uint8_t* header = in_buffer.get();
    if (work.packed_size < overhead || !read_exact(header, salt_length + 2)) {
        fail_entry(error_crc);  // too short to hold salt, verifier and code: damaged
        return overhead;
    }
    switch (aes_context->begin(running_task->password, strength, header, header + salt_length)) {
        case aes_state::start::ready:
            break;
        case aes_state::start::refused:
            fail_entry(error_invalid_password);
            break;
        case aes_state::start::no_library:
            fail_entry(error_unsupported_type);  // libcrypto is not installed
            break;
    }
    return overhead;
}

void zip::decrypt_chunk(zip_entry& work, std::uint8_t* bytes, std::size_t count) {
    if (work.flags & kind_traditional) {
        traditional_decrypt(keys, bytes, count);
    } else if (work.flags & kind_aes_mask) {
        aes_context->decrypt(bytes, count);
    }
}

void zip::end_data(zip_entry& work) {
    if (!(work.flags & kind_aes_mask) || entry_failed()) {
        return;
    }
    std::uint8_t* stored = in_buffer.get();
    const bool complete = data_end_ <= static_cast<std::uint64_t>(INT64_MAX) &&
                          seek(static_cast<std::int64_t>(data_end_), seek_start) >= 0 &&
                          read_exact(stored, aes_state::code_length);
    if (!complete || !aes_context->authentic(stored)) {
        fail_entry(error_crc);
    }
}

}  // namespace zipmore
