// Commands that only draw into files never open a display, whatever the environment names.
#include "tintwallctl_run.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    const char* name;
    EnvironmentChanges environment;
};

// No platform is forced, as in a user's terminal.
const DisplayCase kDisplayCases[] = {
    {"stale DISPLAY",
     {{"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}}},
    {"empty DISPLAY",
     {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}}},
    {"Wayland without XWayland",
     {{"DISPLAY", std::nullopt},
      {"WAYLAND_DISPLAY", "wayland-97"},
      {"XDG_SESSION_TYPE", "wayland"},
      {"QT_QPA_PLATFORM", std::nullopt}}},
};

TEST(NoDisplay, DrawingCommandsRunWithoutOne) {
    QTemporaryDir folder;
    const QString picture = TestData("expo/colour.jpg");
    for (const DisplayCase& row : kDisplayCases) {
        const QString rendered = folder.filePath("render.png");
        const ToolRun render = RunTintwallctl(
            {"render", picture, "--size", "40x30", "--out", rendered}, row.environment);
        EXPECT_EQ(render.status, 0) << row.name << ": " << render.err;
        EXPECT_EQ(QImage(rendered).size(), QSize(40, 30)) << row.name;

        const QString composed = folder.filePath("compose.bmp");
        const ToolRun compose =
            RunTintwallctl({"compose", "--image", picture, "--screen", "64x48", "--out", composed},
                           row.environment);
        EXPECT_EQ(compose.status, 0) << row.name << ": " << compose.err;
        EXPECT_EQ(QImage(composed).size(), QSize(64, 48)) << row.name;
    }
}

}  // namespace

// Without a display that can be opened and without --screen, compose takes the size the desktop
// last got.
TEST(NoDisplay, ComposeTakesTheLastExpositionsSize) {
    QTemporaryDir data;
    const QString folder = data.filePath("Quillmar/Tintwall");
    ASSERT_TRUE(QDir().mkpath(folder));
    // A display that names no server counts as none.
    const EnvironmentChanges environment = {{"DISPLAY", ":97"},
                                            {"WAYLAND_DISPLAY", std::nullopt},
                                            {"QT_QPA_PLATFORM", std::nullopt},
                                            {"XDG_DATA_HOME", data.path().toStdString()}};
    const QString picture = TestData("expo/colour.jpg");
    const QString out = data.filePath("out.bmp");

    ToolRun run = RunTintwallctl({"compose", "--image", picture, "--out", out}, environment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QImage(out).size(), QSize(1920, 1080));
    EXPECT_TRUE(Contains(run.err, "1920 x 1080")) << run.err;

    ASSERT_TRUE(QImage(300, 200, QImage::Format_RGB32).save(folder + "/tintwall.bmp", "BMP"));
    run = RunTintwallctl({"compose", "--image", picture, "--out", out}, environment);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(QImage(out).size(), QSize(300, 200));
    EXPECT_TRUE(Contains(run.err, "300 x 200, the size of")) << run.err;

    // The line and the platform's reason in it speak the user's language.
    EnvironmentChanges german = environment;
    german["LANGUAGE"] = "de";
    run = RunTintwallctl({"compose", "--image", picture, "--out", out}, german);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Contains(run.err, "keine Anzeige; gestaltet für 300 x 200, die Größe von"))
        << run.err;
}
