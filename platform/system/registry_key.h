// One open key of the settings store, with the registry's typed reads and writes.
#pragma once

#include "platform/system/reg_document.h"
#include "platform/system/settings_store.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Paths are the registry's, below the current user's root: "\Software\Quillmar\Tintwall".
// Reads see the store as it was when the key was opened; every write goes to the file at once.
// Type and size errors raise RegistryError with the registry's texts.
class RegistryKey {
  public:
    explicit RegistryKey(SettingsStore& store = ProcessSettings());

    // Opens a key for reading and writing; with `canCreate` the key and its missing parents are
    // created. False when the key is missing (and may not be created) or cannot be stored.
    bool openKey(const std::string& path, bool canCreate);
    // Opens an existing key for reading only.
    bool openKeyReadOnly(const std::string& path);
    void closeKey();
    bool isOpen() const { return open_; }

    bool valueExists(const std::string& name) const;

    std::int32_t readInteger(const std::string& name) const;
    std::string readString(const std::string& name) const;
    // Copies a binary value into `buffer` and returns its size; a value larger than the buffer
    // raises "Failed to get data for".
    std::size_t readBinaryData(const std::string& name, void* buffer, std::size_t size) const;
    // A date-time is a binary value of exactly eight bytes, the double in little-endian order.
    double readDateTime(const std::string& name) const;

    void writeInteger(const std::string& name, std::int32_t value);
    void writeString(const std::string& name, const std::string& value);
    void writeBinaryData(const std::string& name, const void* data, std::size_t size);
    void writeDateTime(const std::string& name, double value);

    // Removes a value; false when there was none or the store could not be written.
    bool deleteValue(const std::string& name);

    // Between these two, writes are collected and stored together in one replacement of the
    // file, so that a process killed halfway leaves either all of them or none.
    void beginUpdate();
    // Stores the collected writes; raises "Failed to set data for" the first of them on failure.
    void endUpdate();

  private:
    const RegValue& valueOfType(const std::string& name, RegType type) const;
    void writeValue(RegValue value);
    void store(const std::vector<RegValue>& values);

    SettingsStore* store_;
    std::string path_;
    bool open_ = false;
    bool writable_ = false;
    bool collecting_ = false;
    std::vector<RegValue> pending_;
    RegKey snapshot_;
};

}  // namespace platform
