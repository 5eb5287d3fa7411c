// Reading and writing a pack's current picture, one at a time or in a batch.
#include "packs/pack_registry.h"

#include "app/foundation/product.h"
#include "platform/system/reg_document.h"
#include "platform/system/settings_store.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kValueName = "No";
// Where a pack keeps its picture when another file name, differing from its own only in letter
// case, already owns the key of that name: the store compares key names without case.
constexpr std::string_view kExactNameKey = "\\Packs by exact name";

std::string_view LastKeyName(std::string_view path) {
    return path.substr(path.rfind('\\') + 1);
}

// A key name that keeps the letter case of `name` through a comparison without case: every
// capital is written as "^" and its small letter, and "^" itself as "^^", so no two names share
// one.
std::string CaseFreeKeyName(std::string_view name) {
    std::string written;
    written.reserve(name.size() * 2);
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            written += '^';
            written += static_cast<char>(c - 'A' + 'a');
        } else if (c == '^') {
            written += "^^";
        } else {
            written += c;
        }
    }
    return written;
}

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

std::optional<std::int32_t> IntegerValue(const platform::RegKey& key) {
    const platform::RegValue* value = key.findValue(kValueName);
    if (value == nullptr || value->type != static_cast<std::uint32_t>(platform::RegType::Dword) ||
        value->data.size() != sizeof(std::int32_t)) {
        return std::nullopt;
    }
    std::int32_t number;
    std::memcpy(&number, value->data.data(), sizeof number);
    return number;
}

platform::RegValue IntegerValue(std::int32_t number) {
    std::vector<std::uint8_t> data(sizeof number);
    std::memcpy(data.data(), &number, sizeof number);
    return platform::RegValue{std::string(kValueName),
                              static_cast<std::uint32_t>(platform::RegType::Dword),
                              std::move(data)};
}

// The stored contents, or nothing when the settings file cannot be read.
platform::RegDocument StoredDocument() {
    try {
        return platform::ProcessSettings().read();
    } catch (const std::exception&) {
        return {};
    }
}

// Copies the "No" of each key path from `from` into `to`; false when every value was there.
bool CopyPositions(const platform::RegDocument& from, const std::vector<std::string>& paths,
                   platform::RegDocument& to) {
    bool changed = false;
    for (const std::string& path : paths) {
        const std::optional<std::int32_t> no = IntegerValue(*from.findKey(path));
        const platform::RegKey* stored = to.findKey(path);
        if (stored == nullptr || IntegerValue(*stored) != no) {
            to.ensureKey(path).setValue(IntegerValue(*no));
            changed = true;
        }
    }
    return changed;
}

}  // namespace

std::string PackRegistryKeyPath(std::string_view archivePath) {
    const size_t slash = archivePath.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? archivePath : archivePath.substr(slash + 1);
    if (name.empty() || std::any_of(name.begin(), name.end(), IsControl)) {
        return {};
    }
    // A key name cannot hold the path separator "\"; a file name never holds "/", so "\" is
    // kept as "/" and every file name keeps a key of its own.
    std::string keyName(name);
    std::replace(keyName.begin(), keyName.end(), '\\', '/');
    return platform::NormalizeKeyPath(Product.RegistryKey + "\\Packs\\" + keyName);
}

std::string PackKeyPathIn(const platform::RegDocument& document, std::string_view archivePath) {
    const std::string path = PackRegistryKeyPath(archivePath);
    if (path.empty()) {
        return path;
    }
    const platform::RegKey* key = document.findKey(path);
    const std::string_view keyName = LastKeyName(path);
    if (key == nullptr || LastKeyName(key->path) == keyName) {
        return path;
    }
    return platform::NormalizeKeyPath(Product.RegistryKey + std::string(kExactNameKey) + "\\" +
                                      CaseFreeKeyName(keyName));
}

std::optional<std::int32_t> ReadStoredPictureNo(std::string_view archivePath) {
    return PackPositions().read(archivePath);
}

void WriteStoredPictureNo(std::string_view archivePath, std::int32_t no) {
    PackPositions positions;
    positions.write(archivePath, no);
    positions.store();
}

PackPositions::PackPositions() : snapshot_(StoredDocument()) {}

std::optional<std::int32_t> PackPositions::read(std::string_view archivePath) const {
    const std::string path = PackKeyPathIn(snapshot_, archivePath);
    const platform::RegKey* key = path.empty() ? nullptr : snapshot_.findKey(path);
    return key == nullptr ? std::nullopt : IntegerValue(*key);
}

void PackPositions::write(std::string_view archivePath, std::int32_t no) {
    std::string path = PackKeyPathIn(snapshot_, archivePath);
    if (path.empty()) {
        return;
    }
    snapshot_.ensureKey(path).setValue(IntegerValue(no));
    written_.push_back(std::move(path));
}

void PackPositions::store() {
    if (!written_.empty()) {
        platform::ProcessSettings().update([&](platform::RegDocument& document) {
            return CopyPositions(snapshot_, written_, document);
        });
    }
    written_.clear();
    snapshot_ = StoredDocument();
}
