// GNOME, Cinnamon and MATE backends against the real installed schemas, stored through GIO's
// keyfile backend in a private config folder.
#include <gio/gio.h>

#include "child_process.h"
#include "platform/desktop/backends.h"
#include "platform/desktop/gio_library.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using platform::desktop::GSettingsDesktop;

namespace {

struct FreeText {
    void operator()(gchar* text) const { g_free(text); }
};
using TextPtr = std::unique_ptr<gchar, FreeText>;

struct Case {
    const char* name;
    GSettingsDesktop desktop;
    const char* schema;
    const char* pictureKey;
    bool isUri;
};

const Case kCases[] = {
    {"Gnome", GSettingsDesktop::Gnome, "org.gnome.desktop.background", "picture-uri", true},
    {"Cinnamon", GSettingsDesktop::Cinnamon, "org.cinnamon.desktop.background", "picture-uri",
     true},
    {"Mate", GSettingsDesktop::Mate, "org.mate.background", "picture-filename", false},
};

// GIO picks its settings backend and config folder once per process, so the whole suite
// shares one private folder, set before GIO is first used.
class GSettingsBackendTest : public ::testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() {
        home_ = new TempHome();
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
    }
    static void TearDownTestSuite() {
        delete home_;
        home_ = nullptr;
    }

    void SetUp() override {
        if (!HasSchema(GetParam().schema)) {
            GTEST_SKIP() << GetParam().schema
                         << " is not installed (see tools/deps/test-desktop.txt)";
        }
        picture_ = home_->path() + GetParam().name + " exposition #1 'a';b.bmp";
        WriteWholeFile(picture_, "BM");
    }

    static bool HasSchema(const char* schema) {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        GSettingsSchema* found =
            source ? g_settings_schema_source_lookup(source, schema, TRUE) : nullptr;
        if (found != nullptr) {
            g_settings_schema_unref(found);
        }
        return found != nullptr;
    }

    static std::string Read(const char* schema, const char* key) {
        GSettings* settings = g_settings_new(schema);
        const TextPtr value(g_settings_get_string(settings, key));
        g_object_unref(settings);
        return value.get();
    }

    // The local file a stored picture value names.
    static std::string FileOf(const std::string& value, bool isUri) {
        if (!isUri) {
            return value;
        }
        const TextPtr path(g_filename_from_uri(value.c_str(), nullptr, nullptr));
        return path ? std::string(path.get()) : std::string();
    }

    static std::string KeyfileText() {
        return ReadWholeFile(home_->configHome() + "glib-2.0/settings/keyfile");
    }

    static TempHome* home_;
    std::string picture_;
};

TempHome* GSettingsBackendTest::home_ = nullptr;

TEST_P(GSettingsBackendTest, StoresThePictureUnscaledAndSyncsItToDisk) {
    const Case& c = GetParam();
    const auto outcome = platform::desktop::SetGSettingsWallpaper(c.desktop, picture_);
    ASSERT_TRUE(outcome.applied) << outcome.reason;

    const std::string stored = Read(c.schema, c.pictureKey);
    EXPECT_TRUE(std::filesystem::equivalent(FileOf(stored, c.isUri), picture_)) << stored;
    EXPECT_EQ(c.isUri, stored.rfind("file:///", 0) == 0) << stored;
    EXPECT_EQ("centered", Read(c.schema, "picture-options"));
    if (c.desktop == GSettingsDesktop::Gnome) {
        EXPECT_EQ(stored, Read(c.schema, "picture-uri-dark"));
    }
    // Synced: the keyfile on disk already holds the value.
    EXPECT_NE(std::string::npos, KeyfileText().find(c.pictureKey + std::string("=")));
    EXPECT_NE(std::string::npos, KeyfileText().find("'centered'"));
}

TEST_P(GSettingsBackendTest, TheSamePathTwiceChangesTheKeyEachTime) {
    const Case& c = GetParam();
    std::vector<std::string> stored;
    for (int refresh = 0; refresh < 3; ++refresh) {
        ASSERT_TRUE(platform::desktop::SetGSettingsWallpaper(c.desktop, picture_).applied);
        stored.push_back(Read(c.schema, c.pictureKey));
        EXPECT_TRUE(std::filesystem::equivalent(FileOf(stored.back(), c.isUri), picture_))
            << stored.back();
    }
    EXPECT_NE(stored[0], stored[1]);
    EXPECT_NE(stored[1], stored[2]);
}

