// Scanning a large pack folder, and loading one picture from a pack of many entries. The packs
// are written into a temporary folder at start and removed at the end.
#include "app/foundation/product.h"
#include "packs/pack_list.h"
#include "platform/pictures/picture.h"
#include "platform/system/settings_store.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The library folder holds 1,000 packs of 200 pictures each, 200,000 pictures in all.
constexpr int kPackCount = 1000;
constexpr int kPicturesPerPack = 200;
constexpr int kEntriesInBigPack = 1000;
// The big pack holds 999 filler entries of 64 KiB, about 62.4 MiB, before the wanted one.
constexpr std::size_t kBigEntryBytes = 64 * 1024;
constexpr const char* kWantedEntry = "999 - Wanted.wmf";

// Little-endian, as zip fields are.
void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

// A minimal stored (uncompressed) zip archive with an archive comment.
class ZipWriter {
  public:
    // Writes the local header and data into the body and a matching central directory entry;
    // `offset` is where this entry's local header starts in the body.
    void add(const std::string& name, const std::string& data) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        const auto offset = static_cast<std::uint32_t>(body_.size());
        Put32(body_, 0x04034b50);
        header(body_, crc, data.size(), name.size());
        // No extra field and stored data, so the name and the data follow the header directly.
        body_ += name + data;
        Put32(directory_, 0x02014b50);
        // The central entry's "version made by", the one field it has before the shared ones.
        Put16(directory_, 20);
        header(directory_, crc, data.size(), name.size());
        Put16(directory_, 0);  // entry comment length
        Put16(directory_, 0);  // disk
        Put16(directory_, 0);  // internal attributes
        Put32(directory_, 0);  // external attributes
        Put32(directory_, offset);
        directory_ += name;
        ++count_;
    }

    // The end record follows the directory, so the directory's offset is the body's size. The
    // counts are cut to 16 bits, enough for the 1,000 entries used here.
    void write(const std::string& path, const std::string& comment) const {
        std::string end;
        Put32(end, 0x06054b50);
        Put16(end, 0);
        Put16(end, 0);
        // Entries on this disk, then entries in total; with one disk they are equal.
        Put16(end, static_cast<std::uint16_t>(count_));
        Put16(end, static_cast<std::uint16_t>(count_));
        Put32(end, static_cast<std::uint32_t>(directory_.size()));
        Put32(end, static_cast<std::uint32_t>(body_.size()));
        Put16(end, static_cast<std::uint16_t>(comment.size()));
        std::ofstream(path, std::ios::binary) << body_ << directory_ << end << comment;
    }

  private:
    // The fields that local and central headers share, from "version needed" on.
    static void header(std::string& out, std::uint32_t crc, std::size_t size,
                       std::size_t nameLength) {
        Put16(out, 10);  // version needed
        Put16(out, 0);   // flags
        Put16(out, 0);   // stored
        Put16(out, 0);   // time
        Put16(out, 0x5021);
        Put32(out, crc);
        // Compressed and uncompressed sizes are the same because entries are stored.
        Put32(out, static_cast<std::uint32_t>(size));
        Put32(out, static_cast<std::uint32_t>(size));
        Put16(out, static_cast<std::uint16_t>(nameLength));
        Put16(out, 0);  // extra length
    }

    std::string body_;
    std::string directory_;
    int count_ = 0;
};

// A placeable Windows metafile drawing one rectangle: small, and decoded without a plugin.
std::string SmallMetafile() {
    std::string head;
    // Ten 16-bit words precede the checksum: the key's two words and the eight listed.
    Put32(head, 0x9AC6CDD7);
    for (std::uint16_t word : {0, 0, 0, 1440, 720, 1440, 0, 0}) {
        Put16(head, word);
    }
    // The checksum is the XOR of those ten words, taken little-endian.
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < head.size(); i += 2) {
        checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(head[i]) |
                                               static_cast<unsigned char>(head[i + 1]) << 8);
    }
    Put16(head, checksum);
    std::string body;
    // The header is nine words in all, counting these three, the 32-bit file size, the zero word,
    // the 32-bit largest record size and the final zero word.
    for (std::uint16_t word : {1, 9, 0x0300}) {
        Put16(body, word);
    }
    // File size in words: the 9-word header, one 7-word record and the 3-word end record.
    Put32(body, 9 + 7 + 3);
    Put16(body, 0);
    Put32(body, 7);
    Put16(body, 0);
    // Each record begins with its own size in words: 2 for the size, 1 for the function and 4 for
    // the values make 7.
    Put32(body, 7);
    for (std::uint16_t word : {0x041B, 40, 90, 10, 10}) {
        Put16(body, word);
    }
    // The end record is just its 3-word size and a zero function.
    Put32(body, 3);
    Put16(body, 0);
    return head + body;
}

