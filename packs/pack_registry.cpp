// Reading and writing a pack's current picture, one at a time or in a batch.
#include "pack_registry.h"

#include "product.h"
#include "reg_document.h"
#include "settings_store.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kValueName = "No";

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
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

struct PendingWrite {
    std::string path;
    std::int32_t no;
};

// Keys of the store, found without regard to the case of ASCII letters as the registry does.
using KeyIndex = std::unordered_map<std::string, platform::RegKey*>;

KeyIndex IndexKeys(platform::RegDocument& document) {
    KeyIndex index;
    for (const platform::RegKey& key : document.keys()) {
        // The document itself is not const; keys() only offers a read-only view of it.
        index.emplace(LowerAscii(key.path), const_cast<platform::RegKey*>(&key));
    }
    return index;
}

// Stores the writes in `document`; false when every value was already there.
bool ApplyWrites(platform::RegDocument& document,
                 const std::unordered_map<std::string, PendingWrite>& writes) {
    bool changed = false;
    std::vector<const PendingWrite*> missing;
    const KeyIndex index = IndexKeys(document);
    for (const auto& [lowerPath, write] : writes) {
        const auto found = index.find(lowerPath);
        if (found == index.end()) {
            missing.push_back(&write);
        } else if (IntegerValue(*found->second) != write.no) {
            found->second->setValue(IntegerValue(write.no));
            changed = true;
        }
    }
    // Creating keys may move the others, so it comes after every use of the index.
    for (const PendingWrite* write : missing) {
        document.ensureKey(write->path).setValue(IntegerValue(write->no));
        changed = true;
    }
    return changed;
}

struct Batch {
    std::unordered_map<std::string, std::optional<std::int32_t>> stored;
    std::unordered_map<std::string, PendingWrite> writes;
};

Batch* ActiveBatch = nullptr;

void StoreWrites(const std::unordered_map<std::string, PendingWrite>& writes) {
    if (writes.empty()) {
        return;
    }
    platform::ProcessSettings().update(
        [&](platform::RegDocument& document) { return ApplyWrites(document, writes); });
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

std::optional<std::int32_t> ReadStoredPictureNo(std::string_view archivePath) {
    const std::string path = PackRegistryKeyPath(archivePath);
    if (path.empty()) {
        return std::nullopt;
    }
    const std::string lowerPath = LowerAscii(path);
    if (ActiveBatch != nullptr) {
        if (const auto pending = ActiveBatch->writes.find(lowerPath);
            pending != ActiveBatch->writes.end()) {
            return pending->second.no;
        }
        const auto found = ActiveBatch->stored.find(lowerPath);
        return found == ActiveBatch->stored.end() ? std::nullopt : found->second;
    }
    const platform::RegDocument document = platform::ProcessSettings().read();
    const platform::RegKey* key = document.findKey(path);
    return key == nullptr ? std::nullopt : IntegerValue(*key);
}

void WriteStoredPictureNo(std::string_view archivePath, std::int32_t no) {
    std::string path = PackRegistryKeyPath(archivePath);
    if (path.empty()) {
        return;
    }
    std::string lowerPath = LowerAscii(path);
    PendingWrite write{std::move(path), no};
    if (ActiveBatch != nullptr) {
        ActiveBatch->writes.insert_or_assign(std::move(lowerPath), std::move(write));
        return;
    }
    StoreWrites({{std::move(lowerPath), std::move(write)}});
}

PackRegistryBatch::PackRegistryBatch() {
    if (ActiveBatch != nullptr) {
        return;
    }
    auto batch = std::make_unique<Batch>();
    const platform::RegDocument document = platform::ProcessSettings().read();
    for (const platform::RegKey& key : document.keys()) {
        batch->stored.emplace(LowerAscii(key.path), IntegerValue(key));
    }
    ActiveBatch = batch.release();
    owner_ = true;
}

PackRegistryBatch::~PackRegistryBatch() {
    if (!owner_) {
        return;
    }
    std::unique_ptr<Batch> batch(std::exchange(ActiveBatch, nullptr));
    // Values that were already stored when the batch began need no new replacement of the file.
    std::erase_if(batch->writes, [&](const auto& item) {
        const auto stored = batch->stored.find(item.first);
        return stored != batch->stored.end() && stored->second == item.second.no;
    });
    StoreWrites(batch->writes);
}