// A canvas spanning every monitor is shown spanned, each part on its own monitor; a picture that is
// not an exposition is zoomed to fill each monitor.
TEST_P(GSettingsBackendTest, EachPlacementIsStoredWithItsOption) {
    using platform::desktop::Placement;
    const std::pair<Placement, const char*> placements[] = {{Placement::Spanned, "spanned"},
                                                            {Placement::Zoomed, "zoom"}};
    const Case& c = GetParam();
    for (const auto& [placement, option] : placements) {
        const auto outcome =
            platform::desktop::SetGSettingsWallpaper(c.desktop, picture_, nullptr, placement);
        ASSERT_TRUE(outcome.applied) << outcome.reason;
        EXPECT_TRUE(
            std::filesystem::equivalent(FileOf(Read(c.schema, c.pictureKey), c.isUri), picture_));
        EXPECT_EQ(option, Read(c.schema, "picture-options"));
        EXPECT_NE(std::string::npos, KeyfileText().find(std::string("'") + option + "'"));
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, GSettingsBackendTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// GIO is opened by name when a GSettings desktop is first told of a wallpaper: a library that is
// not there, or one without every function, counts as missing, and the installed one has them all.
TEST(GioLibrary, OpensWithEveryFunctionOrNotAtAll) {
    EXPECT_NE(platform::desktop::Gio(), nullptr);
    EXPECT_EQ(platform::desktop::OpenGioLibrary("libgio-2.0.so.0.not-installed"), nullptr);
    EXPECT_EQ(platform::desktop::OpenGioLibrary("libz.so.1"), nullptr);
}

class GnomeSessionTest : public GSettingsBackendTest {};

// Through the setters the program and tintwallctl call, as the running GNOME session chooses them:
// the spanned canvas, any other picture zoomed, and no lock screen picture, which GNOME's lock
// screen does not read (it shows the background).
TEST_P(GnomeSessionTest, TakesTheCanvasSpannedAPictureZoomedAndLeavesTheLockScreen) {
    const Case& c = GetParam();
    home_->setEnv("XDG_CURRENT_DESKTOP", "GNOME");
    EXPECT_EQ(platform::MonitorPictures::SpannedOrEach, platform::DesktopMonitorPictures());
    EXPECT_FALSE(platform::DesktopHasLockScreenSetting());
    const platform::WallpaperResult wallpaper = platform::SetSpannedWallpaper(picture_);
    ASSERT_TRUE(wallpaper.applied) << wallpaper.reason;
    EXPECT_EQ("spanned", Read(c.schema, "picture-options"));
    const platform::WallpaperResult zoomed = platform::SetZoomedWallpaper(picture_);
    ASSERT_TRUE(zoomed.applied) << zoomed.reason;
    EXPECT_EQ("zoom", Read(c.schema, "picture-options"));

    const platform::WallpaperResult lock = platform::SetLockScreenPicture(picture_);
    EXPECT_FALSE(lock.applied);
    EXPECT_TRUE(lock.reason.empty()) << lock.reason;
    EXPECT_EQ(std::string::npos, KeyfileText().find("[org/gnome/desktop/screensaver]"));
    home_->setEnv("XDG_CURRENT_DESKTOP", std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Gnome, GnomeSessionTest, ::testing::Values(kCases[0]),
                         [](const auto& info) { return std::string(info.param.name); });

// A schema source that holds only an unrelated schema, compiled by the real schema compiler.
GSettingsSchemaSource* SourceWithoutBackgrounds(const std::string& folder) {
    WriteWholeFile(folder + "other.gschema.xml",
                   "<schemalist><schema id=\"org.example.other\" path=\"/org/example/other/\">"
                   "<key name=\"k\" type=\"s\"><default>''</default></key></schema></schemalist>");
    if (RunTool({FindProgram("glib-compile-schemas"), folder}).status != 0) {
        return nullptr;
    }
    return g_settings_schema_source_new_from_directory(folder.c_str(), nullptr, FALSE, nullptr);
}

TEST(GSettingsMissingSchema, IsReportedWithoutAborting) {
    TempHome home;
    GSettingsSchemaSource* source = SourceWithoutBackgrounds(home.path());
    if (source == nullptr) {
        GTEST_SKIP() << "glib-compile-schemas (libglib2.0-bin) is not installed";
    }
    for (const Case& c : kCases) {
        const auto outcome =
            platform::desktop::SetGSettingsWallpaper(c.desktop, home.path() + "x.bmp", source);
        EXPECT_FALSE(outcome.applied) << c.name;
        EXPECT_NE(std::string::npos, outcome.reason.find(c.schema)) << outcome.reason;
    }
    g_settings_schema_source_unref(source);
}

}  // namespace
