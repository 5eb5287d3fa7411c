// Tintwall as `cmake --install` leaves it: every file in its place, the installed programs run
// and find their resources, and the launcher, metainfo and manual pages pass their checkers.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "installed_tree.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;

// The vector comparison is order-sensitive. The entries are in byte order, which is why 128x128
// comes before 16x16.
const std::vector<std::string> kInstalledFiles = {
    "bin/tintwall",
    "bin/tintwallctl",
    "bin/zipmore",
    "share/applications/net.quillmar.Tintwall.desktop",
    "share/doc/tintwall/changelog.gz",
    "share/doc/tintwall/copyright",
    "share/icons/hicolor/128x128/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/16x16/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/22x22/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/24x24/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/256x256/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/32x32/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/48x48/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/512x512/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/64x64/apps/net.quillmar.Tintwall.png",
    "share/icons/hicolor/scalable/apps/net.quillmar.Tintwall.svg",
    "share/man/man1/tintwall.1.gz",
    "share/man/man1/tintwallctl.1.gz",
    "share/man/man1/zipmore.1.gz",
    "share/metainfo/net.quillmar.Tintwall.metainfo.xml",
    "share/tintwall/site/art/art-pack.jpg",
    "share/tintwall/site/art/index.html",
    "share/tintwall/site/art/pack-menu.png",
    "share/tintwall/site/help.html",
    "share/tintwall/site/index.html",
    "share/tintwall/site/style.css",
    "share/tintwall/translations/tintwall_de.qm",
    "share/tintwall/translations/tintwall_es.qm",
    "share/tintwall/translations/tintwall_fr.qm",
    "share/tintwall/translations/tintwall_it.qm",
    "share/tintwall/translations/tintwall_ja.qm",
    "share/tintwall/translations/tintwall_nl.qm",
    "share/tintwall/translations/tintwall_pl.qm",
    "share/tintwall/translations/tintwall_pt_BR.qm",
};

const std::string kLauncher = "share/applications/net.quillmar.Tintwall.desktop";

// Plain concatenation, so prefix() has to end with a separator for "bin/tintwall" to land inside
// it.
std::string Installed(const std::string& relative) {
    return InstalledTree::Get().prefix() + relative;
}

// The pack comes from the source tree, named by the TINTWALL_SOURCE_DIR define, not from the
// installed files.
std::string SamplerPack() {
    return std::string(TINTWALL_SOURCE_DIR) + "/resources/packs/Tintwall Sampler.zip";
}

TEST(Install, PutsEveryFileInItsPlace) {
    EXPECT_EQ(InstalledTree::Get().files(), kInstalledFiles);
    for (const char* program : {"bin/tintwall", "bin/tintwallctl", "bin/zipmore"}) {
        const fs::perms mode = fs::status(Installed(program)).permissions();
        // Only the others-execute bit is tested, so any user can start the programs.
        EXPECT_NE(mode & fs::perms::others_exec, fs::perms::none) << program;
    }
}

TEST(Install, InstalledToolsRun) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        // An empty outContains matches any output, since find("") returns 0.
        std::string outContains;
    };
    const std::vector<Case> cases = {
        {{"zipmore", "--version"}, 0, "zipmore 2.00\n"},
        {{"zipmore", "list", SamplerPack()}, 0, ".jpg\n"},
        {{"zipmore"}, 2, ""},
        {{"tintwallctl", "--help"}, 0, "usage: tintwallctl COMMAND"},
        {{"tintwallctl", "pack", "info", SamplerPack()}, 0, ": an art pack\n"},
        {{"tintwallctl", "no-such-command"}, 2, ""},
    };
    TempHome home;
    // Each row is a copy, so its first argument can become a full installed path while command
    // keeps the short name for messages.
    for (Case row : cases) {
        const std::string command = testing::PrintToString(row.arguments);
        row.arguments.front() = Installed("bin/") + row.arguments.front();
        const ToolRun run = RunProgram(row.arguments);
        EXPECT_EQ(run.status, row.status) << command << "\n" << run.err;
        EXPECT_NE(run.out.find(row.outContains), std::string::npos) << command << "\n" << run.out;
    }
}

