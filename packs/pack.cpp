// Building a pack record from its archive, picture order and the release of a record.
#include "packs/pack.h"

#include "packs/pack_description.h"
#include "packs/pack_registry.h"
#include "zipmore/zip.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kSection = "Pack";

}  // namespace

// The archive is read at once. The verdict is only reported through `reading`; a record that is
// not a pack shows it by an empty Name.
TPack::TPack(std::string fileName, PackReading* reading, PackPositions* positions)
    : FileName(std::move(fileName)), positions_(positions) {
    const PackReading result = read();
    if (reading != nullptr) {
        *reading = result;
    }
}

// The moved-from record's releases_ becomes false, so only this record stores the position on
// destruction. Both records keep the same positions_ pointer.
TPack::TPack(TPack&& other) noexcept
    : FileName(std::move(other.FileName)),
      Name(std::move(other.Name)),
      Author(std::move(other.Author)),
      Label(std::move(other.Label)),
      Icon(other.Icon),
      PreviewPicture(other.PreviewPicture),
      Pictures(std::move(other.Pictures)),
      No(other.No),
      releases_(std::exchange(other.releases_, false)),
      positions_(other.positions_) {}

TPack& TPack::operator=(TPack&& other) noexcept {
    FileName = std::move(other.FileName);
    Name = std::move(other.Name);
    Author = std::move(other.Author);
    Label = std::move(other.Label);
    Icon = other.Icon;
    PreviewPicture = other.PreviewPicture;
    Pictures = std::move(other.Pictures);
    No = other.No;
    releases_ = std::exchange(other.releases_, false);
    positions_ = other.positions_;
    return *this;
}

TPack::~TPack() {
    // Only a pack has a current picture to keep: a rejected archive leaves no key behind.
    if (!releases_ || FileName.empty() || Name.empty()) {
        return;
    }
    if (positions_ != nullptr) {
        positions_->write(FileName, No);
    } else {
        WriteStoredPictureNo(FileName, No);
    }
}

PackReading TPack::read() {
    // The directory is read only if opening succeeded. Either failure leaves its code in error and
    // gives Unreadable.
    zipmore::zip archive(FileName);
    if (archive.error == 0) {
        archive.read_directory();
    }
    if (archive.error != 0) {
        return {PackVerdict::Unreadable, archive.error};
    }
    if (archive.comment.empty()) {
        return {PackVerdict::NoComment, 0};
    }
    if (archive.entries.empty()) {
        return {PackVerdict::NoEntries, 0};
    }
    const TPackDescription description(archive.comment);
    // Author is read first so that pictures without their own author take the pack's.
    Author = description.ReadString(kSection, "Author", "");
    Pictures.reserve(archive.entries.size());
    for (const zipmore::zip_entry& entry : archive.entries) {
        // Entries that are not picture names are ignored. The reserve may overshoot, and
        // shrink_to_fit trims it after sorting.
        if (IsPictureName(entry.name)) {
            TPic& picture = Pictures.emplace_back(entry.name);
            if (picture.Author.empty()) {
                picture.Author = Author;
            }
        }
    }
    if (Pictures.empty()) {
        return {PackVerdict::NoPicture, 0};
    }
    // A pack with pictures but no Name still fills the record but reports NoName. Its empty Name
    // keeps the destructor from storing a position.
    Name = description.ReadString(kSection, "Name", "");
    Icon = description.ReadInteger(kSection, "Icon", 0);
    Label = description.ReadString(kSection, "Label", "");
    PreviewPicture = description.ReadInteger(kSection, "PreviewPicture", 0);
    // The stored position, or 0 when none is stored; it is not checked against the number of
    // pictures.
    No = (positions_ != nullptr ? positions_->read(FileName) : ReadStoredPictureNo(FileName))
             .value_or(0);
    SortPictures();
    Pictures.shrink_to_fit();
    return {Name.empty() ? PackVerdict::NoName : PackVerdict::Pack, 0};
}

void TPack::SortPictures() {
    if (Pictures.empty()) {
        return;
    }
    std::sort(Pictures.begin(), Pictures.end());
    // Renumbering happens only for a pack without an Author whose first picture after the sort has
    // Number 0.
    if (!Author.empty() || Pictures.front().Number != 0) {
        return;
    }
    renumberByArtistRuns();
    std::sort(Pictures.begin(), Pictures.end());
}

// The loop walks the sorted pictures. A new run starts whenever Author differs from the current
// run's, and the run takes its first picture's Year. For example, authors A, A, B with years 1990,
// 1995, 1987 get Numbers 1990, 1990, 1987, and the second sort then reorders by them. runAuthor
// points into the vector, which does not reallocate during the loop.
void TPack::renumberByArtistRuns() {
    std::int32_t runValue = 0;
    const std::string* runAuthor = nullptr;
    for (TPic& picture : Pictures) {
        if (runAuthor == nullptr || picture.Author != *runAuthor) {
            runValue = picture.Year;
            runAuthor = &picture.Author;
        }
        picture.Number = runValue;
    }
}
