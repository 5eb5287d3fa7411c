// Which chosen archive an install copies: by extension, and by the identity of folders and files.
#include "pack_install.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(PackInstallTarget, ComparesFoldersAndFilesByIdentityNotByText) {
    TempHome home;
    const std::string packs = home.path() + "packs/";
    const std::string other = home.path() + "Packs/";  // differs from the pack folder by case only
    std::filesystem::create_directories(packs);
    std::filesystem::create_directories(other);
    for (const std::string& file : {packs + "a.zip", other + "a.zip", other + "b.ZIP"}) {
        std::ofstream(file) << "x";
    }
    std::filesystem::create_hard_link(packs + "a.zip", home.path() + "a.zip");

    EXPECT_EQ(PackInstallTarget(other + "a.zip", packs), packs + "a.zip");
    EXPECT_EQ(PackInstallTarget(other + "b.ZIP", packs), packs + "b.ZIP");
    EXPECT_EQ(PackInstallTarget(other + "a.zip.txt", packs), "");
    EXPECT_EQ(PackInstallTarget(other + "zip", packs), "");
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
    std::filesystem::resize_file(atLimit, kPackSizeLimit);
    std::filesystem::resize_file(above, kPackSizeLimit + 1);
    EXPECT_EQ(PackSizeProblem(atLimit), "");
    EXPECT_EQ(PackSizeProblem(home.path() + "missing.zip"), "");
    const std::string problem = PackSizeProblem(above);
    EXPECT_NE(problem.find(above), std::string::npos) << problem;
    EXPECT_NE(problem.find("1 GiB"), std::string::npos) << problem;
}
