// Shared helpers of the zipmore tests: fixture paths, the listing that python3's zipfile wrote
// for the fixtures, and a task run that records every event and every delivered byte.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zipmore/task.h"

// Path of a file in tests/data/zipmore.
std::string Fixture(const std::string& name);

// One row of listing.tsv: the directory as zipfile reports it, and the CRC-32 of the entry's
// original content ("-" for folders).
struct ListedEntry {
    std::string fixture;
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t packedSize = 0;
    std::string crc;
    std::string contentCrc;
};
std::vector<ListedEntry> ReadListing();
std::vector<ListedEntry> ListingOf(const std::string& fixture);

std::string Hex8(std::uint32_t value);
std::uint32_t Crc32(const std::string& bytes);

// What one run did, seen from its callbacks.
struct RecordedRun {
    std::uint32_t result = 0;
    std::vector<std::string> events;          // "open", "entry NAME", "done NAME", ...
    std::map<std::string, std::string> data;  // bytes delivered per entry name
    std::map<std::string, std::vector<std::size_t>> chunks;  // chunk sizes per entry name
    std::map<std::string, std::uint32_t> errors;             // reported code per name
    int progressEvents = 0;
};

struct RunOptions {
    std::uint8_t action = zipmore::action_memory;
    std::string password;
    std::string prefix;
    // Called for every event before the recording, e.g. to select entries or to cancel.
    zipmore::task::event_callback hook;
    zipmore::task::data_callback dataHook;
};

RecordedRun RunTask(const std::string& archive, const RunOptions& options = {});
