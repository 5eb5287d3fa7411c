// `tintwallctl pack`: what scripts read from it, and that it leaves the user's settings alone.
#include "pack_fixture.h"
#include "tool_run.h"

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using PackCommandTest = PackFixture;

// Puts the tool path TINTWALLCTL in front of the arguments and runs it through RunTool.
ToolRun Tintwallctl(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), TINTWALLCTL);
    return RunTool(arguments);
}

TEST_F(PackCommandTest, InfoExplainsEachArchiveInTabSeparatedLines) {
    const std::string good = Install("good.zip", "good.zip");
    const std::string jpeg = Install("jpeg-only.zip", "jpeg-only.zip");
    const ToolRun run = Tintwallctl({"pack", "info", "--tsv", good, jpeg});
    // Status 1 because the second archive is rejected. Its block still prints every field, empty
    // or 0, after "rejected" and the reason "no-picture".
    EXPECT_EQ(run.status, 1);
    // A "picture" line holds the number, year, title, author, entry name and caption. The caption
    // leaves out a year of 0: "Bare (B. Sketcher)". Numbers 2, 3, 4, 5 and 7 come from the entry
    // names, so gaps are kept.
    EXPECT_EQ(run.out,
              "file\t" + good +
                  "\nstatus\tpack\nname\tGood Pack\nauthor\tB. Sketcher\nicon\t3\n"
                  "label\tTest label\npreviewpicture\t7\n"
                  "picture\t2\t1890\tGrey Morning\tB. Sketcher\t02 - 1890 - Grey Morning.jpg\t"
                  "Grey Morning (1890, B. Sketcher)\n"
                  "picture\t3\t0\tEnhanced Inside\tB. Sketcher\t03 - Enhanced Inside.wmf\t"
                  "Enhanced Inside (B. Sketcher)\n"
                  "picture\t4\t0\tPlaceable Inside\tB. Sketcher\t04 - Placeable Inside.emf\t"
                  "Placeable Inside (B. Sketcher)\n"
                  "picture\t5\t0\tBare\tB. Sketcher\t05 - Bare.wmf\tBare (B. Sketcher)\n"
                  "picture\t7\t1889\tOlive Trees\tA. Painter\t"
                  "art/07 - 1889 - Olive Trees - A. Painter.JPG\tOlive Trees (1889, A. Painter)\n"
                  "file\t" +
                  jpeg +
                  "\nstatus\trejected\tno-picture\nname\t\nauthor\t\nicon\t0\nlabel\t\n"
                  "previewpicture\t0\n");
}

TEST_F(PackCommandTest, TextOutputEscapesControlCharacters) {
    const std::string pack = Install("control-names.zip", "control-names.zip");
    const ToolRun info = Tintwallctl({"pack", "info", pack});
    const ToolRun list = Tintwallctl({"pack", "list", packFolder});
    for (const ToolRun* run : {&info, &list}) {
        EXPECT_EQ(run->status, 0);
        // No raw ESC byte may reach the output. It has to appear as the four characters "\x1b", in
        // pack names and entry names alike.
        EXPECT_EQ(run->out.find('\x1b'), std::string::npos) << run->out;
        EXPECT_NE(run->out.find("Evil\\x1b]0;owned\\x07Pack"), std::string::npos) << run->out;
    }
    EXPECT_NE(info.out.find("entry 01 - Esc\\x1b[31mRed.jpg"), std::string::npos) << info.out;
}

TEST_F(PackCommandTest, ListShowsTheStoredCurrentPictureAndWritesNothing) {
    Install("good.zip", "good.zip");
    Install("no-pictures.zip", "rejected.zip");
    WriteStoredPictureNo(packFolder + "good.zip", 4);
    const std::string settingsFile = home.configHome() + "Quillmar/Tintwall.reg";
    const std::string before = ReadWholeFile(settingsFile);
    ASSERT_FALSE(before.empty());

    // The "pack" fields are the icon 3, the name, 5 pictures, the stored value 4 and a caption.
    // Stored 4 is the fifth picture, number 7, so its caption is shown.
    const ToolRun run = Tintwallctl({"pack", "list", "--tsv", packFolder});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "pack\t3\tGood Pack\t5\t4\tOlive Trees (1889, A. Painter)\tgood.zip\n"
              "skipped\trejected.zip\tno-picture\n");
    // Both releases (of the pack and of the rejected archive) were dropped by a store that
    // only reads.
    EXPECT_EQ(ReadWholeFile(settingsFile), before);
}

TEST_F(PackCommandTest, ReadingCommandsCreateNothingInTheConfigurationFolder) {
    const std::string good = Install("good.zip", "good.zip");
    // TMPDIR points at a fresh empty folder, so any temporary copy of the settings made while
    // reading would show up there.
    home.setEnv("TMPDIR", home.path() + "tmp");
    ASSERT_EQ(::mkdir((home.path() + "tmp").c_str(), 0700), 0);
    EXPECT_EQ(Tintwallctl({"pack", "info", good}).status, 0);
    EXPECT_EQ(Tintwallctl({"pack", "list", packFolder}).status, 0);
    // The configuration folder must not exist afterwards, which means reading creates no lock file
    // or other file there.
    EXPECT_FALSE(FileExists(home.configHome())) << "not even the lock file's folder";
    EXPECT_TRUE(std::filesystem::is_empty(home.path() + "tmp")) << "no throwaway settings copy";
}

}  // namespace
