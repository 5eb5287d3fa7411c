// tintwallctl compose from the outside: repeatable output, the trace lines, errors.
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixtures live under the expo folder of the test data.
std::string Fixture(const std::string& name) {
    return TestDataPath("expo/" + name);
}

class ComposeToolTest : public ::testing::Test {
  protected:
    // Prepends the tool and its subcommand. The offscreen Qt platform lets it run without a
    // display.
    ToolRun compose(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {TINTWALLCTL, "compose"});
        return RunTool(arguments, WithEnvironment({{"QT_QPA_PLATFORM", "offscreen"}}));
    }
    // Joins the name straight onto home_.path(), so every output lands inside the test's temporary
    // home.
    std::string out(const std::string& name) const { return home_.path() + name; }

    TempHome home_;
};

// Keeps only the trace lines from standard error. rfind(prefix, 0) == 0 is a prefix test, so lines
// merely containing the words elsewhere are dropped.
std::vector<std::string> TraceLines(const std::string& errors) {
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("palette ", 0) == 0 || line.rfind("place ", 0) == 0 ||
            line.rfind("frame ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(ComposeToolTest, SameSeedGivesTheSameBytes) {
    const auto composeSeed = [&](const char* seed, const char* name) {
        return compose({"--image", Fixture("colour.jpg"), "--screen", "320x200", "--orientation",
                        "2", "--seed", seed, "--out", out(name)});
    };
    // Seeds 9, 9 and 10: the first two must give identical files and the third a different one.
    ASSERT_EQ(composeSeed("9", "a.bmp").status, 0);
    ASSERT_EQ(composeSeed("9", "b.bmp").status, 0);
    ASSERT_EQ(composeSeed("10", "c.bmp").status, 0);
    // Without the non-empty check, two empty files would pass the equality test.
    EXPECT_FALSE(ReadWholeFile(out("a.bmp")).empty());
    EXPECT_EQ(ReadWholeFile(out("a.bmp")), ReadWholeFile(out("b.bmp")));
    EXPECT_NE(ReadWholeFile(out("a.bmp")), ReadWholeFile(out("c.bmp")));
}

TEST_F(ComposeToolTest, VerboseTraceAndPngOutput) {
    const ToolRun run =
        compose({"--image", Fixture("colour.jpg"), "--screen", "400x300", "--workarea",
                 "0,0,400,280", "--orientation", "1", "--size", "2", "--title", "Title", "--seed",
                 "3", "--verbose", "--out", out("e.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = TraceLines(run.err);
    // Exactly one palette line, two place lines (backdrop and main) and one frame line.
    ASSERT_EQ(lines.size(), 4u) << run.err;
    // Three hex colours, then C and E with one decimal. The ranges 0.3..0.7 and 0.5..0.7 are the
    // same ones the colour model test checks.
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex("palette #[0-9a-f]{6} #[0-9a-f]{6} #[0-9a-f]{6} 0\\.[3-7] 0\\.[5-7]")))
        << lines[0];
    // The backdrop reaches a thirtieth past each edge: 400 / 30 = 13.3 truncates to 13 and 300 /
    // 30 = 10. That gives -13, -10, 413, 310.
    EXPECT_EQ(lines[1], "place backdrop -13 -10 413 310");
    // Larger 4:3 raster on 400 x 300: 250 x 187.5, bottom-right 16 inside the work area; the
    // frame reaches a twelfth or a thirteenth of sqrt(250 x 188) out.
    EXPECT_EQ(lines[2], "place main 134 76 384 264");
    // The frame line repeats the main rectangle, then the band width. sqrt(250 x 188) is about
    // 216.8, and a twelfth or a thirteenth of that is 18 or 16. The last number is not checked
    // beyond being digits.
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("frame 134 76 384 264 (16|18) [0-9]+")))
        << lines[3];
    // The .png extension of --out decides the format, and the image has the screen's size.
    const QImage image(QString::fromStdString(out("e.png")));
    EXPECT_EQ(image.size(), QSize(400, 300));
}