class Workspace {
  public:
    Workspace() {
        // `mkdtemp` replaces the XXXXXX in place, so the string's own buffer must be writable.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintwall-bench-packs-XXXXXX").string();
        root = std::string(mkdtemp(pattern.data())) + "/";
        folder = root + "Packs/";
        std::filesystem::create_directories(folder);
        Product.Fill();
        // The settings file lies inside `root`, so the destructor's `remove_all` deletes it too.
        platform::UseProcessSettingsFile(root + "Tintwall.reg");
        for (int p = 0; p < kPackCount; ++p) {
            writeLibraryPack(p);
        }
        writeBigPack();
    }
    ~Workspace() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string root;
    std::string folder;
    std::string bigPack;

  private:
    void writeLibraryPack(int p) const {
        ZipWriter zip;
        for (int i = 0; i < kPicturesPerPack; ++i) {
            // Names such as "pictures/1 - 1800 - Picture number 0 - Painter 0.jpg"; entries have
            // no data, so only the listing is loaded.
            zip.add("pictures/" + std::to_string(i + 1) + " - " + std::to_string(1800 + i) +
                        " - Picture number " + std::to_string(i) + " - Painter " +
                        std::to_string(i % 7) + ".jpg",
                    "");
        }
        // The archive comment carries a [Pack] section with the pack's name and an icon from 0 to
        // 9.
        zip.write(folder + "pack" + std::to_string(p) + ".zip",
                  "[Pack]\r\nName=Pack " + std::to_string(p) +
                      "\r\nIcon=" + std::to_string(p % 10) + "\r\n");
    }

    void writeBigPack() {
        ZipWriter zip;
        const std::string filler(kBigEntryBytes, 'x');
        for (int i = 0; i < kEntriesInBigPack - 1; ++i) {
            zip.add(std::to_string(i) + " - Filler.jpg", filler);
        }
        // Added last, so finding it passes all 999 filler entries.
        zip.add(kWantedEntry, SmallMetafile());
        bigPack = root + "big.zip";
        zip.write(bigPack, "[Pack]\r\nName=Big\r\n");
    }
};

Workspace& Shared() {
    // Built on the first benchmark's call and destroyed at exit, so the packs are written once per
    // run and removed at the end.
    static Workspace workspace;
    return workspace;
}

void BM_LoadLibrary(benchmark::State& state) {
    Workspace& workspace = Shared();
    TPackList library;
    library.Load(workspace.folder);  // warms the file cache and stores every pack's No once
    for (auto _ : state) {
        library.Load(workspace.folder);
        benchmark::DoNotOptimize(library.Packs.data());
    }
    // Checked after timing, so a short count marks the result as an error instead of reporting a
    // faster, wrong time.
    if (library.Packs.size() != kPackCount) {
        state.SkipWithError("not every pack was loaded");
    }
    state.counters["packs"] = static_cast<double>(library.Packs.size());
    // Every pack has the same number of pictures, so this is 1,000 * 200 = 200,000.
    state.counters["pictures"] =
        static_cast<double>(library.Packs.size() * library.Packs.front().Pictures.size());
}
BENCHMARK(BM_LoadLibrary)->Unit(benchmark::kMillisecond);

void BM_LoadPictureFromBigPack(benchmark::State& state) {
    Workspace& workspace = Shared();
    const TPack pack(workspace.bigPack);
    int wanted = 0;
    // Finds the wanted entry's index once, outside the timed loop.
    while (pack.Pictures[static_cast<std::size_t>(wanted)].EntryName != kWantedEntry) {
        ++wanted;
    }
    platform::Picture picture;
    for (auto _ : state) {
        // A non-zero result or an empty picture ends the run with an error.
        if (pack.LoadPicture(wanted, picture) != 0 || picture.isEmpty()) {
            state.SkipWithError("the picture did not load");
            break;
        }
    }
    state.counters["archive_MiB"] =
        static_cast<double>(std::filesystem::file_size(workspace.bigPack)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadPictureFromBigPack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
