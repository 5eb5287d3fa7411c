// The zipmore tool as a user runs it: output lines, the closing result line and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "temp_home.h"
#include "zip_fixtures.h"

namespace {

struct ToolRun {
    std::string out;
    std::string err;
    int status = -1;
};

ToolRun Tool(const std::string& arguments, const std::string& environment = "") {
    TempHome home;
    const std::string errPath = home.path() + "stderr";
    const std::string command =
        environment + " " + ZIPMORE_TOOL + " " + arguments + " 2>" + errPath + " </dev/null";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, n);
    }
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ReadWholeFile(errPath);
    return run;
}

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

TEST(ZipmoreTool, ListShowsTheDirectoryAsZipfileSeesIt) {
    const ToolRun run = Tool("list " + Quote(Fixture("infozip_basic.zip")));
    std::ostringstream expected;
    const char* kinds[] = {"01", "02", "01", "01", "01"};
    int i = 0;
    for (const ListedEntry& row : ListingOf("infozip_basic.zip")) {
        expected << row.size << '\t' << row.packedSize << '\t' << row.crc << '\t' << kinds[i++]
                 << '\t' << row.name << '\n';
    }
    EXPECT_EQ(run.out, expected.str());
    EXPECT_EQ(run.err, "result: 0\n");
    EXPECT_EQ(run.status, 0);
}

TEST(ZipmoreTool, TestPrintsOneCodePerEntry) {
    const ToolRun run = Tool("test " + Quote(Fixture("two_failures.zip")));
    EXPECT_EQ(run.out, "23\thello.txt\n1630\tpoem.txt\n0\tzz_last.txt\n");
    EXPECT_EQ(run.err, "result: 1630\n");
    EXPECT_EQ(run.status, 1);
}

TEST(ZipmoreTool, PasswordComesFromTheEnvironmentOnly) {
    const std::string archive = Quote(Fixture("7z_aes256.zip"));
    const ToolRun withPassword = Tool("cat " + archive + " hello.txt", "ZIPMORE_PASSWORD=secret");
    EXPECT_EQ(withPassword.out, "Hello, art!\n");
    EXPECT_EQ(withPassword.status, 0);
    const ToolRun without = Tool("test " + archive, "env -u ZIPMORE_PASSWORD");
    EXPECT_EQ(without.err, "result: 1216\n");
}

TEST(ZipmoreTool, CommentAndCat) {
    EXPECT_EQ(Tool("comment " + Quote(Fixture("py_end_only.zip"))).out, "only a comment");
    const ToolRun cat = Tool("cat " + Quote(Fixture("infozip_basic.zip")) + " poem.txt");
    EXPECT_EQ(Hex8(Crc32(cat.out)), ListingOf("infozip_basic.zip")[1].contentCrc);
    const ToolRun absent = Tool("cat " + Quote(Fixture("infozip_basic.zip")) + " nothing.txt");
    EXPECT_EQ(absent.err, "result: 2\n");
    EXPECT_EQ(absent.status, 1);
}

TEST(ZipmoreTool, ExtractRefusesUnsafeNamesAndWritesTheRest) {
    TempHome home;
    const std::string out = home.path() + "out";
    const ToolRun run =
        Tool("extract -d " + Quote(out) + " " + Quote(Fixture("py_unsafe_names.zip")));
    EXPECT_EQ(ReadWholeFile(out + "/good.txt"), "payload\n");
    EXPECT_NE(run.err.find("161\t../evil.txt\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("result: 161\n"), std::string::npos);
    EXPECT_EQ(run.status, 1);
}

TEST(ZipmoreTool, UsageErrorsAndMissingArchives) {
    EXPECT_EQ(Tool("").status, 2);
    EXPECT_EQ(Tool("list").status, 2);
    EXPECT_EQ(Tool("frobnicate x.zip").status, 2);
    const ToolRun help = Tool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: zipmore list ARCHIVE\n", 0), 0u);
    const ToolRun missing = Tool("list /nonexistent/archive.zip");
    EXPECT_EQ(missing.err, "result: 2\n");
    EXPECT_EQ(missing.status, 1);
}

}  // namespace
