// Writing the benchmark's archives: a minimal zip writer for the deflated and many-entry ones,
// and 7zz for the AES one, since the library itself only reads.
#include "bench_archives.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace bench {

namespace {

// Thirty-two words, picked at random to make compressible text.
constexpr const char* kWords[] = {
    "gallery", "canvas", "light", "north",  "wall",   "oil",   "portrait", "harbour",
    "evening", "frame",  "umber", "ochre",  "sky",    "study", "river",    "figure",
    "the",     "and",    "of",    "with",   "still",  "life",  "morning",  "garden",
    "window",  "blue",   "gold",  "shadow", "bridge", "sea",   "winter",   "field"};

bool Exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// Little-endian, keeping only the low 16 bits of `value`.
void Put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// `method` is 0 for stored and 8 for deflated entries, `packed` the compressed size and `offset`
// where the entry's local header begins.
struct Entry {
    std::string name;
    std::uint16_t method;
    std::uint32_t crc;
    std::uint32_t packed;
    std::uint32_t size;
    std::uint32_t offset;
};

// Thirty fixed bytes and then the name, so two entries with names of equal length get headers of
// equal length.
std::vector<unsigned char> LocalHeader(const Entry& e) {
    std::vector<unsigned char> h;
    Put32(h, 0x04034b50);
    Put16(h, 20);
    Put16(h, 0);
    Put16(h, e.method);
    Put16(h, 0x4800);  // 09:00
    Put16(h, 0x5871);  // 2024-03-17
    Put32(h, e.crc);
    Put32(h, e.packed);
    Put32(h, e.size);
    Put16(h, static_cast<unsigned>(e.name.size()));
    Put16(h, 0);
    h.insert(h.end(), e.name.begin(), e.name.end());
    return h;
}

// `at` is the offset at which the directory will begin in the file; the end records written after
// the entries point back to it.
std::vector<unsigned char> CentralDirectory(const std::vector<Entry>& entries, std::uint32_t at) {
    std::vector<unsigned char> d;
    for (const Entry& e : entries) {
        Put32(d, 0x02014b50);
        Put16(d, 20);
        Put16(d, 20);
        Put16(d, 0);
        Put16(d, e.method);
        Put16(d, 0x4800);
        Put16(d, 0x5871);
        Put32(d, e.crc);
        Put32(d, e.packed);
        Put32(d, e.size);
        Put16(d, static_cast<unsigned>(e.name.size()));
        Put32(d, 0);  // extra and comment lengths
        Put32(d, 0);  // disk and internal attributes
        Put32(d, 0);  // external attributes
        Put32(d, e.offset);
        d.insert(d.end(), e.name.begin(), e.name.end());
    }
    const auto size = static_cast<std::uint32_t>(d.size());
    // With 70,000 entries, for example, the ZIP64 record holds 70,000 while the ordinary end
    // record below holds 0xFFFF.
    if (entries.size() > 0xFFFF) {
        // More entries than the end record can count: ZIP64 end record and locator.
        const std::uint32_t record_at = at + size;
        Put32(d, 0x06064b50);
        // The record's size, not counting its signature and this 8-byte size field.
        Put32(d, 44);
        Put32(d, 0);
        Put16(d, 45);
        Put16(d, 45);
        Put32(d, 0);
        Put32(d, 0);
        // Entries on this disk, then in total, each as a 64-bit count.
        for (int i = 0; i < 2; ++i) {
            Put32(d, static_cast<std::uint32_t>(entries.size()));
            Put32(d, 0);
        }
        Put32(d, size);
        Put32(d, 0);
        Put32(d, at);
        Put32(d, 0);
        // The locator gives the disk and 64-bit offset of the ZIP64 record, then one disk in
        // total.
        Put32(d, 0x07064b50);
        Put32(d, 0);
        Put32(d, record_at);
        Put32(d, 0);
        Put32(d, 1);
    }
    Put32(d, 0x06054b50);
    Put32(d, 0);
    // 0xFFFF tells a reader to take the counts from the ZIP64 record.
    Put16(d, static_cast<unsigned>(entries.size() > 0xFFFF ? 0xFFFF : entries.size()));
    Put16(d, static_cast<unsigned>(entries.size() > 0xFFFF ? 0xFFFF : entries.size()));
    Put32(d, size);
    Put32(d, at);
    Put16(d, 0);
    return d;
}

void Write(std::FILE* out, const std::vector<unsigned char>& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
}

}  // namespace

std::string ArchiveFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // A folder that already exists is kept, so archives built by an earlier run are reused.
    const std::string folder = std::string(tmp ? tmp : "/tmp") + "/zipmore-bench/";
    ::mkdir(folder.c_str(), 0755);
    return folder;
}

