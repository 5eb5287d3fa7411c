// Where each pack remembers its current picture between runs: one settings key per archive file
// name, RegistryKey + "\Packs\" + the file name ("\" in it written as "/"), holding the integer
// value "No".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The key path for an archive path; empty when the file name is empty or holds a control
// character, which the settings file's line format could not keep.
std::string PackRegistryKeyPath(std::string_view archivePath);

// The stored "No"; nothing when the key, the value or a usable key path is missing, or when the
// value is not an integer (it is then replaced by the next write).
std::optional<std::int32_t> ReadStoredPictureNo(std::string_view archivePath);
// Creates the key when missing and stores "No"; a store that cannot be written is left as it is.
void WriteStoredPictureNo(std::string_view archivePath, std::int32_t no);

// While one exists, reads come from one snapshot of the settings and writes are collected and
// stored in one replacement of the settings file when it ends, so that a scan of many packs
// reads and writes the file once instead of several times per pack. Not nested: an inner one
// adds to the outer one.
class PackRegistryBatch {
  public:
    PackRegistryBatch();
    ~PackRegistryBatch();
    PackRegistryBatch(const PackRegistryBatch&) = delete;
    PackRegistryBatch& operator=(const PackRegistryBatch&) = delete;

  private:
    bool owner_ = false;
};
