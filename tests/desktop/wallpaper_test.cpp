// The one wallpaper function: backend choice, the user's command setting, and a failure that
// reaches the user once.
#include "platform/desktop/wallpaper.h"
#include "child_process.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

class SetDesktopWallpaperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::UseProcessSettingsFile(home_.configHome() + "Quillmar/Tintwall.reg");
        for (const char* variable :
             {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "SWAYSOCK",
              "KDE_FULL_SESSION", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"}) {
            home_.setEnv(variable, std::nullopt);
        }
        WriteWholeFile(picture_, "BM");
    }

    static void SetCommand(const std::string& command) {
        platform::SetWallpaperCommand(command);
        ASSERT_EQ(command, platform::WallpaperCommand());
    }

    std::string RecorderCommand() const {
        return "\"" + std::string(DESKTOP_TEST_HELPER) + "\" record-args \"" + record_ + "\" %f";
    }

    TempHome home_;
    std::string picture_ = home_.path() + "Tintwall/tintwall.bmp";
    std::string record_ = home_.path() + "arguments";
};

TEST_F(SetDesktopWallpaperTest, UnknownDesktopIsReportedOnceUntilASuccess) {
    SetCommand(RecorderCommand());
    ASSERT_TRUE(platform::SetDesktopWallpaper(picture_).applied);  // forget earlier failures
    SetCommand("");

    const platform::WallpaperResult first = platform::SetDesktopWallpaper(picture_);
    EXPECT_FALSE(first.applied);
    EXPECT_TRUE(first.reportNow);
    EXPECT_FALSE(first.reason.empty());
    EXPECT_EQ("none", first.backend);
    const platform::WallpaperResult second = platform::SetDesktopWallpaper(picture_);
    EXPECT_FALSE(second.applied);
    EXPECT_FALSE(second.reportNow);
    EXPECT_EQ(first.reason, second.reason);
    EXPECT_TRUE(FileExists(picture_));

    SetCommand(RecorderCommand());
    const platform::WallpaperResult fixed = platform::SetDesktopWallpaper(picture_);
    EXPECT_TRUE(fixed.applied) << fixed.reason;
    EXPECT_FALSE(fixed.reportNow);
    SetCommand("");
    EXPECT_TRUE(platform::SetDesktopWallpaper(picture_).reportNow);
}

TEST_F(SetDesktopWallpaperTest, UsersCommandGetsTheAbsolutePath) {
    home_.setEnv("XDG_CURRENT_DESKTOP", "GNOME");
    SetCommand(RecorderCommand());
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(home_.path());
    const platform::WallpaperResult result = platform::SetDesktopWallpaper("Tintwall/tintwall.bmp");
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(result.applied) << result.reason;
    EXPECT_EQ("command", result.backend);
    EXPECT_EQ(picture_ + "\n", ReadWholeFile(record_));
}

TEST_F(SetDesktopWallpaperTest, MissingPictureIsReportedAndNothingRuns) {
    SetCommand(RecorderCommand());
    const platform::WallpaperResult result =
        platform::SetDesktopWallpaper(home_.path() + "missing.bmp");
    EXPECT_FALSE(result.applied);
    EXPECT_NE(std::string::npos, result.reason.find("missing.bmp"));
    EXPECT_FALSE(FileExists(record_));
}

// LXQt's desktop manager, replaced by the recorder on a PATH of its own, is told the profile of
// the running desktop (LXQt's own when none runs) and given a spelling of the same file that
// differs from the one it shows, from the one it was given last and from the one its picture cache
// names, so that it neither ignores the path nor shows its cached copy of the old picture.
TEST_F(SetDesktopWallpaperTest, LxqtDesktopManagerIsGivenASpellingNeitherLastNorCached) {
    const std::string bin = home_.path() + "bin/";
    WriteWholeFile(bin + "pcmanfm-qt", "#!/bin/sh\nexec '" + std::string(DESKTOP_TEST_HELPER) +
                                           "' record-args '" + record_ + "' \"$@\"\n");
    chmod((bin + "pcmanfm-qt").c_str(), 0755);
    home_.setEnv("PATH", bin);
    home_.setEnv("XDG_CACHE_HOME", std::nullopt);
    home_.setEnv("XDG_CONFIG_DIRS", home_.path() + "etc");
    home_.setEnv("XDG_DATA_DIRS", home_.path() + "share");
    home_.setEnv("XDG_CURRENT_DESKTOP", "LXQt");
    const std::string folder = home_.path() + "Tintwall/";
    const std::string settings = home_.configHome() + "pcmanfm-qt/lxqt/settings.conf";
    const std::string cacheInfo = home_.path() + ".cache/pcmanfm-qt/lxqt/wallpaper.cache.info";
    const struct {
        const char* cached;  // the spelling the cache names before the refresh; null: no cache
        const char* shown;   // the spelling the settings name; null: another picture
        const char* given;
    } refreshes[] = {
        {nullptr, nullptr, ""},
        {nullptr, "", "./"},
        {"", "./", "././"},
        {"", "././", "./"},
        // The path the desktop shows counts even when Tintwall gave another spelling last.
        {"./", "", "././"},
    };
    std::string expected;
    for (const auto& refresh : refreshes) {
        if (refresh.cached != nullptr) {
            WriteWholeFile(cacheInfo, folder + refresh.cached + "tintwall.bmp");
        }
        const std::string shown =
            refresh.shown ? folder + refresh.shown + "tintwall.bmp" : "/a.png";
        WriteWholeFile(settings, "[Desktop]\nWallpaperMode=stretch\nWallpaper=" + shown + "\n");
        const platform::WallpaperResult result = platform::SetDesktopWallpaper(picture_);
        EXPECT_TRUE(result.applied) << result.reason;
        EXPECT_EQ("lxqt", result.backend);
        expected += std::string("--profile=lxqt\x1f--set-wallpaper\x1f") + folder + refresh.given +
                    "tintwall.bmp\n";
    }
    EXPECT_EQ(expected, ReadWholeFile(record_));

    // The profile's mode comes from the user's settings, else the system's, else the ones the
    // desktop manager ships with; with none at all it shows nothing. With the mode "none" no
    // picture is shown: not a success, and the desktop manager is not run.
    const std::string shipped = home_.path() + "share/pcmanfm-qt/lxqt/settings.conf";
    const std::string system = home_.path() + "etc/pcmanfm-qt/lxqt/settings.conf";
    const struct {
        const char* file;
        const char* text;
        bool applied;
    } modes[] = {
        {settings.c_str(), "[Desktop]\nWallpaperMode=none\n", false},
        {settings.c_str(), "[Desktop]\nWallpaper=/a.png\n", false},
        {shipped.c_str(), "[Desktop]\nWallpaperMode=zoom\n", true},
        {system.c_str(), "[Desktop]\nWallpaperMode=none\n", false},
        {nullptr, nullptr, false},
    };
    for (const auto& mode : modes) {
        for (const std::string& file : {settings, shipped, system}) {
            std::filesystem::remove(file);
        }
        if (mode.file != nullptr) {
            WriteWholeFile(mode.file, mode.text);
        }
        std::filesystem::remove(record_);
        const platform::WallpaperResult result = platform::SetDesktopWallpaper(picture_);
        EXPECT_EQ(mode.applied, result.applied) << (mode.text ? mode.text : "no settings");
        EXPECT_EQ(mode.applied, FileExists(record_));
        if (!mode.applied) {
            EXPECT_NE(std::string::npos, result.reason.find("\"none\"")) << result.reason;
        }
    }
}

