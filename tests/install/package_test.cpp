// The Debian package made from the build: its files are exactly those the install puts below
// /usr, and it depends on the libraries the programs link and on what they load at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "installed_tree.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;

// The regular files of a package's data, relative to /usr, sorted.
std::vector<std::string> PackagedFiles(const std::string& listing) {
    std::vector<std::string> files;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        // dpkg-deb -c: "-rwxr-xr-x root/root 123 2026-12-15 12:00 ./usr/bin/tintwall"
        const std::size_t path = line.find(" ./usr/");
        if (!line.empty() && line[0] == '-' && path != std::string::npos) {
            files.push_back(line.substr(path + 7));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class Package : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* tool : {"cpack", "dpkg-deb", "dpkg-shlibdeps"}) {
            if (!HasProgram(tool)) {
                missing_ = tool;
                return;
            }
        }
        folder_ = new TempHome;
        const ToolRun pack = RunProgram({"cpack", "-G", "DEB", "--config",
                                         std::string(TINTWALL_BUILD_DIR) + "/CPackConfig.cmake",
                                         "-B", folder_->path() + "out"});
        ASSERT_EQ(pack.status, 0) << pack.out << pack.err;
        for (const auto& entry : fs::directory_iterator(folder_->path() + "out")) {
            if (entry.path().extension() == ".deb") {
                deb_ = entry.path().string();
            }
        }
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        if (!missing_.empty()) {
            GTEST_SKIP() << missing_ << " is not installed; no package is made";
        }
        ASSERT_FALSE(deb_.empty()) << "cpack made no .deb";
    }

    static inline std::string missing_;
    static inline TempHome* folder_ = nullptr;
    static inline std::string deb_;
};

// Each test makes the package anew (a few seconds), so the checks are grouped in two.
TEST_F(Package, HoldsExactlyTheInstalledFilesUnderItsName) {
    const std::string arch = RunProgram({"dpkg", "--print-architecture"}).out;
    EXPECT_EQ(fs::path(deb_).filename().string(),
              "tintwall_2.00_" + arch.substr(0, arch.find('\n')) + ".deb");
    const ToolRun listing = RunProgram({"dpkg-deb", "-c", deb_});
    ASSERT_EQ(listing.status, 0) << listing.err;
    EXPECT_EQ(PackagedFiles(listing.out), InstalledTree::Get().files());
}

TEST_F(Package, DependsOnLibrariesFontsAndWaylandAndCarriesStrippedPrograms) {
    const ToolRun depends = RunProgram({"dpkg-deb", "-f", deb_, "Depends"});
    ASSERT_EQ(depends.status, 0) << depends.err;
    // The first five are named by hand; the libraries come from dpkg-shlibdeps.
    for (const char* package :
         {"fonts-dejavu-core", "fonts-open-sans", "fonts-liberation", "qt6-wayland", "libqt6gui6",
          "libjpeg62-turbo", "zlib1g", "libssl3"}) {
        EXPECT_NE(depends.out.find(package), std::string::npos) << package << ": " << depends.out;
    }
    const ToolRun extract = RunProgram({"dpkg-deb", "-x", deb_, folder_->path() + "root"});
    ASSERT_EQ(extract.status, 0) << extract.err;
    for (const char* program : {"tintwall", "tintwallctl", "zipmore"}) {
        const std::string path = folder_->path() + "root/usr/bin/" + program;
        const ToolRun sections =
            RunProgram({"readelf", "-S", path}, WithEnvironment({{"LC_ALL", "C"}}));
        EXPECT_EQ(sections.status, 0) << program;
        EXPECT_EQ(sections.out.find(".debug_info"), std::string::npos) << program;
    }
}

}  // namespace