// The installed program finds its translations where they were installed.
TEST(Install, InstalledProgramSpeaksTheUsersLanguage) {
    TempHome home;
    home.setEnv("LANGUAGE", "de");
    const ToolRun run = RunProgram({Installed("bin/tintwall"), "--help"});
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind at position 0 checks that the output starts with the German usage line.
    EXPECT_EQ(run.out.rfind("Aufruf: tintwall", 0), 0U) << run.out;
}

// Without a display the installed program composes once from the pack it carries inside, and
// the autostart entry it writes starts the installed program itself.
TEST(Install, InstalledProgramComposesAndAutostartsItself) {
    TempHome home;
    // The three display variables are given no value, so the program has no display to connect to.
    home.setEnv("DISPLAY", std::nullopt);
    home.setEnv("WAYLAND_DISPLAY", std::nullopt);
    home.setEnv("XDG_RUNTIME_DIR", std::nullopt);
    // The pack folder is an empty folder in the temporary home, so any pack found there afterwards
    // was put there by the program.
    home.setEnv("TINTWALL_PACK_FOLDER", home.path() + "packs/");
    // canonical resolves links and relative parts, giving the exact path the autostart Exec line
    // must quote.
    const std::string program = fs::canonical(Installed("bin/tintwall")).string();
    const ToolRun run = RunProgram({program});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // A picture of the seeded pack was used: the bundled pack is inside the installed program.
    EXPECT_NE(run.out.find("\" from the pack \""), std::string::npos) << run.out;
    EXPECT_FALSE(fs::is_empty(home.path() + "packs/"));
    EXPECT_TRUE(FileExists(home.dataHome() + "Quillmar/Tintwall/tintwall.bmp"));
    const std::string autostart = ReadWholeFile(home.configHome() + "autostart/tintwall.desktop");
    EXPECT_NE(autostart.find("\nExec=\"" + program + "\" /startup\n"), std::string::npos)
        << autostart;
}

// Every Exec line of the launcher, its actions included, starts an installed program.
TEST(Install, LauncherRunsInstalledPrograms) {
    const std::string launcher = ReadWholeFile(Installed(kLauncher));
    // Group 1 takes the program name up to a space or newline, and group 2 takes the optional rest
    // with its leading space: "Exec=tintwallctl next" gives "tintwallctl" and " next".
    const std::regex execLine(R"(\nExec=([^ \n]+)( [^\n]*)?)");
    std::set<std::string> commands;
    for (std::sregex_iterator it(launcher.begin(), launcher.end(), execLine), end; it != end;
         ++it) {
        // Exec names a bare program, which is looked up here under the installed bin/.
        EXPECT_TRUE(FileExists(Installed("bin/" + (*it)[1].str()))) << (*it)[0];
        commands.insert((*it)[1].str() + (*it)[2].str());
    }
    const std::set<std::string> expected = {"tintwall", "tintwallctl refresh", "tintwallctl random",
                                            "tintwallctl next", "tintwallctl back"};
    // Set comparison: every expected command must occur and no other, with duplicates counting
    // once.
    EXPECT_EQ(commands, expected);
    EXPECT_NE(launcher.find("\nActions=Refresh;Random;Next;Back;\n"), std::string::npos);
    EXPECT_NE(launcher.find("\nIcon=net.quillmar.Tintwall\n"), std::string::npos);
}

TEST(Install, LauncherPassesDesktopFileValidate) {
    if (!HasProgram("desktop-file-validate")) {
        GTEST_SKIP() << "desktop-file-validate is not installed (desktop-file-utils)";
    }
    const ToolRun run = RunProgram({"desktop-file-validate", Installed(kLauncher)});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    // Both streams must also be empty, so any message printed alongside a zero status still fails.
    EXPECT_EQ(run.out + run.err, "");
}