// Two monitors of Qt's offscreen platform, one above and right of the other: one block per
// monitor, each placed on that monitor's own size, and the canvas spanning both.
TEST_F(ComposeToolTest, AllMonitorsPrintsABlockPerMonitorAndWritesTheSpanningCanvas) {
    const std::string screens = out("screens.json");
    // The offscreen platform reads this file for its screens. HDMI-2 sits right of DP-1 and
    // reaches 100 pixels above it.
    WriteWholeFile(screens, R"({"screens": [
        {"name": "DP-1", "x": 0, "y": 0, "width": 400, "height": 300, "dpr": 1},
        {"name": "HDMI-2", "x": 400, "y": -100, "width": 200, "height": 320, "dpr": 1}]})");
    const ToolRun run =
        RunTool({TINTWALLCTL, "compose", "--all-monitors", "--image", Fixture("colour.jpg"),
                 "--seed", "4", "--out", out("all.png"), "--verbose"},
                WithEnvironment({{"QT_QPA_PLATFORM", "offscreen:configfile=" + screens}}));
    ASSERT_EQ(run.status, 0) << run.err;

    // Monitor and main-placement lines alternate, so even indices hold monitor lines and odd ones
    // place lines.
    std::vector<std::string> blocks;
    std::istringstream in(run.err);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("monitor ", 0) == 0 || line.rfind("place main ", 0) == 0) {
            blocks.push_back(line);
        }
    }
    ASSERT_EQ(blocks.size(), 4u) << run.err;
    EXPECT_EQ(blocks[0], "monitor 1 DP-1 0 0 400 300");
    // Monitor lines give the index, the name and the left, top, right and bottom edges. For HDMI-2
    // that is 400 + 200 = 600 and -100 + 320 = 220.
    EXPECT_EQ(blocks[2], "monitor 2 HDMI-2 400 -100 600 220");
    // Each main copy is centred on its own monitor (both edges truncated).
    const std::regex place(R"(place main (-?\d+) (-?\d+) (-?\d+) (-?\d+))");
    const int sizes[2][2] = {{400, 300}, {200, 320}};
    for (int i = 0; i < 2; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(blocks[static_cast<std::size_t>(2 * i + 1)], m, place));
        const int left = std::stoi(m[1]), top = std::stoi(m[2]);
        const int right = std::stoi(m[3]), bottom = std::stoi(m[4]);
        // A copy centred on a monitor of width W has left + right equal to W. The margin of 2
        // covers truncation at both edges, and the coordinates are the monitor's own, not the
        // canvas's.
        EXPECT_NEAR(left + right, sizes[i][0], 2) << blocks[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_NEAR(top + bottom, sizes[i][1], 2) << blocks[static_cast<std::size_t>(2 * i + 1)];
    }
    // The canvas spans x 0..600 and y -100..300, which is 600 x 400.
    EXPECT_EQ(QImage(QString::fromStdString(out("all.png"))).size(), QSize(600, 400));
}

// --install sets the expositions as the running desktop takes them: GNOME one spanned canvas,
// stored through the real schema (GIO's keyfile backend); Plasma a file per monitor (no shell
// runs here, so the desktop itself is not changed, which the tool reports).
TEST_F(ComposeToolTest, AllMonitorsInstallFollowsTheDesktop) {
    // GNOME's settings are stored through this schema, so without it the test skips.
    if (!FileExists("/usr/share/glib-2.0/schemas/org.gnome.desktop.background.gschema.xml")) {
        GTEST_SKIP() << "gsettings-desktop-schemas is not installed";
    }
    const std::string screens = out("screens.json");
    WriteWholeFile(screens, R"({"screens": [
        {"name": "DP-1", "x": 0, "y": 0, "width": 400, "height": 300, "dpr": 1},
        {"name": "HDMI-2", "x": 400, "y": 0, "width": 200, "height": 320, "dpr": 1}]})");
    // Installed expositions are expected in this folder under the temporary data home.
    const std::string data = home_.dataHome() + "Quillmar/Tintwall/";
    // GNOME gets one spanned file: both monitors start at y 0, so 600 wide and 320 high. KDE gets
    // one file per monitor in that monitor's own size.
    const struct {
        const char* desktop;
        std::vector<std::pair<std::string, QSize>> files;
    } cases[] = {
        {"GNOME", {{"tintwall.bmp", {600, 320}}}},
        {"KDE", {{"tintwall.bmp", {400, 300}}, {"tintwall-2.bmp", {200, 320}}}},
    };
    for (const auto& c : cases) {
        const ToolRun run =
            RunTool({TINTWALLCTL, "compose", "--all-monitors", "--seed", "2", "--install"},
                    WithEnvironment({{"QT_QPA_PLATFORM", "offscreen:configfile=" + screens},
                                     {"XDG_CURRENT_DESKTOP", c.desktop},
                                     {"GSETTINGS_BACKEND", "keyfile"},
                                     {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + out("no-bus")}}));
        ASSERT_EQ(run.status, 0) << c.desktop << ": " << run.err;
        for (const auto& [name, size] : c.files) {
            EXPECT_EQ(QImage(QString::fromStdString(data + name)).size(), size)
                << c.desktop << ": " << name;
        }
    }
    // Only the GNOME case writes GSettings. Through the keyfile backend, its value ends up in this
    // file under the temporary config home.
    const std::string keyfile = ReadWholeFile(home_.configHome() + "glib-2.0/settings/keyfile");
    EXPECT_NE(keyfile.find("picture-options='spanned'"), std::string::npos) << keyfile;
}

