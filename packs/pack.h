// An art pack: a zip archive whose comment describes the pack and whose picture entries are its
// pictures; the pack's record, its current picture and the loading of one picture.
#pragma once

#include "packs/pic.h"

#include <QSize>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Picture;
}

// Why an archive is or is not a pack, in the order the acceptance tests run.
enum class PackVerdict {
    Pack,
    Unreadable,  // the file cannot be opened or read
    NoComment,   // no comment, or no readable zip directory
    NoEntries,
    NoPicture,
    NoName,  // the description's section "Pack" has no "Name"
};

// How an archive's reading ended; `error` is the file error behind Unreadable.
class PackPositions;

struct PackReading {
    PackVerdict verdict = PackVerdict::Pack;
    std::uint32_t error = 0;
};

// A value class: copies are deep. Releasing a pack (its destruction) stores `No` as the pack's
// current picture, unless the record was moved from or has no archive path.
class TPack {
  public:
    std::string FileName;
    std::string Name;
    std::string Author;
    std::string Label;
    std::int32_t Icon = 0;
    std::int32_t PreviewPicture = 0;
    std::vector<TPic> Pictures;
    // Index into Pictures of the current picture; not kept in range here.
    std::int32_t No = 0;

    TPack() = default;
    // Reads the archive's directory and description, never an entry's data. An archive that is
    // not a pack gives a record with an empty Name; `reading` (when given) says why. The current
    // picture is read from `positions`, and stored there on release, when given (a library's
    // positions, which must outlive the record); else from and to the settings at once.
    explicit TPack(std::string fileName, PackReading* reading = nullptr,
                   PackPositions* positions = nullptr);
    TPack(const TPack& other) = default;
    TPack(TPack&& other) noexcept;
    TPack& operator=(const TPack& other) = default;
    TPack& operator=(TPack&& other) noexcept;
    ~TPack();

    // Puts Pictures into picture order; a pack without an author whose pictures carry no
    // numbers is ordered by artist runs, each run numbered with the year of its first picture.
    void SortPictures();

    // Extracts picture `index` (0 <= index < Pictures.size()) into memory and decodes it into
    // `picture`: JPEG for ".jpg", a metafile otherwise. Returns 0 or the extraction's error code;
    // the picture is emptied first and stays empty on an error. Data that do not decode raise
    // platform::PictureError. A JPEG is decoded just large enough to cover `cover` (see
    // platform::DecodeJpeg); an empty size decodes it whole.
    int LoadPicture(int index, platform::Picture& picture, QSize cover = {}) const;

  private:
    PackReading read();
    void renumberByArtistRuns();

    // False for a record that was moved from: its release stores nothing.
    bool releases_ = true;
    PackPositions* positions_ = nullptr;
};