// Xorshift steps on `seed`, which is carried across calls, so successive chunks continue one
// stream of words. A word that does not fit is cut at the end of the buffer.
void FillText(char* buffer, std::size_t size, std::uint64_t& seed) {
    std::size_t at = 0;
    while (at < size) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        const char* word = kWords[seed % (sizeof kWords / sizeof kWords[0])];
        for (const char* c = word; *c && at < size; ++c) {
            buffer[at++] = *c;
        }
        if (at < size) {
            // About one separator in eleven is a newline, the rest spaces.
            buffer[at++] = (seed >> 20) % 11 == 0 ? '\n' : ' ';
        }
    }
}

std::string DeflatedArchive(std::uint64_t size) {
    // Named by size in MiB: 64 MiB gives "deflated-64M.zip".
    const std::string path = ArchiveFolder() + "deflated-" + std::to_string(size >> 20) + "M.zip";
    if (Exists(path)) {
        return path;
    }
    // The archive is built under a ".part" name and renamed only when done, so the `Exists` check
    // never accepts an unfinished file.
    const std::string partial = path + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    Entry e{"data.txt", 8, 0, 0, static_cast<std::uint32_t>(size), 0};
    // The final header has the same length, since only fixed-width fields change, so writing it
    // over the start later replaces exactly these bytes.
    Write(out, LocalHeader(e));  // rewritten below with the sizes and CRC
    z_stream z{};
    // Level 1, and negative window bits for raw deflate data without a zlib header, as zip entries
    // hold.
    deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    constexpr std::size_t chunk = 1 << 20;
    std::vector<char> in(chunk);
    std::vector<unsigned char> packed(deflateBound(&z, chunk) + 64);
    std::uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t done = 0; done < size;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, size - done));
        FillText(in.data(), n, seed);
        e.crc = static_cast<std::uint32_t>(
            crc32(e.crc, reinterpret_cast<const Bytef*>(in.data()), static_cast<uInt>(n)));
        done += n;
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = static_cast<uInt>(n);
        // Repeats while deflate fills the whole output buffer, since more output may still be
        // waiting; `Z_FINISH` is passed only with the last chunk.
        do {
            z.next_out = packed.data();
            z.avail_out = static_cast<uInt>(packed.size());
            deflate(&z, done == size ? Z_FINISH : Z_NO_FLUSH);
            const std::size_t produced = packed.size() - z.avail_out;
            std::fwrite(packed.data(), 1, produced, out);
            e.packed += static_cast<std::uint32_t>(produced);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    const auto local = LocalHeader(e);
    // The directory follows the local header and the compressed data.
    const auto directory_at = static_cast<std::uint32_t>(local.size() + e.packed);
    Write(out, CentralDirectory({e}, directory_at));
    std::fseek(out, 0, SEEK_SET);
    Write(out, local);
    std::fclose(out);
    std::rename(partial.c_str(), path.c_str());
    return path;
}

// Entries hold no data, so each is only its local header: 30 bytes plus a 19-byte name such as
// "pictures/000000.jpg", 49 bytes each.
std::string ManyEntriesArchive(std::uint32_t count) {
    const std::string path = ArchiveFolder() + "entries-" + std::to_string(count) + ".zip";
    if (Exists(path)) {
        return path;
    }
    const std::string partial = path + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    std::vector<Entry> entries;
    std::uint32_t at = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "pictures/%06u.jpg", i);
        // Empty and stored, so CRC and both sizes are 0, and `at` is where this header starts.
        Entry e{name, 0, 0, 0, 0, at};
        const auto header = LocalHeader(e);
        Write(out, header);
        at += static_cast<std::uint32_t>(header.size());
        entries.push_back(e);
    }
    Write(out, CentralDirectory(entries, at));
    std::fclose(out);
    std::rename(partial.c_str(), path.c_str());
    return path;
}

std::string AesArchive(std::uint64_t size) {
    const std::string folder = ArchiveFolder();
    const std::string path = folder + "aes256-" + std::to_string(size >> 20) + "M.zip";
    if (Exists(path)) {
        return path;
    }
    const std::string plain = folder + "random.bin";
    {
        std::FILE* out = std::fopen(plain.c_str(), "wb");
        // Blocks of 2^17 64-bit words, 1 MiB each; a size that is not a whole number of MiB is
        // rounded up.
        std::vector<std::uint64_t> block(1 << 17);
        std::uint64_t seed = 0x243F6A8885A308D3ull;
        for (std::uint64_t done = 0; done < size; done += block.size() * 8) {
            for (auto& word : block) {
                seed ^= seed << 13;
                seed ^= seed >> 7;
                seed ^= seed << 17;
                // Xorshift output, which does not compress.
                word = seed;
            }
            std::fwrite(block.data(), 8, block.size(), out);
        }
        std::fclose(out);
    }
    // The archive is made by running the 7zz tool: zip type, no compression, AES-256 with a fixed
    // password.
    const std::string command = "cd '" + folder + "' && 7zz a -bso0 -bsp0 -tzip -mx0 -mem=AES256 " +
                                "-psecret '" + path + "' random.bin";
    const int status = std::system(command.c_str());
    std::remove(plain.c_str());
    // The plain file is removed either way; an empty path means the tool failed.
    return status == 0 ? path : "";
}

}  // namespace bench