TEST_F(ComposeToolTest, AllMonitorsFarApartAreRefusedAndNothingIsWritten) {
    const std::string screens = out("screens.json");
    WriteWholeFile(screens, R"({"screens": [
        {"name": "DP-1", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1},
        {"name": "HDMI-2", "x": 1000000, "y": 1000000, "width": 1920, "height": 1080, "dpr": 1}]})");
    WriteWholeFile(out("all.bmp"), "old");
    const ToolRun run =
        RunTool({TINTWALLCTL, "compose", "--all-monitors", "--image", Fixture("colour.jpg"),
                 "--out", out("all.bmp")},
                WithEnvironment({{"QT_QPA_PLATFORM", "offscreen:configfile=" + screens}}));
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("1001920 x 1001080 pixels"), std::string::npos) << run.err;
    // The old content survives, so the refusal comes before anything is written.
    EXPECT_EQ(ReadWholeFile(out("all.bmp")), "old");
}

TEST_F(ComposeToolTest, AllMonitorsRefusesAScreenOfItsOwn) {
    const ToolRun run = compose({"--all-monitors", "--screen", "320x200", "--out", out("x.bmp")});
    // Status 2 marks a usage error, here --all-monitors combined with a screen of its own. Status
    // 1 marks a failure while running.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--all-monitors"), std::string::npos) << run.err;
}

TEST_F(ComposeToolTest, UnreadablePictureIsAClearError) {
    // cut.jpg cannot be fully decoded. The error must name both the picture and the JPEG library's
    // error, and no output file may appear.
    const ToolRun run = compose({"--image", Fixture("cut.jpg"), "--out", out("x.bmp")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot read picture"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("JPEG error #"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(out("x.bmp")));
    EXPECT_EQ(compose({"--image", Fixture("colour.jpg")}).status, 2) << "no output chosen";
    // A screen of zero width is refused as a usage error.
    EXPECT_EQ(compose({"--screen", "0x5", "--out", out("y.bmp")}).status, 2);
}

// Outputs are replaced atomically like the exposition: through a symbolic link (which stays),
// never over something that is not a file, and "-" is standard output. Writing a file changes
// nothing in the configuration folder.
TEST_F(ComposeToolTest, OutputsAreReplacedSafelyAndCanGoToStandardOutput) {
    // A fixed seed and screen make every output byte-identical to the first, so the link target
    // can be compared with it.
    const auto composeTo = [&](const std::string& target) {
        return compose({"--image", Fixture("colour.jpg"), "--screen", "64x48", "--seed", "9",
                        "--out", target});
    };
    ASSERT_EQ(composeTo(out("a.png")).status, 0);
    const std::string expected = ReadWholeFile(out("a.png"));

    WriteWholeFile(out("real.png"), "old");
    // The link target is relative to the link's folder. Writing through the link must replace
    // real.png's content while link.png remains a symbolic link.
    ASSERT_EQ(::symlink("real.png", out("link.png").c_str()), 0);
    EXPECT_EQ(composeTo(out("link.png")).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(out("link.png")));
    EXPECT_EQ(ReadWholeFile(out("real.png")), expected);

    ASSERT_EQ(::mkfifo(out("fifo.png").c_str(), 0600), 0);
    const ToolRun refused = composeTo(out("fifo.png"));
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("not a regular file"), std::string::npos) << refused.err;
    // The refused FIFO stays in place and is not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(out("fifo.png")));

    const ToolRun toStandardOutput = composeTo("-");
    EXPECT_EQ(toStandardOutput.status, 0);
    // "-" has no extension, and the output starts with the BMP magic "BM".
    EXPECT_EQ(toStandardOutput.out.substr(0, 2), "BM");
    // The config folder must not even exist after these runs.
    EXPECT_FALSE(std::filesystem::exists(home_.configHome()));
}

TEST_F(ComposeToolTest, FileSizeLimitIsAReportedErrorAndKeepsTheOldFile) {
    WriteWholeFile(out("limited.bmp"), "old");
    // With a 4096-byte limit the write must fail: a 320 x 200 BMP is far larger.
    ToolOptions options = WithFileSizeLimit(4096);
    options.environment = {{"QT_QPA_PLATFORM", "offscreen"}};
    const ToolRun run = RunTool({TINTWALLCTL, "compose", "--image", Fixture("colour.jpg"),
                                 "--screen", "320x200", "--out", out("limited.bmp")},
                                options);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("limited.bmp"), std::string::npos) << run.err;
    // The error names the file, and the failed write leaves the old content in place.
    EXPECT_EQ(ReadWholeFile(out("limited.bmp")), "old");
}

}  // namespace
