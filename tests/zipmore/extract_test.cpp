// Extraction runs: event order, delivered bytes and chunks, per-entry errors, cancellation and
// the file action with its safety rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <new>

#include "temp_home.h"
#include "tool_run.h"
#include "zip_fixtures.h"

namespace {

namespace fs = std::filesystem;

// Only these two entries are refused as unsupported; every other entry that the listing gives a
// content CRC for should extract without error.
std::uint32_t Expected(const std::string& fixture, const std::string& name) {
    if ((fixture == "7z_deflate64.zip" && name == "poem.txt") ||
        (fixture == "bsdtar_ae1.zip" && name == "poem.txt")) {
        return zipmore::error_unsupported_type;
    }
    return 0;
}

// One run per listed entry with a content CRC, rows marked "-" skipped. Every entry is skipped
// except the one the hook switches to memory, so run.result and run.data speak for that entry
// alone, and its bytes must match the listing's CRC and size.
TEST(ZipExtract, EveryToolMadeEntryComesOutWithItsOriginalBytes) {
    for (const ListedEntry& row : ReadListing()) {
        if (row.contentCrc == "-") {
            continue;
        }
        SCOPED_TRACE(row.fixture + " " + row.name);
        const std::string name = row.name.substr(row.name.rfind('/') + 1);
        RunOptions options;
        options.password = "secret";
        options.action = zipmore::action_skip;
        // The hook sees each entry before it is read, so setting work->action here decides what
        // happens to it; row is captured by reference and outlives the run.
        options.hook = [&](int event, zipmore::task&, void* subject) {
            auto* work = static_cast<zipmore::zip_entry*>(subject);
            if (event == zipmore::event_entry && work->name == row.name) {
                work->action = zipmore::action_memory;
            }
        };
        RecordedRun run = RunTask(Fixture(row.fixture), options);
        const std::uint32_t expected = Expected(row.fixture, row.name);
        EXPECT_EQ(run.result, expected);
        if (expected == 0) {
            EXPECT_EQ(Hex8(Crc32(run.data[row.name])), row.contentCrc);
            EXPECT_EQ(run.data[row.name].size(), row.size);
        }
    }
}

TEST(ZipExtract, SkippingVisitsEveryEntryAndReadsNothing) {
    RunOptions options;
    options.action = zipmore::action_skip;
    options.hook = [](int event, zipmore::task& job, void* subject) {
        if (event == zipmore::event_open) {
            // The archive itself stands in the entry's place, its directory already read.
            EXPECT_EQ(static_cast<zipmore::zip*>(subject)->entries.size(), 5u);
            // total sums the entries' sizes: 3960 for poem.txt, 12 for hello.txt and 11 for
            // dir/inner.txt make 3983, while the empty file and the folder add nothing.
            EXPECT_EQ(job.total, 3960u + 12u + 11u);
        }
    };
    RecordedRun run = RunTask(Fixture("infozip_basic.zip"), options);
    EXPECT_EQ(run.result, 0u);
    EXPECT_TRUE(run.data.empty());
    // One open, then an entry and done pair for each of the five entries in directory order.
    const std::vector<std::string> expected = {
        "open",          "entry hello.txt",     "done hello.txt",    "entry poem.txt",
        "done poem.txt", "entry empty.txt",     "done empty.txt",    "entry dir/",
        "done dir/",     "entry dir/inner.txt", "done dir/inner.txt"};
    EXPECT_EQ(run.events, expected);
}

TEST(ZipExtract, EmptyEntriesAndFolders) {
    RecordedRun run = RunTask(Fixture("py_names.zip"));
    EXPECT_EQ(run.result, 0u);
    // A deflated empty entry still ends its stream once: one call with no bytes.
    EXPECT_EQ(run.chunks["empty_deflated.txt"], std::vector<std::size_t>{0});
    // A stored empty entry has nothing to hand on.
    EXPECT_EQ(run.chunks.count("empty_stored.txt"), 0u);

    // A folder hands on no bytes but still ends with its own done event.
    RecordedRun folders = RunTask(Fixture("infozip_basic.zip"));
    EXPECT_EQ(folders.chunks.count("dir/"), 0u);
    EXPECT_NE(std::find(folders.events.begin(), folders.events.end(), "done dir/"),
              folders.events.end());
}

// Each fixture has exactly one failing entry. The run reports it once under its name, takes its
// code as the result and carries on, so the done count is the directory's entry count minus one.
TEST(ZipExtract, FailuresAreReportedPerEntryAndTheRunGoesOn) {
    struct Case {
        const char* fixture;
        const char* failing;
        std::uint32_t code;
    } cases[] = {
        {"bad_crc_stored.zip", "hello.txt", zipmore::error_crc},
        // the local header's signature is broken: the offset may point anywhere
        {"bad_local_signature.zip", "poem.txt", zipmore::error_archive_damaged},
        {"deflate_short_input.zip", "poem.txt", zipmore::error_crc},
        // every byte and the right CRC, but the stream never ends (make_stream_fixtures.py)
        {"deflate_unfinished.zip", "poem.txt", zipmore::error_archive_damaged},
        // a finished stream of the declared size with one letter changed
        {"deflate_other_bytes.zip", "poem.txt", zipmore::error_crc},
        {"7z_deflate64.zip", "poem.txt", zipmore::error_unsupported_type},
        // hello.txt's local header names jello.txt
        {"local_name_differs.zip", "hello.txt", zipmore::error_archive_damaged},
        // hello.txt's ZIP64 field puts its local header at 2^62
        {"zip64_absurd_offset.zip", "hello.txt", zipmore::error_archive_damaged},
        // hello.txt's ZIP64 field announces 2^63 bytes for its 12
        {"zip64_huge_size.zip", "hello.txt", zipmore::error_archive_damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        RecordedRun run = RunTask(Fixture(c.fixture));
        EXPECT_EQ(run.result, c.code);
        EXPECT_EQ(run.errors, (std::map<std::string, std::uint32_t>{{c.failing, c.code}}));
        // The directory is read apart from the run only to count the entries.
        zipmore::zip archive(Fixture(c.fixture));
        archive.read_directory();
        const auto done =
            std::count_if(run.events.begin(), run.events.end(),
                          [](const std::string& e) { return e.rfind("done", 0) == 0; });
        EXPECT_EQ(static_cast<std::size_t>(done), archive.entries.size() - 1)
            << "every other entry ends cleanly";
    }
}

// Stored bytes are handed on in full, all 12, before the CRC check fails the entry, so a consumer
// must discard them when the error comes.
TEST(ZipExtract, AlteredStoredDataArriveWholeBeforeTheCrcFails) {
    RecordedRun run = RunTask(Fixture("bad_crc_stored.zip"));
    EXPECT_EQ(run.data["hello.txt"].size(), 12u);
    EXPECT_NE(run.data["hello.txt"], "Hello, art!\n");
}

// A deflate stream that ends before all its packed bytes are used still counts as complete: all
// 3960 bytes and no error.
TEST(ZipExtract, StreamEndingBeforeItsPackedBytesIsComplete) {
    RecordedRun run = RunTask(Fixture("deflate_trailing_bytes.zip"));
    EXPECT_EQ(run.result, 0u);
    EXPECT_EQ(run.data["poem.txt"].size(), 3960u);
}

// hello.txt and poem.txt fail and zz_last.txt succeeds; the result is the later failure's code,
// and the success after it does not clear it.
TEST(ZipExtract, ResultIsTheLastFailure) {
    RecordedRun run = RunTask(Fixture("two_failures.zip"));
    const std::vector<std::string> expected = {"open",
                                               "entry hello.txt",
                                               "error 23 hello.txt",
                                               "entry poem.txt",
                                               "error 1630 poem.txt",
                                               "entry zz_last.txt",
                                               "done zz_last.txt"};
    EXPECT_EQ(run.events, expected);
    EXPECT_EQ(run.result, zipmore::error_unsupported_type);
}

// A bad_alloc thrown from the hook is caught and ends the run with error_not_enough_memory,
// reported once under the archive's path rather than an entry's name.
TEST(ZipExtract, MemoryRunningOutInACallbackEndsTheRunWithItsCode) {
    RunOptions options;
    options.hook = [](int event, zipmore::task&, void*) {
        if (event == zipmore::event_entry) {
            throw std::bad_alloc();
        }
    };
    const std::string path = Fixture("infozip_basic.zip");
    RecordedRun run = RunTask(path, options);
    EXPECT_EQ(run.result, zipmore::error_not_enough_memory);
    EXPECT_EQ(run.errors,
              (std::map<std::string, std::uint32_t>{{path, zipmore::error_not_enough_memory}}));
}

// Opening fails before any open event, so the only event is the error carrying the archive path.
TEST(ZipExtract, MissingArchiveIsOneErrorWithItsPath) {
    const std::string path = Fixture("missing.zip");
    RecordedRun run = RunTask(path);
    EXPECT_EQ(run.events, std::vector<std::string>{"error 2 " + path});
    EXPECT_EQ(run.result, zipmore::error_file_not_found);
}

// When the directory cannot be read the run stops before the open event, with one error under the
// archive's path.
TEST(ZipExtract, ArchiveWithoutDirectoryFailsTheRun) {
    struct Case {
        const char* fixture;
        std::uint32_t code;
    } cases[] = {
        {"not_a_zip.txt", zipmore::error_not_zip_archive},
        {"truncated.zip", zipmore::error_not_zip_archive},
        {"damaged_central.zip", zipmore::error_archive_damaged},
    };
    for (const Case& c : cases) {
        const std::string path = Fixture(c.fixture);
        RecordedRun run = RunTask(path);
        EXPECT_EQ(run.events,
                  std::vector<std::string>{"error " + std::to_string(c.code) + " " + path});
        EXPECT_EQ(run.result, c.code);
    }
}

// 256 × 781 + 64 gives 200,000 bytes, which zipfile stores uncompressed. They come in buffers of
// 65535: three full ones make 196,605 and the last carries the remaining 3395, and three progress
// events are expected. Without python3 the test is skipped.
TEST(ZipExtract, LargeStoredEntryComesInFullBuffers) {
    TempHome home;
    const std::string archive = home.path() + "big.zip";
    const std::string script =
        "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
        "z.writestr('big.bin', bytes(range(256))*781+bytes(64))";
    if (RunTool({FindProgram("python3"), "-c", script, archive}).status != 0) {
        GTEST_SKIP() << "python3 is needed to write the 200,000-byte archive";
    }
    RecordedRun run = RunTask(archive);
    EXPECT_EQ(run.result, 0u);
    EXPECT_EQ(run.chunks["big.bin"], (std::vector<std::size_t>{65535, 65535, 65535, 3395}));
    EXPECT_EQ(run.progressEvents, 3);
}

// Cancels at three points: the open event, the first entry event and, with at 0, the data hook.
// Each way the result is error_cancelled, reported once as the last event under the archive's
// path, and no later entry starts.
TEST(ZipExtract, CancellingStopsTheRunAndIsReportedOnce) {
    const std::string path = Fixture("infozip_basic.zip");
    for (int at : {zipmore::event_open, zipmore::event_entry, 0}) {
        SCOPED_TRACE(at);
        RunOptions options;
        options.hook = [at](int event, zipmore::task& job, void*) {
            if (event == at) {
                job.error = zipmore::error_cancelled;
            }
        };
        // 0 selects the data hook, which cancels on the first chunk it sees.
        if (at == 0) {
            options.dataHook = [](zipmore::task& job, zipmore::zip_entry*, const std::uint8_t*,
                                  std::size_t) { job.error = zipmore::error_cancelled; };
        }
        RecordedRun run = RunTask(path, options);
        EXPECT_EQ(run.result, zipmore::error_cancelled);
        EXPECT_EQ(run.events.back(), "error 1223 " + path);
        EXPECT_EQ(run.errors.size(), 1u);
        EXPECT_LE(run.events.size(), 3u) << "no entry after the cancelled one";
    }
}

// A nonzero code other than cancellation set at open ends the run after the open event, with no
// error event and a result of 0.
TEST(ZipExtract, OtherErrorAtOpenSkipsEntriesSilently) {
    RunOptions options;
    options.hook = [](int event, zipmore::task& job, void*) {
        if (event == zipmore::event_open) {
            job.error = 5;
        }
    };
    RecordedRun run = RunTask(Fixture("infozip_basic.zip"), options);
    EXPECT_EQ(run.events, std::vector<std::string>{"open"});
    EXPECT_EQ(run.result, 0u);
}

// mktime reads the fields as local time, as the stored DOS time is read; tm_isdst of -1 lets it
// decide whether daylight saving applies on that date.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Options of a run that writes every entry into files under `prefix`.
RunOptions ExtractTo(const std::string& prefix) {
    // File action under `prefix`, with no password set.
    RunOptions options;
    options.action = zipmore::action_file;
    options.prefix = prefix;
    return options;
}

// dir/inner.txt already exists read-only; the run must replace it, write the rest of the tree and
// stamp poem.txt with the entry's time.
TEST(ZipExtractToFile, WritesTreeWithTimesAndReplacesReadOnlyFiles) {
    zipmore::detect_platform();
    TempHome home;
    const std::string out = home.path() + "out/";
    fs::create_directories(out + "dir");
    WriteWholeFile(out + "dir/inner.txt", "old");
    fs::permissions(out + "dir/inner.txt", fs::perms::owner_read);
    const RunOptions options = ExtractTo(out);
    RecordedRun run = RunTask(Fixture("infozip_basic.zip"), options);
    EXPECT_EQ(run.result, 0u);
    EXPECT_EQ(ReadWholeFile(out + "dir/inner.txt"), "inner file\n");
    EXPECT_EQ(ReadWholeFile(out + "poem.txt").size(), 3960u);
    EXPECT_TRUE(FileExists(out + "empty.txt"));
    struct stat status {};
    ASSERT_EQ(::stat((out + "poem.txt").c_str(), &status), 0);
    // The fixtures' files were stamped 2024-03-15 09:30:42; DOS time keeps even seconds.
    EXPECT_EQ(status.st_mtime, LocalTime(2024, 3, 15, 9, 30, 42));
}

// The fixture holds a "./" entry naming the destination itself; the run accepts it rather than
// failing, and a run without the file action hands on no data for it.
TEST(ZipExtractToFile, FolderEntryOfTheDestinationItselfIsAccepted) {
    TempHome home;
    const std::string out = home.path() + "out/";
    const RunOptions options = ExtractTo(out);
    const RecordedRun run = RunTask(Fixture("bsdtar_folders.zip"), options);
    EXPECT_EQ(run.result, 0u);
    EXPECT_EQ(ReadWholeFile(out + "inner.txt"), "inner file\n");
    EXPECT_EQ(RunTask(Fixture("bsdtar_folders.zip")).chunks.count("./"), 0u);
}

// readonly.txt carries attributes without write permission, so no write bit is set, while the file
// in the non-ASCII folder keeps owner write; a second run must still replace the read-only file.
TEST(ZipExtractToFile, EntryAttributesReachTheFile) {
    TempHome home;
    const std::string out = home.path() + "out/";
    const RunOptions options = ExtractTo(out);
    const RecordedRun run = RunTask(Fixture("py_names.zip"), options);
    EXPECT_EQ(run.result, 0u);
    struct stat status {};
    ASSERT_EQ(::stat((out + "readonly.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0222, 0u);
    EXPECT_TRUE(zipmore::is_directory(out + "plainfolder"));
    ASSERT_EQ(::stat((out + "Grüße/café.txt").c_str(), &status), 0);
    EXPECT_NE(status.st_mode & 0200, 0u);
    // Extracting again replaces the read-only file.
    EXPECT_EQ(RunTask(Fixture("py_names.zip"), options).result, 0u);
    EXPECT_EQ(ReadWholeFile(out + "readonly.txt"), "keep\n");
}

// Both failing entries leave no file under their names, while zz_last.txt after them is written.
TEST(ZipExtractToFile, FailedEntryLeavesNoFileOfItsOwn) {
    TempHome home;
    const std::string out = home.path() + "out/";
    const RunOptions options = ExtractTo(out);
    RecordedRun run = RunTask(Fixture("two_failures.zip"), options);
    EXPECT_EQ(run.result, zipmore::error_unsupported_type);
    EXPECT_FALSE(FileExists(out + "hello.txt"));
    EXPECT_FALSE(FileExists(out + "poem.txt"));
    EXPECT_EQ(ReadWholeFile(out + "zz_last.txt"), "last file\n");
}

// Each name that would climb out of a/b/, through .., a leading slash, a drive letter or .. deeper
// in the path, is refused with the same code under destination plus name. Scanning the whole home
// shows good.txt is the only regular file written anywhere, a/ and above included.
TEST(ZipExtractToFile, NamesLeadingOutsideTheDestinationAreRefused) {
    TempHome home;
    const std::string out = home.path() + "a/b/";
    const RunOptions options = ExtractTo(out);
    RecordedRun run = RunTask(Fixture("py_unsafe_names.zip"), options);
    const std::map<std::string, std::uint32_t> expected = {
        {out + "../evil.txt", 161},     {out + "/abs.txt", 161},    {out + "C:/drive.txt", 161},
        {out + "ok/../../up.txt", 161}, {out + "../back.txt", 161},
    };
    EXPECT_EQ(run.errors, expected);
    EXPECT_EQ(ReadWholeFile(out + "good.txt"), "payload\n");
    std::vector<std::string> written;
    for (const auto& item : fs::recursive_directory_iterator(home.path())) {
        if (item.is_regular_file()) {
            written.push_back(item.path().string());
        }
    }
    EXPECT_EQ(written, std::vector<std::string>{out + "good.txt"});
}

// A relative prefix fails the whole run as a bad pathname, and nothing named relative appears in
// the working directory.
TEST(ZipExtractToFile, RelativeDestinationIsABadPath) {
    const RunOptions options = ExtractTo("relative/");
    RecordedRun run = RunTask(Fixture("infozip_basic.zip"), options);
    EXPECT_EQ(run.result, zipmore::error_bad_pathname);
    EXPECT_FALSE(fs::exists("relative"));
}

}  // namespace
