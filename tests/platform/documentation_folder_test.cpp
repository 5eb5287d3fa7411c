// Finding the program's own pages beside an installed program and in the build tree.
#include "platform/system/documentation_folder.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DocumentationFolder, IsFoundBelowThePrefixOrTheBuildFolder) {
    TempHome home;
    const std::string root = home.path();
    // The bare prefix gets the site folder but no help page, so that folder must not count as
    // found.
    for (const char* prefix : {"usr/", "build/", "bare/"}) {
        std::filesystem::create_directories(root + prefix + "share/tintwall/site");
    }
    WriteWholeFile(root + "usr/share/tintwall/site/help.html", "<p>");
    WriteWholeFile(root + "build/share/tintwall/site/help.html", "<p>");
    struct Case {
        const char* name;
        std::string executable;
        std::string expected;
    };
    // The expected results search from the executable's folder up through its parent and
    // grandparent for share/tintwall/site/ holding help.html; usr/a/b/c is three levels below usr,
    // so nothing is found, and an empty executable path yields an empty string.
    const Case cases[] = {
        {"installed", root + "usr/bin/tintwall", root + "usr/share/tintwall/site/"},
        {"build tree", root + "build/app/tintwall", root + "build/share/tintwall/site/"},
        {"two levels down", root + "build/tools/tintwallctl/tintwallctl",
         root + "build/share/tintwall/site/"},
        {"beside the program", root + "usr/tintwall", root + "usr/share/tintwall/site/"},
        {"three levels down", root + "usr/a/b/c/tintwall", ""},
        {"pages without the help page", root + "bare/bin/tintwall", ""},
        {"unknown executable", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::DocumentationFolderBeside(c.executable), c.expected) << c.name;
    }
}

}  // namespace
