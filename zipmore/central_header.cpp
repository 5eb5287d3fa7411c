// Turning one central header into a directory entry.
#include <algorithm>
#include <optional>

#include "code_page.h"
#include "directory.h"
#include "format.h"
#include "inflater.h"

namespace zipmore {

namespace {

constexpr std::uint16_t method_stored = 0;
constexpr std::uint16_t method_deflated = 8;
constexpr std::uint16_t method_deflate64 = 9;
constexpr std::uint16_t method_aes = 99;

constexpr std::uint8_t unicode_path_version = 1;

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

// The UTF-8 name of an Info-ZIP Unicode Path field (version, CRC-32 of the stored name, name),
// or nothing when the field is stale: a tool that renamed the entry left the old CRC behind.
std::optional<std::string> unicode_path(cursor field, std::string_view stored) {
    const std::uint8_t version = field.u8();
    const std::uint32_t stored_crc = field.u32();
    const std::string_view name = field.text(field.remaining());
    const std::uint32_t crc =
        crc32_update(0, reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size());
    if (!field.complete() || version != unicode_path_version || stored_crc != crc ||
        !is_utf8(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

// Bit 11 says UTF-8; else a matching Unicode Path field gives the name; else bytes that are valid
// UTF-8 with at least one byte above 0x7F are UTF-8 (Info-ZIP on Linux writes them without the
// flag, and code page 437 text practically never forms valid sequences); else code page 437.
std::string convert_name(std::string_view stored, std::uint16_t general_flags,
                         const std::optional<std::string>& unicode_name) {
    std::string name;
    if (general_flags & flag_utf8) {
        name = stored;
    } else if (unicode_name) {
        name = *unicode_name;
    } else if (!is_ascii(stored) && is_utf8(stored)) {
        name = stored;
    } else {
        name = utf8_from_cp437(stored);
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// Takes the 8-byte values of the fields marked 0xFFFFFFFF, in their fixed order; false when the
// field is too short for them.
bool take_zip64_values(cursor field, zip_entry& result) {
    for (std::uint64_t* value : {&result.size, &result.packed_size, &result.offset}) {
        if (*value == no_value32) {
            *value = field.u64();
        }
    }
    return field.complete();
}

// Only the AE-2 form is accepted: AE-1 keeps a CRC this reader does not check against AES data.
void take_aes_field(cursor field, zip_entry& result) {
    const std::uint16_t version = field.u16();
    const std::uint16_t vendor = field.u16();
    const std::uint8_t strength = field.u8();
    const std::uint16_t method = field.u16();
    if (!field.complete() || vendor != aes_vendor_id || version != 2 || strength < 1 ||
        strength > 3) {
        return;
    }
    result.flags |= static_cast<std::uint8_t>(strength * 16);
    result.flags |= method_kind(method) & (kind_stored | kind_deflated | kind_deflate64);
}

bool needs_zip64(const zip_entry& result) {
    return result.size == no_value32 || result.packed_size == no_value32 ||
           result.offset == no_value32;
}

}  // namespace

central_fixed read_central_fixed(cursor& record) {
    central_fixed fixed;
    fixed.signature = record.u32();
    record.skip(2 + 2);  // versions made by and needed
    fixed.general_flags = record.u16();
    fixed.method = record.u16();
    fixed.time = record.u16();
    fixed.date = record.u16();
    fixed.crc = record.u32();
    fixed.packed_size = record.u32();
    fixed.size = record.u32();
    fixed.name_length = record.u16();
    fixed.extra_length = record.u16();
    fixed.comment_length = record.u16();
    record.skip(2 + 2);  // starting disk, internal attributes
    fixed.external_attributes = record.u32();
    fixed.offset = record.u32();
    return fixed;
}

bool parse_central_header(const central_fixed& fixed, cursor variable, zip_entry& result) {
    result.general_flags = fixed.general_flags;
    result.time = fixed.time;
    result.date = fixed.date;
    result.crc = fixed.crc;
    result.packed_size = fixed.packed_size;
    result.size = fixed.size;
    result.attributes = static_cast<std::uint8_t>(fixed.external_attributes & 0xFF);
    result.offset = fixed.offset;
    result.flags = method_kind(fixed.method);
    if ((fixed.general_flags & flag_encrypted) && fixed.method != method_aes) {
        result.flags |= kind_traditional;
    }
    const std::string_view stored = variable.text(fixed.name_length);
    cursor extra = variable.sub(fixed.extra_length);
    bool zip64_missing = needs_zip64(result);
    std::optional<std::string> unicode_name;
    while (extra.remaining() >= 4) {
        const std::uint16_t id = extra.u16();
        cursor field = extra.sub(extra.u16());
        if (!extra.complete()) {
            break;
        }
        if (id == zip64_extra_id && zip64_missing) {
            zip64_missing = !take_zip64_values(field, result);
        } else if (id == aes_extra_id && fixed.method == method_aes) {
            take_aes_field(field, result);
        } else if (id == unicode_path_extra_id) {
            unicode_name = unicode_path(field, stored);
        }
    }
    result.stored_name = stored;
    result.name = convert_name(stored, fixed.general_flags, unicode_name);
    return variable.complete() && !zip64_missing;
}

}  // namespace zipmore
