// Shared helpers of the zipmore tests.
#include "zip_fixtures.h"
#include "tool_run.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Fixture names are relative to the zipmore folder of the test data.
std::string Fixture(const std::string& name) {
    return TestDataPath("zipmore/" + name);
}

// Parses listing.tsv, skipping blank lines and lines starting with '#'; every other line holds six
// tab-separated fields in ListedEntry order, and the two sizes go through stoull, which throws on
// a field that is not a number.
std::vector<ListedEntry> ReadListing() {
    std::ifstream in(Fixture("listing.tsv"));
    std::vector<ListedEntry> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        ListedEntry row;
        std::string size, packed;
        std::getline(fields, row.fixture, '\t');
        std::getline(fields, row.name, '\t');
        std::getline(fields, size, '\t');
        std::getline(fields, packed, '\t');
        std::getline(fields, row.crc, '\t');
        std::getline(fields, row.contentCrc, '\t');
        row.size = std::stoull(size);
        row.packedSize = std::stoull(packed);
        rows.push_back(row);
    }
    return rows;
}

// Rereads the whole file on each call and keeps the fixture's rows in file order, which the tests
// rely on when they index rows.
std::vector<ListedEntry> ListingOf(const std::string& fixture) {
    std::vector<ListedEntry> rows;
    for (const ListedEntry& row : ReadListing()) {
        if (row.fixture == fixture) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::string Hex8(std::uint32_t value) {
    // Eight hex digits plus the terminating zero; e.g. 0x1a becomes "0000001a", lower-case and
    // zero-padded.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::uint32_t Crc32(const std::string& bytes) {
    // zlib's crc32 started from 0 gives the standard CRC-32 of the bytes in one pass.
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

namespace {

std::string EntryName(void* subject) {
    return static_cast<zipmore::zip_entry*>(subject)->name;
}

// Turns each event into a line of run.events, except progress, which is only counted; errors also
// go into run.errors, where a later code for the same name replaces an earlier one.
void Record(RecordedRun& run, int event, zipmore::task& job, void* subject) {
    switch (event) {
        case zipmore::event_open:
            run.events.push_back("open");
            break;
        case zipmore::event_entry:
            run.events.push_back("entry " + EntryName(subject));
            break;
        case zipmore::event_progress:
            ++run.progressEvents;
            break;
        case zipmore::event_done:
            run.events.push_back("done " + EntryName(subject));
            break;
        case zipmore::event_error:
            // An error event carries no subject, and the task's result must already equal the
            // error it reports.
            EXPECT_EQ(subject, nullptr);
            EXPECT_EQ(job.result, job.error);
            run.events.push_back("error " + std::to_string(job.error) + " " + job.current_name);
            run.errors[job.current_name] = job.error;
            break;
        default:
            ADD_FAILURE() << "unknown event " << event;
    }
}

}  // namespace

RecordedRun RunTask(const std::string& archive, const RunOptions& options) {
    RecordedRun run;
    zipmore::task job;
    // The task is reset before its fields are set, so the reset cannot clear the settings below.
    job.reset();
    job.default_action = options.action;
    job.password = options.password;
    // The lambdas capture run and options by reference, which holds only because job.run returns
    // before RunTask does.
    job.on_event = [&](int event, zipmore::task& t, void* subject) {
        if (options.hook) {
            options.hook(event, t, subject);
        }
        Record(run, event, t, subject);
    };
    job.on_data = [&](zipmore::task& t, zipmore::zip_entry* work, const std::uint8_t* bytes,
                      std::size_t count) {
        // Chunks are appended in delivery order, so data holds the whole entry and chunks keeps
        // how it was split.
        run.data[work->name].append(reinterpret_cast<const char*>(bytes), count);
        run.chunks[work->name].push_back(count);
        if (options.dataHook) {
            options.dataHook(t, work, bytes, count);
        }
    };
    run.result = job.run(archive, options.prefix);
    EXPECT_EQ(run.result, job.result);
    return run;
}
