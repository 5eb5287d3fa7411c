// Turning one central header into a directory entry.
#include <algorithm>

#include "code_page.h"
#include "format.h"
#include "zipmore/zip.h"

namespace zipmore {

namespace {

constexpr std::uint16_t method_stored = 0;
constexpr std::uint16_t method_deflated = 8;
constexpr std::uint16_t method_deflate64 = 9;
constexpr std::uint16_t method_aes = 99;

std::uint8_t method_kind(std::uint16_t method) {
    switch (method) {
        case method_stored:
            return kind_stored;
        case method_deflated:
            return kind_deflated;
        case method_deflate64:
            return kind_deflate64;
        default:
            return 0;
    }
}

// Names flagged with bit 11 are UTF-8 already; the rest are code page 437. Both separators
// become "/".
std::string convert_name(std::string_view bytes, std::uint16_t general_flags) {
    std::string name = (general_flags & flag_utf8) ? std::string(bytes) : utf8_from_cp437(bytes);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// Takes the 8-byte values of the fields marked 0xFFFFFFFF, in their fixed order.
void take_zip64_values(const std::uint8_t* data, zip_entry& result) {
    std::uint64_t* fields[] = {&result.size, &result.packed_size, &result.offset};
    for (std::uint64_t* field : fields) {
        if (*field == no_value32) {
            *field = read64(data);
            data += 8;
        }
    }
}

// Only the AE-2 form is accepted: AE-1 keeps a CRC this reader does not check against AES data.
void take_aes_field(const std::uint8_t* data, zip_entry& result) {
    const std::uint16_t version = read16(data);
    const std::uint8_t strength = data[4];
    if (read16(data + 2) != aes_vendor_id || version != 2 || strength < 1 || strength > 3) {
        return;
    }
    result.flags |= static_cast<std::uint8_t>(strength * 16);
    result.flags |= method_kind(read16(data + 5)) & (kind_stored | kind_deflated | kind_deflate64);
}

}  // namespace

bool zip::parse_header(const std::uint8_t* header, zip_entry& result) {
    const std::uint16_t general_flags = read16(header + 8);
    const std::uint16_t method = read16(header + 10);
    const std::size_t name_length = read16(header + 28);
    const std::size_t extra_length = read16(header + 30);
    result.general_flags = general_flags;
    result.time = read16(header + 12);
    result.date = read16(header + 14);
    result.crc = read32(header + 16);
    result.packed_size = read32(header + 20);
    result.size = read32(header + 24);
    result.attributes = header[38];
    result.offset = read32(header + 42);
    result.flags = method_kind(method);
    if ((general_flags & flag_encrypted) && method != method_aes) {
        result.flags |= kind_traditional;
    }
    const std::uint8_t* name = header + central_header_length;
    result.name = convert_name(std::string_view(reinterpret_cast<const char*>(name), name_length),
                               general_flags);

    std::size_t need = 0;
    for (std::uint64_t value : {result.size, result.packed_size, result.offset}) {
        need += value == no_value32 ? 8 : 0;
    }
    if (need == 0 && method != method_aes) {
        return true;
    }
    const std::uint8_t* extra = name + name_length;
    for (std::size_t at = 0; at + 4 <= extra_length;) {
        const std::uint16_t id = read16(extra + at);
        const std::size_t data_size = read16(extra + at + 2);
        if (at + 4 + data_size > extra_length) {
            break;
        }
        const std::uint8_t* data = extra + at + 4;
        if (id == zip64_extra_id && need > 0 && data_size >= need) {
            take_zip64_values(data, result);
            need = 0;
        } else if (id == aes_extra_id && data_size >= 7) {
            take_aes_field(data, result);
        }
        at += 4 + data_size;
    }
    return need == 0;
}

}  // namespace zipmore
