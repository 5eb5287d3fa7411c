// Which chosen archive an install copies: by extension, and by the identity of folders and files.
#include "pack_install.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

TEST(PackInstallTarget, ComparesFoldersAndFilesByIdentityNotByText) {
    TempHome home;
    const std::string packs = home.path() + "packs/";
    // On a case-sensitive file system these are two folders, which a comparison of the text that
    // ignores case would take as one.
    const std::string other = home.path() + "Packs/";  // differs from the pack folder by case only
    std::filesystem::create_directories(packs);
    std::filesystem::create_directories(other);
    for (const std::string& file : {packs + "a.zip", other + "a.zip", other + "b.ZIP"}) {
        std::ofstream(file) << "x";
    }
    // A second name for the file that already sits in the pack folder.
    std::filesystem::create_hard_link(packs + "a.zip", home.path() + "a.zip");

    // The target is the pack folder plus the chosen file's name.
    EXPECT_EQ(PackInstallTarget(other + "a.zip", packs), packs + "a.zip");
    // The extension matches regardless of case, and the name keeps its case.
    EXPECT_EQ(PackInstallTarget(other + "b.ZIP", packs), packs + "b.ZIP");
    // A name that ends in .txt, or that is just zip with no extension, is not an archive.
    EXPECT_EQ(PackInstallTarget(other + "a.zip.txt", packs), "");
    EXPECT_EQ(PackInstallTarget(other + "zip", packs), "");
    // These three reach the very file the copy would overwrite, each by a different path, and so
    // they give no target.
    EXPECT_EQ(PackInstallTarget(packs + "a.zip", packs), "") << "the pack folder itself";
    EXPECT_EQ(PackInstallTarget(other + "../packs/a.zip", packs), "") << "through ..";
    EXPECT_EQ(PackInstallTarget(home.path() + "a.zip", packs), "") << "a hard link to the target";
}

TEST(PackSizeProblem, RefusesOnlyWhatIsLargerThanTheLimit) {
    TempHome home;
    const std::string atLimit = home.path() + "at-limit.zip";
    const std::string above = home.path() + "above.zip";
    // Sparse files: the size counts, not the blocks written.
    std::ofstream(atLimit).close();
    std::ofstream(above).close();
    // A file of exactly kPackSizeLimit bytes passes, and one byte more is refused.
    std::filesystem::resize_file(atLimit, kPackSizeLimit);
    std::filesystem::resize_file(above, kPackSizeLimit + 1);
    EXPECT_EQ(PackSizeProblem(atLimit), "");
    // A missing file reports no size problem.
    EXPECT_EQ(PackSizeProblem(home.path() + "missing.zip"), "");
    const std::string problem = PackSizeProblem(above);
    EXPECT_NE(problem.find(above), std::string::npos) << problem;
    // The message names the file and states the limit as 1 GiB.
    EXPECT_NE(problem.find("1 GiB"), std::string::npos) << problem;
}

namespace {

TEST(NotAPackText, NamesTheFileAndTheReason) {
    const TempHome home;  // a pack's record reads and stores its current picture in the settings
    // Points the settings at the temporary home made just above, so reading the packs writes
    // nothing outside it.
    platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath());
    const std::pair<const char*, const char*> cases[] = {
        {"packs/not-a-zip.zip", "it is not a zip archive."},
        {"packs/no-comment.zip", "it is not a zip archive with a [Pack] description"},
        {"packs/no-pictures.zip", "it holds no pictures"},
        {"packs/no-name.zip", "its [Pack] description has no Name."},
    };
    for (const auto& [file, reason] : cases) {
        const std::string path = TestDataPath(file);
        PackReading reading;
        // Each archive here fails to load, which leaves the pack's Name empty and puts the reason
        // into reading.
        ASSERT_TRUE(TPack(path, &reading).Name.empty()) << file;
        const std::string text = NotAPackText(path, reading);
        // rfind at position 0 checks that the text starts with the quoted path.
        EXPECT_EQ(text.rfind("'" + path + "' is not a valid art pack: ", 0), 0U) << text;
        EXPECT_NE(text.find(reason), std::string::npos) << text;
    }
}

}  // namespace