TEST_F(SetDesktopWallpaperTest, EachDesktopTakesMonitorsItsOwnWay) {
    using platform::MonitorPictures;
    const std::pair<const char*, MonitorPictures> cases[] = {
        {"KDE", MonitorPictures::PerMonitor},
        {"XFCE", MonitorPictures::PerMonitor},
        {"sway", MonitorPictures::PerMonitor},
        {"GNOME", MonitorPictures::SpannedOrEach},
        {"X-Cinnamon", MonitorPictures::SpannedOrEach},
        {"MATE", MonitorPictures::SpannedOrEach},
        {"LXQt", MonitorPictures::OneOverAll},
        {"", MonitorPictures::OneOverAll},  // plain X11: the root window's one picture
    };
    home_.setEnv("DISPLAY", ":99");
    for (const auto& [desktop, takes] : cases) {
        home_.setEnv("XDG_CURRENT_DESKTOP", std::string(desktop));
        EXPECT_EQ(takes, platform::DesktopMonitorPictures()) << desktop;
    }
    home_.setEnv("XDG_CURRENT_DESKTOP", "LXQt");
    SetCommand(RecorderCommand());
    EXPECT_EQ(MonitorPictures::SpannedOrEach, platform::DesktopMonitorPictures())
        << "the user's command takes one picture, as the desktop shows it";
}

// Plasma's lock screen is written through its kwriteconfig program, replaced here by the recorder
// on a PATH of its own, so that one installed on the machine is never found; desktops without a
// lock screen setting of their own are left alone, unreported.
TEST_F(SetDesktopWallpaperTest, PlasmaLockScreenIsWrittenThroughKwriteconfig) {
    const std::string bin = home_.path() + "bin/";
    std::filesystem::create_directories(bin);
    home_.setEnv("PATH", bin);
    home_.setEnv("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_TRUE(platform::DesktopHasLockScreenSetting());
    const platform::WallpaperResult missing = platform::SetLockScreenPicture(picture_);
    EXPECT_FALSE(missing.applied);
    EXPECT_NE(std::string::npos, missing.reason.find("kwriteconfig")) << missing.reason;

    WriteWholeFile(bin + "kwriteconfig5", "#!/bin/sh\nexec '" + std::string(DESKTOP_TEST_HELPER) +
                                              "' record-args '" + record_ + "' \"$@\"\n");
    chmod((bin + "kwriteconfig5").c_str(), 0755);
    const platform::WallpaperResult set = platform::SetLockScreenPicture(picture_);
    EXPECT_TRUE(set.applied) << set.reason;
    const std::string file = "--file\x1fkscreenlockerrc\x1f--group\x1fGreeter\x1f";
    EXPECT_EQ(file + "--key\x1fWallpaperPlugin\x1forg.kde.image\n" + file +
                  "--group\x1fWallpaper\x1f--group\x1forg.kde.image\x1f--group\x1fGeneral\x1f"
                  "--key\x1fImage\x1f" +
                  "file://" + picture_ + "\n",
              ReadWholeFile(record_));

    home_.setEnv("XDG_CURRENT_DESKTOP", "XFCE");
    const platform::WallpaperResult none = platform::SetLockScreenPicture(picture_);
    EXPECT_FALSE(none.applied);
    EXPECT_TRUE(none.reason.empty()) << none.reason;
}

}  // namespace
