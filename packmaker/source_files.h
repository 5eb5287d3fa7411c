// The picture files a pack is made from: folders read in name order, and their safe reading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packmaker {

// Larger files are not read: no picture a pack could use needs more.
inline constexpr std::int64_t kMaxSourceBytes = std::int64_t{512} << 20;

struct SourceFile {
    std::string path;
    std::string fileName;       // the name in its folder, for captions
    std::int64_t modified = 0;  // seconds since 1970
};

struct SkippedSource {
    std::string path;
    std::string reason;
};

struct SourceList {
    std::vector<SourceFile> files;
    std::vector<SkippedSource> skipped;
    std::string error;  // a path given that cannot be read: nothing should be made
};

// The files named and the files of the folders named, in the order given; a folder's files in
// name order (digit runs compared as numbers, letters without regard to case), its subfolders'
// files at their place when `recursive`. Hidden files are left out. A folder's symbolic links
// are followed only to files inside the folder named; FIFOs, devices and files larger than
// kMaxSourceBytes are skipped with their reason.
SourceList GatherSources(const std::vector<std::string>& paths, bool recursive);

// True when `a` comes before `b` in name order.
bool NameOrderLess(const std::string& a, const std::string& b);

// The file's bytes; false with `problem` set when it is not a regular file of at most
// kMaxSourceBytes or cannot be read. A FIFO is refused without waiting for a writer.
bool ReadSource(const std::string& path, std::string& bytes, std::string& problem);

}  // namespace packmaker
