// The zipmore tool as a user runs it: output lines, the closing result line and exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "temp_home.h"
#include "tool_run.h"
#include "zip_fixtures.h"

namespace {

// Puts the tool's path in front as the program name, so callers pass only the command and its
// arguments.
ToolRun Tool(std::vector<std::string> arguments, const ToolOptions& options = {}) {
    arguments.insert(arguments.begin(), ZIPMORE_TOOL);
    return RunTool(arguments, options);
}

// The closing lines of a failed command: the code's text naming the archive, then the result.
std::string Closing(std::uint32_t code, const std::string& archive) {
    // E.g. code 2 for "/nonexistent/archive.zip" gives "zipmore: /nonexistent/archive.zip: ", the
    // code's message and " (code 2)", then "result: 2" on a line of its own.
    return "zipmore: " + archive + ": " + zipmore::system_message(code) + " (code " +
           std::to_string(code) + ")\nresult: " + std::to_string(code) + "\n";
}

TEST(ZipmoreTool, ListShowsTheDirectoryAsZipfileSeesIt) {
    const ToolRun run = Tool({"list", Fixture("infozip_basic.zip")});
    std::ostringstream expected;
    // One kind per listed entry, in listing order, with 02 only on the second row; the loop
    // depends on ListingOf returning exactly these five rows in that order.
    const char* kinds[] = {"01", "02", "01", "01", "01"};
    int i = 0;
    for (const ListedEntry& row : ListingOf("infozip_basic.zip")) {
        expected << row.size << '\t' << row.packedSize << '\t' << row.crc << '\t' << kinds[i++]
                 << '\t' << row.name << '\n';
    }
    EXPECT_EQ(run.out, expected.str());
    // A successful run still ends with a result line on stderr and exits with 0.
    EXPECT_EQ(run.err, "result: 0\n");
    EXPECT_EQ(run.status, 0);
}

TEST(ZipmoreTool, TestPrintsOneCodePerEntry) {
    const ToolRun run = Tool({"test", Fixture("two_failures.zip")});
    // Each entry gets its code and name, plus the code's message when it failed; a good entry
    // prints only 0 and its name.
    EXPECT_EQ(run.out,
              "23\thello.txt\tThe data are damaged (checksum mismatch)\n"
              "1630\tpoem.txt\tThis kind of data is not supported\n0\tzz_last.txt\n");
    // The closing result carries 1630, the last failure, not 23, the first one; any failure gives
    // exit status 1.
    EXPECT_EQ(run.err, Closing(1630, Fixture("two_failures.zip")));
    EXPECT_EQ(run.status, 1);
}

TEST(ZipmoreTool, ListAndTestEscapeControlCharactersInNames) {
    const std::string archive = TestDataPath("packs/control-names.zip");
    const ToolRun list = Tool({"list", archive});
    // The escape byte in the name is printed as the four characters \x1b, so it cannot act on the
    // terminal.
    EXPECT_EQ(list.out, "0\t0\t00000000\t01\t01 - Esc\\x1b[31mRed.jpg\n");
    const ToolRun test = Tool({"test", archive});
    EXPECT_EQ(test.out, "0\t01 - Esc\\x1b[31mRed.jpg\n");
}

TEST(ZipmoreTool, PasswordComesFromTheEnvironmentOnly) {
    const std::string archive = Fixture("7z_aes256.zip");
    // The password is read only from ZIPMORE_PASSWORD, and with it the encrypted entry decrypts to
    // its text.
    const ToolRun withPassword =
        Tool({"cat", archive, "hello.txt"}, WithEnvironment({{"ZIPMORE_PASSWORD", "secret"}}));
    EXPECT_EQ(withPassword.out, "Hello, art!\n");
    EXPECT_EQ(withPassword.status, 0);
    const ToolRun without =
        Tool({"test", archive}, WithEnvironment({{"ZIPMORE_PASSWORD", std::nullopt}}));
    EXPECT_EQ(without.err, Closing(1216, Fixture("7z_aes256.zip")));
}

TEST(ZipmoreTool, CommentAndCat) {
    // The comment is printed as stored, with no newline added.
    EXPECT_EQ(Tool({"comment", Fixture("py_end_only.zip")}).out, "only a comment");
    const ToolRun cat = Tool({"cat", Fixture("infozip_basic.zip"), "poem.txt"});
    // The bytes cat writes must have the CRC-32 listed for the original content of the second row,
    // poem.txt.
    EXPECT_EQ(Hex8(Crc32(cat.out)), ListingOf("infozip_basic.zip")[1].contentCrc);
    const ToolRun absent = Tool({"cat", Fixture("infozip_basic.zip"), "nothing.txt"});
    // rfind starting at 0 can only match at position 0, so this checks that stderr begins with the
    // message.
    EXPECT_EQ(absent.err.rfind("zipmore: " + Fixture("infozip_basic.zip") +
                                   " holds no entry named \"nothing.txt\"\n",
                               0),
              0u)
        << absent.err;
    // An absent entry ends with result 2 and exit status 1.
    EXPECT_NE(absent.err.find("result: 2\n"), std::string::npos);
    EXPECT_EQ(absent.status, 1);
}

TEST(ZipmoreTool, ExtractRefusesUnsafeNamesAndWritesTheRest) {
    TempHome home;
    const std::string out = home.path() + "out";
    const ToolRun run = Tool({"extract", "-d", out, Fixture("py_unsafe_names.zip")});
    EXPECT_EQ(ReadWholeFile(out + "/good.txt"), "payload\n");
    // The unsafe name is reported on stderr with code 161, while good.txt is still written.
    EXPECT_NE(run.err.find("161\t../evil.txt\tThe path is not valid\n"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("result: 161\n"), std::string::npos);
    EXPECT_EQ(run.status, 1);
}

TEST(ZipmoreTool, UsageErrorsAndMissingArchives) {
    // Usage errors (no arguments, a command without an archive, an unknown command) exit with 2,
    // apart from the 1 of a failed command.
    EXPECT_EQ(Tool({}).status, 2);
    EXPECT_EQ(Tool({"list"}).status, 2);
    const ToolRun unknown = Tool({"frobnicate", "x.zip"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err.rfind("zipmore: unknown command \"frobnicate\"\n", 0), 0u);
    // --help is not an error: the usage goes to stdout and the exit status is 0.
    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: zipmore list ARCHIVE\n", 0), 0u);
    // A missing archive is a failed command, not a usage error: code 2 in the closing lines and
    // exit status 1.
    const ToolRun missing = Tool({"list", "/nonexistent/archive.zip"});
    EXPECT_EQ(missing.err, Closing(2, "/nonexistent/archive.zip"));
    EXPECT_EQ(missing.status, 1);
}

TEST(ZipmoreTool, ArchivesWithoutADirectoryFailEveryCommand) {
    struct Case {
        const char* command;
        const char* fixture;
        std::uint32_t code;
    } cases[] = {
        {"list", "not_a_zip.txt", zipmore::error_not_zip_archive},
        {"test", "not_a_zip.txt", zipmore::error_not_zip_archive},
        {"list", "truncated.zip", zipmore::error_not_zip_archive},
        {"test", "truncated.zip", zipmore::error_not_zip_archive},
        {"comment", "damaged_central.zip", zipmore::error_archive_damaged},
        {"test", "overlap_shared_data.zip", zipmore::error_archive_damaged},
    };
    TempHome home;
    // Every command must fail on every damaged or foreign file with exactly the closing lines of
    // the expected code.
    for (const Case& c : cases) {
        const ToolRun run = Tool({c.command, Fixture(c.fixture)});
        EXPECT_EQ(run.err, Closing(c.code, Fixture(c.fixture))) << c.command << " " << c.fixture;
        EXPECT_EQ(run.status, 1) << c.command << " " << c.fixture;
    }
    // Checks that the message for error_not_zip_archive says so in plain words.
    EXPECT_NE(Closing(zipmore::error_not_zip_archive, "x").find("not a zip archive"),
              std::string::npos);
    // Extract fails on the truncated archive in the same way, with exit status 1.
    const ToolRun extract = Tool({"extract", "-d", home.path() + "out", Fixture("truncated.zip")});
    EXPECT_EQ(extract.status, 1);
}

TEST(ZipmoreTool, CatFindsAnEntryByItsUtf8Name) {
    // The name is passed as UTF-8 bytes and must find the entry in both fixtures.
    const std::string dejeuner = "Le D\xC3\xA9jeuner \xE2\x80\x93 \xC3\x89va.txt";
    for (const char* fixture : {"names_infozip.zip", "names_unicode_path.zip"}) {
        const ToolRun run = Tool({"cat", Fixture(fixture), dejeuner});
        EXPECT_EQ(run.out, "x\n") << fixture;
        EXPECT_EQ(run.status, 0) << fixture;
    }
    // The literal is split after \xBC because b and e are hex digits: written together, the escape
    // would take them in and form one oversized character.
    const ToolRun cp437 = Tool({"cat", Fixture("names_cp437.zip"),
                                "caf\xC3\xA9 \xC3\xBC"
                                "ber.txt"});
    EXPECT_EQ(cp437.out, "x\n");
}

TEST(ZipmoreTool, WriteFailuresReachTheExitStatus) {
    TempHome home;
    const std::string archive = Fixture("infozip_basic.zip");
    // Every write to /dev/full fails, and that write's code must reach the result line and the
    // exit status.
    const ToolRun full = Tool({"cat", archive, "poem.txt"}, WithOutputFile("/dev/full"));
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("result: 112\n"), std::string::npos) << full.err;
    // poem.txt holds 3960 bytes; the limit allows 512.
    const ToolRun limited =
        Tool({"cat", archive, "poem.txt"}, WithOutputFile(home.path() + "part", 512));
    EXPECT_EQ(limited.status, 1);
    EXPECT_NE(limited.err.find("result: 223\n"), std::string::npos) << limited.err;
    // The same limit during extract: poem.txt fails and the file already there stays whole.
    const std::string out = home.path() + "out/";
    std::filesystem::create_directories(out);
    WriteWholeFile(out + "poem.txt", "the user's own file");
    // Extraction under the same limit must leave the existing poem.txt untouched, while hello.txt,
    // which fits, is still written.
    const ToolRun extract = Tool({"extract", "-d", out, archive}, WithFileSizeLimit(512));
    EXPECT_EQ(extract.status, 1);
    EXPECT_NE(extract.err.find("223\tpoem.txt\t"), std::string::npos) << extract.err;
    EXPECT_EQ(ReadWholeFile(out + "poem.txt"), "the user's own file");
    EXPECT_EQ(ReadWholeFile(out + "hello.txt"), "Hello, art!\n");
    // A stored entry of several chunks stops at the failed write with the write's code.
    const std::string big = home.path() + "big.zip";
    // python3's zipfile stores entries uncompressed by default, so big.bin is 200000 zero bytes in
    // the archive itself, well past the 51200-byte limit.
    ASSERT_EQ(RunTool({"/usr/bin/python3", "-c",
                       "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w'); "
                       "z.writestr('big.bin', bytes(200000))",
                       big})
                  .status,
              0);
    const ToolRun stored = Tool({"extract", "-d", out, big}, WithFileSizeLimit(51200));
    EXPECT_NE(stored.err.find("223\tbig.bin\t"), std::string::npos) << stored.err;
    // The failed entry leaves no partial big.bin behind.
    EXPECT_FALSE(std::filesystem::exists(out + "big.bin"));
}

TEST(ZipmoreTool, FifoIsRefusedAtOnce) {
    TempHome home;
    const std::string fifo = home.path() + "pipe.zip";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Without the refusal the tool would wait for a writer until the alarm ends it.
    const ToolRun run = Tool({"list", fifo}, WithTimeout(20));
    EXPECT_EQ(run.status, 1);
    // The refusal comes at once as error_not_regular_file, with status 1, instead of a timeout.
    EXPECT_EQ(run.err, Closing(zipmore::error_not_regular_file, fifo));
}

}  // namespace
