// The file that holds the settings store, shared safely between processes.
#pragma once

#include "platform/system/reg_document.h"

#include <functional>
#include <string>

namespace platform {

class SettingsStore {
  public:
    // A read-only store reads the file as it is and never creates, changes or puts aside
    // anything, not even the lock file: its updates change nothing and report failure.
    enum class Access { ReadWrite, ReadOnly };

    explicit SettingsStore(std::string filePath, Access access = Access::ReadWrite);

    const std::string& filePath() const { return path_; }

    // The stored keys and values as they are on disk now (replacements are atomic, so reading
    // needs no lock). A missing file reads as empty. A file that cannot be parsed at all is put
    // aside under another name and reads as empty (see takeRecoveryNotice). A file that exists
    // but cannot be read raises RegistryError naming it and the system's reason; it is never
    // replaced.
    RegDocument read();

    // Applies `change` to the latest stored contents while holding the lock, so that another
    // process's values are never lost, and replaces the file atomically. `change` returns false
    // when it changed nothing, and then nothing is written. On success `result` (when given)
    // receives the stored contents. False when the lock could not be had within a few seconds,
    // the file could not be read or written, or the store is read-only; lastError() says why.
    bool update(const std::function<bool(RegDocument&)>& change, RegDocument* result = nullptr);

    // Why the last update failed, naming the file; empty after a successful one.
    const std::string& lastError() const { return error_; }

    // The message for the user about a damaged settings file that was put aside; empty when
    // there is none, and empty again once taken, so that the user is told once.
    std::string takeRecoveryNotice();

  private:
    enum class Parsed { Ok, Damaged, Unreadable };
    Parsed readFile(RegDocument& document, std::string& error) const;
    void putAside();

    std::string path_;
    std::string lockPath_;
    Access access_;
    std::string notice_;
    std::string error_;
};

// $XDG_CONFIG_HOME/Quillmar/Tintwall.reg (default ~/.config/Quillmar/Tintwall.reg); empty when no
// absolute home folder is known (the settings are then never read from a relative path).
std::string DefaultSettingsFilePath();

// The store of this process: the user's settings file unless UseProcessSettingsFile chose
// another one or made it read-only (commands that must not change the user's settings).
SettingsStore& ProcessSettings();
void UseProcessSettingsFile(const std::string& filePath,
                            SettingsStore::Access access = SettingsStore::Access::ReadWrite);

}  // namespace platform
