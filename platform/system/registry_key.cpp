// Typed reads and writes of one settings key.
#include "platform/system/registry_key.h"

#include "platform/system/registry_error.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Dwords and doubles are copied with memcpy in host byte order, which matches the file's
// little-endian order only on such a host.
static_assert(std::endian::native == std::endian::little,
              "date-time values are stored as little-endian doubles");

// The name is compared exactly as well, so a write differing only in letter case counts as a
// change, though setValue keeps the stored spelling.
bool SameValueData(const RegKey& key, const RegValue& value) {
    const RegValue* existing = key.findValue(value.name);
    return existing != nullptr && existing->type == value.type && existing->data == value.data &&
           existing->name == value.name;
}

// Key paths and value names are written on lines of their own: a control character in them
// would make a file the reader refuses, so such a name is refused instead.
bool StorableName(std::string_view name) {
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

RegistryKey::RegistryKey(SettingsStore& store) : store_(&store) {}

bool RegistryKey::openKey(const std::string& path, bool canCreate) {
    closeKey();
    const std::string wanted = NormalizeKeyPath(path);
    RegDocument document;
    // Checked before anything is written; without canCreate an existing key is opened whatever its
    // name.
    if (canCreate && !StorableName(wanted)) {
        return false;
    }
    if (canCreate) {
        // Reports whether it added anything; an existing key leaves the document untouched.
        const auto create = [&](RegDocument& d) {
            if (d.findKey(wanted) != nullptr) {
                return false;
            }
            d.ensureKey(wanted);
            return true;
        };
        if (!store_->update(create, &document)) {
            return false;
        }
    } else {
        document = store_->read();
    }
    const RegKey* key = document.findKey(wanted);
    if (key == nullptr) {
        return false;
    }
    // Reads come from this copy, not from the file, until the key is reopened or changed through
    // this object.
    snapshot_ = *key;
    path_ = wanted;
    open_ = true;
    // A key opened without canCreate is writable too; only openKeyReadOnly leaves writable_ false.
    writable_ = true;
    return true;
}

bool RegistryKey::openKeyReadOnly(const std::string& path) {
    closeKey();
    // No name check here: this open never writes, and writes through it throw since closeKey
    // cleared writable_.
    const RegDocument document = store_->read();
    const RegKey* key = document.findKey(path);
    if (key == nullptr) {
        return false;
    }
    snapshot_ = *key;
    path_ = NormalizeKeyPath(path);
    open_ = true;
    return true;
}

void RegistryKey::closeKey() {
    collecting_ = false;
    // Writes collected since beginUpdate are dropped unstored; both open methods start by calling
    // this.
    pending_.clear();
    open_ = false;
    writable_ = false;
    path_.clear();
    snapshot_ = RegKey{};
}

bool RegistryKey::valueExists(const std::string& name) const {
    return open_ && snapshot_.findValue(name) != nullptr;
}

const RegValue& RegistryKey::valueOfType(const std::string& name, RegType type) const {
    // A closed key counts as missing and raises failedToGet, while a value of another type raises
    // invalidDataType.
    const RegValue* value = open_ ? snapshot_.findValue(name) : nullptr;
    if (value == nullptr) {
        throw RegistryError::failedToGet(name);
    }
    if (value->type != static_cast<std::uint32_t>(type)) {
        throw RegistryError::invalidDataType(name);
    }
    return *value;
}

std::int32_t RegistryKey::readInteger(const std::string& name) const {
    const RegValue& value = valueOfType(name, RegType::Dword);
    // A Dword of another length, as the hex(4): form can carry, is refused.
    if (value.data.size() != sizeof(std::int32_t)) {
        throw RegistryError::invalidDataType(name);
    }
    std::int32_t number;
    std::memcpy(&number, value.data.data(), sizeof number);
    return number;
}

std::string RegistryKey::readString(const std::string& name) const {
    const RegValue& value = valueOfType(name, RegType::String);
    return std::string(value.data.begin(), value.data.end());
}

std::size_t RegistryKey::readBinaryData(const std::string& name, void* buffer,
                                        std::size_t size) const {
    const RegValue& value = valueOfType(name, RegType::Binary);
    if (value.data.size() > size) {
        throw RegistryError::failedToGet(name);
    }
    // An empty value copies nothing and returns 0; a shorter value fills only the front of the
    // buffer.
    if (!value.data.empty()) {
        std::memcpy(buffer, value.data.data(), value.data.size());
    }
    return value.data.size();
}

double RegistryKey::readDateTime(const std::string& name) const {
    double result = 0;
    // Exactly eight bytes: a four-byte value returns 4 and raises invalidDataType, a nine-byte one
    // raises failedToGet inside readBinaryData.
    if (readBinaryData(name, &result, sizeof result) != sizeof result) {
        throw RegistryError::invalidDataType(name);
    }
    return result;
}

void RegistryKey::writeValue(RegValue value) {
    if (!open_ || !writable_ || !StorableName(value.name)) {
        throw RegistryError::failedToSet(value.name);
    }
    if (collecting_) {
        // The snapshot takes the write at once, so reads before endUpdate already see it.
        snapshot_.setValue(value);
        pending_.push_back(std::move(value));
        return;
    }
    store({std::move(value)});
}

void RegistryKey::store(const std::vector<RegValue>& values) {
    RegDocument stored;
    const auto change = [&](RegDocument& d) {
        // ensureKey brings back the key and its parents if the stored document no longer has it.
        RegKey& key = d.ensureKey(path_);
        bool changed = false;
        for (const RegValue& value : values) {
            // Only values that differ count, so rewriting the same data reports no change.
            if (!SameValueData(key, value)) {
                key.setValue(value);
                changed = true;
            }
        }
        return changed;
    };
    if (!store_->update(change, &stored)) {
        // values is never empty here: writeValue passes one, and endUpdate stores only a non-empty
        // list.
        throw RegistryError::failedToSet(values.front().name);
    }
    snapshot_ = *stored.findKey(path_);
}

void RegistryKey::beginUpdate() {
    collecting_ = true;
}

void RegistryKey::endUpdate() {
    collecting_ = false;
    if (!pending_.empty()) {
        // exchange empties pending_ before storing, so a failure leaves nothing collected to store
        // again.
        store(std::exchange(pending_, {}));
    }
}

void RegistryKey::writeInteger(const std::string& name, std::int32_t value) {
    std::vector<std::uint8_t> data(sizeof value);
    std::memcpy(data.data(), &value, sizeof value);
    writeValue(RegValue{name, static_cast<std::uint32_t>(RegType::Dword), std::move(data)});
}

void RegistryKey::writeString(const std::string& name, const std::string& value) {
    writeValue(RegValue{name, static_cast<std::uint32_t>(RegType::String),
                        std::vector<std::uint8_t>(value.begin(), value.end())});
}

void RegistryKey::writeBinaryData(const std::string& name, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    writeValue(RegValue{name, static_cast<std::uint32_t>(RegType::Binary),
                        std::vector<std::uint8_t>(bytes, bytes + size)});
}

void RegistryKey::writeDateTime(const std::string& name, double value) {
    writeBinaryData(name, &value, sizeof value);
}

bool RegistryKey::deleteValue(const std::string& name) {
    // Checking the snapshot first avoids touching the store for a value the snapshot does not
    // hold.
    if (!open_ || !writable_ || snapshot_.findValue(name) == nullptr) {
        return false;
    }
    RegDocument stored;
    const auto change = [&](RegDocument& d) {
        RegKey* key = d.findKey(path_);
        return key != nullptr && key->removeValue(name);
    };
    if (!store_->update(change, &stored)) {
        return false;
    }
    const RegKey* key = stored.findKey(path_);
    // When the key is gone from the stored document, the snapshot becomes an empty key at the same
    // path.
    snapshot_ = key ? *key : RegKey{path_, {}};
    return true;
}

}  // namespace platform
