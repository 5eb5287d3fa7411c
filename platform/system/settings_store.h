// The file that holds the settings store, shared safely between processes.
#pragma once

#include "platform/system/reg_document.h"

#include <functional>
#include <string>

namespace platform {

class SettingsStore {
  public:
    explicit SettingsStore(std::string filePath);

    const std::string& filePath() const { return path_; }

    // The stored keys and values as they are on disk now. A file that cannot be parsed at all
    // is put aside under another name and reads as empty (see takeRecoveryNotice).
    RegDocument read();

    // Applies `change` to the latest stored contents while holding the lock, so that another
    // process's values are never lost, and replaces the file atomically. `change` returns false
    // when it changed nothing, and then nothing is written. On success `result` (when given)
    // receives the stored contents. False when the file could not be written.
    bool update(const std::function<bool(RegDocument&)>& change, RegDocument* result = nullptr);

    // The message for the user about a damaged settings file that was put aside; empty when
    // there is none, and empty again once taken, so that the user is told once.
    std::string takeRecoveryNotice();

  private:
    RegDocument readLocked();

    std::string path_;
    std::string lockPath_;
    std::string notice_;
};

// $XDG_CONFIG_HOME/Quillmar/Tintwall.reg (default ~/.config/Quillmar/Tintwall.reg).
std::string DefaultSettingsFilePath();

// The store of this process: the user's settings file unless UseProcessSettingsFile chose
// another one (tools that must not change the user's settings give it a file of their own).
SettingsStore& ProcessSettings();
void UseProcessSettingsFile(const std::string& filePath);

}  // namespace platform
