// Where each pack remembers its current picture between runs: one settings key per archive file
// name, RegistryKey + "\Packs\" + the file name ("\" in it written as "/"), holding the integer
// value "No". Only packs have a key: a rejected archive gets none. The store compares key names
// without case, so a file name whose key was made by a name differing only in letter case keeps
// its own key elsewhere (PackKeyPathIn).
#pragma once

#include "platform/system/reg_document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The key path for an archive path; empty when the file name is empty or holds a control
// character, which the settings file's line format could not keep.
std::string PackRegistryKeyPath(std::string_view archivePath);
// The key path of an archive's picture in `document`: PackRegistryKeyPath when that key is
// missing or was made by this very file name; else a key of this name alone, below
// RegistryKey + "\Packs by exact name\", so that "Art.zip" and "art.zip" never share one while
// the keys stored before such a pair existed keep their place.
std::string PackKeyPathIn(const platform::RegDocument& document, std::string_view archivePath);

// The stored "No"; nothing when the key, the value or a usable key path is missing, or when the
// value is not an integer (it is then replaced by the next write). An unreadable settings file
// reads as nothing here (the options report it).
std::optional<std::int32_t> ReadStoredPictureNo(std::string_view archivePath);
// Creates the key when missing and stores "No"; a store that cannot be written is left as it is.
void WriteStoredPictureNo(std::string_view archivePath, std::int32_t no);

// The current pictures of many packs at once, owned by the pack library: reads come from one
// snapshot of the settings and writes are collected and stored in one replacement of the
// settings file, so that a scan of many packs reads and writes the file once instead of several
// times per pack.
class PackPositions {
  public:
    // Takes the snapshot.
    PackPositions();

    std::optional<std::int32_t> read(std::string_view archivePath) const;
    void write(std::string_view archivePath, std::int32_t no);
    // Stores the collected writes that change a stored value, then takes a new snapshot.
    void store();

  private:
    platform::RegDocument snapshot_;    // the stored keys, with the collected writes applied
    std::vector<std::string> written_;  // key paths written since the snapshot
};
