// The benchmark's archives: made once in a temporary folder and reused.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

// Folder holding the archives, ending with "/".
std::string ArchiveFolder();

// An archive with one deflated entry "data.txt" of `size` bytes of word-like text.
std::string DeflatedArchive(std::uint64_t size);
// An archive with `count` empty stored entries.
std::string ManyEntriesArchive(std::uint32_t count);
// An archive with one stored AES-256 entry of `size` random bytes, password "secret"; empty
// when 7zz is missing.
std::string AesArchive(std::uint64_t size);

// Fills `buffer` with the word-like text of the deflated archives, from a running seed.
void FillText(char* buffer, std::size_t size, std::uint64_t& seed);

}  // namespace bench