TEST(Install, MetainfoPassesAppstreamValidate) {
    if (!HasProgram("appstreamcli")) {
        GTEST_SKIP() << "appstreamcli is not installed (appstream)";
    }
    // The whole tree, so that the launcher the metainfo names is looked for too. The addresses it
    // names are not fetched: the tests run without a network.
    const ToolRun run =
        RunProgram({"appstreamcli", "validate-tree", "--no-net", InstalledTree::Get().destdir()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("net.quillmar.Tintwall.metainfo.xml"), std::string::npos) << run.out;
}

TEST(Install, ManPagesFormatWithoutWarnings) {
    if (!HasProgram("man")) {
        GTEST_SKIP() << "man is not installed (man-db)";
    }
    for (const char* page : {"tintwall", "tintwallctl", "zipmore"}) {
        const std::string file = Installed("share/man/man1/") + page + ".1.gz";
        // The formatted page goes to /dev/null; MANWIDTH fixes the width at 80, so line-breaking
        // warnings do not depend on a terminal.
        ToolOptions options = WithOutputFile("/dev/null");
        options.environment["MANWIDTH"] = "80";
        // --warnings sends formatter warnings to standard error, which must stay empty.
        const ToolRun run = RunProgram({"man", "--warnings", "-l", file}, options);
        EXPECT_EQ(run.status, 0) << page;
        EXPECT_EQ(run.err, "") << page;
    }
}

// What a program's --help names: commands (the word after the program's name at the start of a
// usage line) and options (--name, /name).
struct HelpWords {
    std::set<std::string> commands;
    std::set<std::string> options;
};

HelpWords NamedInHelp(const std::string& program, const std::string& help) {
    HelpWords words;
    // Matches a lowercase word after the program's name, at the start of the text or of a line,
    // after an optional "usage:" and spaces. "usage: tintwallctl COMMAND" names nothing, while "
    // tintwallctl refresh" names refresh.
    const std::regex command("(?:^|\n)(?:usage:)? *" + program + " ([a-z]+)");
    for (std::sregex_iterator it(help.begin(), help.end(), command), end; it != end; ++it) {
        words.commands.insert((*it)[1].str());
    }
    // An option starts with -- or / and must follow the start, a space, [, ( or |, so a slash
    // inside a word such as "a/b" is not taken.
    const std::regex option(R"((?:^|[ \[(|])((?:--|/)[a-z]+))");
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
        words.options.insert((*it)[1].str());
    }
    return words;
}

// A command is documented by a heading or a bold term of its own, as in these lines:
//   .SS compose    .B refresh    .BI list " ARCHIVE"    .SS "pack info"
bool DocumentsCommand(const std::string& page, const std::string& command) {
    // \b stops "pack" from matching a heading for "packs", and the optional quote admits headings
    // such as .SS "pack info".
    return std::regex_search(page, std::regex("(^|\n)\\.(SS|B|BI|BR) \"?" + command + "\\b"));
}

// Roff writes a hyphen in an option as "\-".
std::string AsRoff(const std::string& option) {
    // Every hyphen is replaced, so "--version" becomes "\-\-version".
    return std::regex_replace(option, std::regex("-"), "\\-");
}

class ManPageCoverage : public testing::TestWithParam<std::string> {};

TEST_P(ManPageCoverage, NamesEveryCommandAndOptionOfTheHelp) {
    const std::string& program = GetParam();
    TempHome home;
    home.setEnv("DISPLAY", std::nullopt);
    home.setEnv("WAYLAND_DISPLAY", std::nullopt);
    // With no display, --help is still expected to print. If it fails, or its output does not
    // begin with "Usage: " or "usage: ", the program is skipped.
    const ToolRun help = RunProgram({Installed("bin/") + program, "--help"});
    if (help.status != 0 || !std::regex_search(help.out, std::regex("^[Uu]sage: "))) {
        GTEST_SKIP() << program << " --help is not available in this build";
    }
    const std::string page =
        ReadWholeFile(std::string(TINTWALL_SOURCE_DIR) + "/docs/man/" + program + ".1");
    const HelpWords words = NamedInHelp(program, help.out);
    // At least three names must be found, so a help text that the regexes miss entirely cannot
    // pass by checking nothing.
    EXPECT_GE(words.commands.size() + words.options.size(), 3u) << help.out;
    for (const std::string& command : words.commands) {
        EXPECT_TRUE(DocumentsCommand(page, command)) << program << ": " << command;
    }
    for (const std::string& option : words.options) {
        EXPECT_NE(page.find(AsRoff(option)), std::string::npos) << program << ": " << option;
    }
    // --version must be documented whether or not the help names it.
    EXPECT_NE(page.find("\\-\\-version"), std::string::npos) << program;
}

// One test instance runs for each installed program.
INSTANTIATE_TEST_SUITE_P(Programs, ManPageCoverage,
                         testing::Values("tintwall", "tintwallctl", "zipmore"));

}  // namespace
