// The settings file: read and replaced under a lock file, damaged files put aside.
#include "platform/system/settings_store.h"

#include "platform/system/atomic_file.h"
#include "platform/system/file_lock.h"
#include "platform/system/registry_error.h"
#include "platform/system/xdg_folders.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Empty text also counts as blank, because find_first_not_of then returns npos; a blank file
// therefore reads as no settings rather than as damaged.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The name is the path, ".damaged-" and the local time to the second; when that name is taken,
// "-2", "-3"... are appended until one is free, so a second damaged file in the same second never
// replaces the first one put aside.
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

// The whole file; false with errno set when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
    // O_CLOEXEC keeps the descriptor out of programs started with exec; O_NONBLOCK keeps open from
    // waiting when the path is a FIFO with no writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A read of 0 is the end of the file and gives true. A negative read gives false, and
        // errno is saved across close because close may change it while the caller still checks it
        // for the reason.
        if (got <= 0) {
            const int code = errno;
            ::close(fd);
            errno = code;
            return got == 0;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

// Created on first use by ProcessSettings and replaced by UseProcessSettingsFile; replacing it
// destroys the store held before.
std::unique_ptr<SettingsStore>& ProcessStoreSlot() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath, Access access)
    : path_(std::move(filePath)), lockPath_(path_ + ".lock"), access_(access) {}

// Ok fills `document`, and a missing or blank file gives an empty one. Damaged means bytes exist
// that do not parse, and `document` is left untouched. Unreadable sets `error`.
SettingsStore::Parsed SettingsStore::readFile(RegDocument& document, std::string& error) const {
    std::string text;
    if (path_.empty()) {
        error = "no absolute home folder is known for the settings file";
        return Parsed::Unreadable;
    }
    if (!ReadFileBytes(path_, text)) {
        // ENOENT can only come from open here: a missing file is an empty store, not a failure.
        if (errno == ENOENT) {
            document = {};
            return Parsed::Ok;
        }
        error = "the settings file " + path_ + " cannot be read: " + std::strerror(errno);
        return Parsed::Unreadable;
    }
    if (IsBlank(text)) {
        document = {};
        return Parsed::Ok;
    }
    if (auto parsed = ParseRegDocument(text)) {
        document = std::move(*parsed);
        return Parsed::Ok;
    }
    return Parsed::Damaged;
}

// The file is renamed, not copied. The notice is set only when the rename worked, so a failed
// rename leaves no message for the user.
void SettingsStore::putAside() {
    const std::string aside = AsideName(path_);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (!error) {
        notice_ = "The settings file " + path_ + " could not be read. It was kept as " + aside +
                  " and the default settings apply.";
    }
}

RegDocument SettingsStore::read() {
    RegDocument document;
    std::string error;
    Parsed parsed = readFile(document, error);
    // Another process may replace the file between the unlocked read and taking the lock, so the
    // file is read again under the lock. When the lock cannot be had, nothing is put aside and the
    // result is still empty settings.
    if (parsed == Parsed::Damaged && access_ == Access::ReadWrite) {
        // Put aside under the lock, and only if it is still damaged once the lock is held.
        FileLock lock(lockPath_, FileLock::Mode::Exclusive);
        if (lock.isHeld()) {
            parsed = readFile(document, error);
            if (parsed == Parsed::Damaged) {
                putAside();
            }
        }
    }
    if (parsed == Parsed::Unreadable) {
        throw RegistryError::cannotRead(error);
    }
    return parsed == Parsed::Ok ? std::move(document) : RegDocument{};
}

// error_ is cleared first so that lastError() is empty after a success. The file is read only
// after the lock is held, so `change` always sees the latest stored contents.
bool SettingsStore::update(const std::function<bool(RegDocument&)>& change, RegDocument* result) {
    error_.clear();
    if (access_ == Access::ReadOnly || path_.empty()) {
        error_ = path_.empty() ? "no absolute home folder is known for the settings file"
                               : "the settings file " + path_ + " is open for reading only";
        return false;
    }
    FileLock lock(lockPath_, FileLock::Mode::Exclusive);
    if (!lock.isHeld()) {
        error_ = "the lock file " + lockPath_ + " could not be locked: " + lock.failure();
        return false;
    }
    RegDocument document;
    const Parsed parsed = readFile(document, error_);
    if (parsed == Parsed::Unreadable) {
        return false;
    }
    // The damaged file moves away and `change` starts from an empty document, so the write below
    // creates a fresh file.
    if (parsed == Parsed::Damaged) {
        putAside();
    }
    std::string writeError;
    // ReplaceFileAtomically runs only when `change` reports a change; otherwise the call still
    // succeeds and `result` gets the contents as read.
    if (change(document) &&
        !ReplaceFileAtomically(path_, FormatRegDocument(document), &writeError)) {
        error_ = "the settings file " + path_ + " could not be written: " + writeError;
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
    const std::string configHome = ConfigHome();
    // ConfigHome already ends with "/". An empty result makes readFile and update refuse the store
    // instead of falling back to a relative path.
    return configHome.empty() ? std::string() : configHome + "Quillmar/Tintwall.reg";
}

SettingsStore& ProcessSettings() {
    auto& store = ProcessStoreSlot();
    if (!store) {
        store = std::make_unique<SettingsStore>(DefaultSettingsFilePath());
    }
    return *store;
}

void UseProcessSettingsFile(const std::string& filePath, SettingsStore::Access access) {
    ProcessStoreSlot() = std::make_unique<SettingsStore>(filePath, access);
}

}  // namespace platform
