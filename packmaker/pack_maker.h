// Making an art pack from picture files: the plan (which files, what each entry is called) and
// the writing of the archive.
#pragma once

#include "packmaker/entry_name.h"
#include "packmaker/source_files.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace packmaker {

struct PackRequest {
    std::vector<std::string> paths;  // folders and files, in the order given
    bool recursive = false;
    std::string name;    // empty: the first folder's name
    std::string author;  // empty: the artist all pictures share, if any
    std::optional<int> icon;
};

struct PlannedPicture {
    SourceFile source;
    Caption caption;        // mended: exactly what the entry name reads back as
    std::string extension;  // of the entry
    bool converted = false;
    std::string entryName;  // with the number it gets when every picture is written
};

struct PackPlan {
    std::string name;
    std::string author;  // the description's Author, empty for none
    std::optional<int> icon;
    std::vector<PlannedPicture> pictures;
    std::vector<SkippedSource> skipped;
    std::string error;  // nothing can be made

    // The archive comment: the description's [Pack] section.
    std::string description() const;
};

// Told of each step, so that a terminal or a window can show it.
struct PackProgress {
    std::function<void(const SkippedSource&)> skipped;
    // Before picture `index` (from 0) of `count` is read.
    std::function<void(std::size_t index, std::size_t count, const PlannedPicture&)> picture;
};

// The caption a file gives, each field from the first that has it: the picture's metadata, its
// file name when that follows the pack naming, its file name (without extension) as the title.
Caption CaptionOf(const std::string& fileName, std::span<const std::uint8_t> data);

// Reads every file once for its kind and caption; files that cannot be pictures are skipped.
PackPlan PlanPack(const PackRequest& request, const PackProgress& progress = {});

// The pack's file name in a folder: its name with characters a file name cannot hold replaced.
std::string PackFileName(const std::string& packName);

// The folder a pack made from `path` is named after: the folder itself, or a file's folder.
std::string FolderName(const std::string& path);

struct PackResult {
    bool made = false;
    std::size_t pictures = 0;
    std::vector<SkippedSource> skipped;  // pictures that failed while written
    std::string error;
};

// Writes the pack to `path` through a temporary file that is renamed only once the pack is
// complete (never over an existing file unless `replace`): a failure leaves nothing. Pictures
// that fail are skipped and the others numbered without gaps; a pack without pictures is not
// made.
PackResult WritePack(const PackPlan& plan, const std::string& path, bool replace,
                     const PackProgress& progress = {});

}  // namespace packmaker
