// The settings file: read and replaced under a lock file, damaged files put aside.
#include "platform/system/settings_store.h"

#include "platform/system/atomic_file.h"
#include "platform/system/file_lock.h"
#include "platform/system/xdg_folders.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

namespace platform {
namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string candidate = path + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = path + ".damaged-" + stamp + "-" + std::to_string(n);
    }
    return candidate;
}

std::unique_ptr<SettingsStore>& ProcessStoreSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath)
    : path_(std::move(filePath)), lockPath_(path_ + ".lock") {}

RegDocument SettingsStore::readLocked() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    if (IsBlank(text)) {
        return {};
    }
    if (auto document = ParseRegDocument(text)) {
        return std::move(*document);
    }
    const std::string aside = AsideName(path_);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (!error) {
        notice_ = "The settings file " + path_ + " could not be read. It was kept as " + aside +
                  " and the default settings apply.";
    }
    return {};
}

RegDocument SettingsStore::read() {
    FileLock lock(lockPath_, FileLock::Mode::Exclusive);
    return readLocked();
}

bool SettingsStore::update(const std::function<bool(RegDocument&)>& change, RegDocument* result) {
    FileLock lock(lockPath_, FileLock::Mode::Exclusive);
    if (!lock.isHeld()) {
        return false;
    }
    RegDocument document = readLocked();
    if (change(document) && !ReplaceFileAtomically(path_, FormatRegDocument(document))) {
        return false;
    }
    if (result != nullptr) {
        *result = std::move(document);
    }
    return true;
}

std::string SettingsStore::takeRecoveryNotice() {
    return std::exchange(notice_, std::string());
}

std::string DefaultSettingsFilePath() {
    return ConfigHome() + "Quillmar/Tintwall.reg";
}

SettingsStore& ProcessSettings() {
    auto& store = ProcessStoreSlot();
    if (!store) {
        store = std::make_unique<SettingsStore>(DefaultSettingsFilePath());
    }
    return *store;
}

void UseProcessSettingsFile(const std::string& filePath) {
    ProcessStoreSlot() = std::make_unique<SettingsStore>(filePath);
}

}  // namespace platform
