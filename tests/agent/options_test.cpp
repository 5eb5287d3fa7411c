/*
 * Checks how the stored options behave against a settings file in a private home. Constructing a
 * TOptions with nothing stored writes every default and an autostart entry, and Save writes or
 * removes that entry as the automatic change is turned on or off. Stored values load without range
 * checks, booleans are written back as 1, and a value of the wrong type stops the load with a
 * RegistryError. Concurrent saves keep every increment, and ReadStoredOptions reads the defaults
 * without creating the file. The fixture points the process's settings at the default path in
 * SetUp and away from it in TearDown.
 */
#include "agent/options.h"
#include "app/foundation/product.h"
#include "platform/system/autostart.h"
#include "platform/system/registry_error.h"
#include "platform/system/registry_key.h"
#include "platform/system/settings_store.h"
#include "platform/system/xdg_folders.h"
#include "temp_home.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::RegistryKey;

// Each test gets its own TempHome member, which is built before SetUp runs and destroyed after
// TearDown, so the tests can assume no options are stored when they begin.
class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fills Product before any test reads Product.OptionsKey, which every key lookup and the
        // probe tool use.
        Product.Fill();
        platform::UseProcessSettingsFile(platform::DefaultSettingsFilePath());
    }
    // Points the process's settings at a file in this test's home that no test reads, so the
    // default path is in use only between SetUp and TearDown.
    void TearDown() override { platform::UseProcessSettingsFile(home.path() + "unused.reg"); }

    std::string autostartPath() const { return platform::AutostartFilePath("Tintwall"); }

    // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning
    // void; a failed open is recorded and the unopened key is still returned.
    RegistryKey storedKey() {
        RegistryKey key;
        EXPECT_TRUE(key.openKey(Product.OptionsKey, true));
        return key;
    }

    TempHome home;
};

// Reads one value of the options key in a separate process through the probe tool and keeps only
// the first line of its output, so the bytes another process sees can be compared with the ones
// written here.
std::string ProbeBinary(const std::string& value) {
    const std::string out = RunTool({OPTIONS_PROBE, Product.OptionsKey, value}).out;
    return out.substr(0, out.find('\n'));
}

// Constructing TOptions on a first start must store every default, not only hold it in memory, and
// must write the autostart entry.
TEST_F(OptionsTest, FirstStartStoresEveryDefaultAndTheAutostartEntry) {
    TOptions options;
    EXPECT_TRUE(options.AutoChangeEnabled);
    EXPECT_EQ(options.AutoChangeInterval, 24);
    EXPECT_EQ(options.ColorInfluence, 7);

    RegistryKey key;
    ASSERT_TRUE(key.openKeyReadOnly(Product.OptionsKey));
    // Each stored name paired with its default; the loop streams the name into a failure so the
    // message shows which value differs.
    const std::pair<const char*, int> integers[] = {
        {"AutoChangeEnabled", 1},  {"AutoChangeInterval", 24}, {"AutoChangeIcon", 1},
        {"PictureOrientation", 0}, {"PictureSize", 1},         {"ColorInfluence", 7},
        {"ColorLightness", 1},     {"ColorSaturation", 1},     {"DesktopsChanged", 0},
        {"MonitorMode", 0},        {"AlsoLockScreen", 0},
    };
    for (const auto& [name, expected] : integers) {
        EXPECT_EQ(key.readInteger(name), expected) << name;
    }
    EXPECT_EQ(key.readDateTime("LastDesktopChangeTime"), 0.0);

    const std::string entry = ReadWholeFile(autostartPath());
    // The entry quotes the executable's path and passes the startup switch, followed by a newline.
    EXPECT_NE(entry.find("Exec=\"" + platform::ExecutablePath() + "\" /startup\n"),
              std::string::npos)
        << entry;
}

TEST_F(OptionsTest, AutostartEntryFollowsAutomaticChange) {
    TOptions options;
    options.AutoChangeEnabled = false;
    // Saving with the automatic change off removes the autostart file; saving with it on writes
    // the file again.
    options.Save();
    EXPECT_FALSE(FileExists(autostartPath()));
    options.AutoChangeEnabled = true;
    options.Save();
    EXPECT_NE(ReadWholeFile(autostartPath()).find(platform::ExecutablePath()), std::string::npos);
}

TEST_F(OptionsTest, DateTimeSurvivesToTheByteInAnotherProcess) {
    TOptions options;
    options.LastDesktopChangeTime = 46371.123456789012;
    options.Save();
    // Builds the expected text from the double's in-memory bytes: each byte becomes two lowercase
    // hex digits, so a byte of 0x1f gives "1f" and the 8 bytes fill 16 characters.
    unsigned char bytes[8];
    std::memcpy(bytes, &options.LastDesktopChangeTime, sizeof bytes);
    char expected[17];
    for (int i = 0; i < 8; ++i) {
        // A size of 3 leaves room for the two digits and the terminator; the last call writes the
        // terminator into expected[16], which is why the array holds 17.
        std::snprintf(expected + 2 * i, 3, "%02x", bytes[i]);
    }
    EXPECT_EQ(ProbeBinary("LastDesktopChangeTime"), expected);
}

// Values written straight into the key pass no range check on loading, and booleans stored as any
// non-zero number are rewritten as 1 when TOptions is constructed.
TEST_F(OptionsTest, StoredValuesLoadUncheckedAndBooleansAreWrittenBackAsOne) {
    {
        RegistryKey key = storedKey();
        key.writeInteger("AutoChangeEnabled", 5);
        key.writeInteger("AutoChangeInterval", 7);
        key.writeInteger("ColorSaturation", 9);
        key.writeInteger("PictureSize", -3);
        key.writeInteger("MonitorMode", 5);
        key.writeInteger("AlsoLockScreen", 3);
    }
    TOptions options;
    EXPECT_TRUE(options.AutoChangeEnabled);
    EXPECT_EQ(options.AutoChangeInterval, 7);
    EXPECT_EQ(options.ColorSaturation, 9);
    EXPECT_EQ(options.PictureSize, -3);
    EXPECT_EQ(options.MonitorMode, 5);
    EXPECT_TRUE(options.AlsoLockScreen);
    // AutoChangeEnabled was stored as 5 and reads back as 1 after construction, while the integer
    // AutoChangeInterval keeps its stored 7.
    EXPECT_EQ(storedKey().readInteger("AutoChangeEnabled"), 1);
    EXPECT_EQ(storedKey().readInteger("AlsoLockScreen"), 1);
    EXPECT_EQ(storedKey().readInteger("AutoChangeInterval"), 7);
}

TEST_F(OptionsTest, AValueOfTheWrongTypeStopsTheLoadNamingFileValueTypeAndRemedy) {
    // Constructed before the bad value is written, so construction succeeds and only the explicit
    // Load meets the wrong type.
    TOptions options;
    {
        RegistryKey key = storedKey();
        key.writeInteger("AutoChangeInterval", 3);
        key.writeString("PictureSize", "large");
        key.writeInteger("ColorInfluence", 2);
    }
    try {
        options.Load();
        // Reached only when Load did not throw.
        ADD_FAILURE() << "a value of the wrong type must not load";
    } catch (const platform::RegistryError& error) {
        EXPECT_EQ(error.what(), "The settings file " + platform::ProcessSettings().filePath() +
                                    " holds \"PictureSize\" as a value of another type; it must "
                                    "be a whole number (dword:...). Correct the value, or delete "
                                    "its line to go back to the default.");
    }
    EXPECT_EQ(options.AutoChangeInterval, 3) << "values before the bad one are kept";
    EXPECT_EQ(options.ColorInfluence, 7) << "values after the bad one are not read";
    // Construction loads as well, so a new TOptions fails on the same value.
    EXPECT_THROW(TOptions(), platform::RegistryError);
}

// Each process counts one desktop change, as an exposition refresh does, all at once: under the
// lock a save adds its own increment to the stored count instead of writing its stale total.
TEST_F(OptionsTest, ConcurrentProcessesCountingDesktopChangesLoseNoIncrement) {
    constexpr int kProcesses = 40;
    { TOptions first; }
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        const pid_t pid = fork();
        // The child never returns into the test: _exit ends it without running the atexit
        // handlers, static destructors or stdio flushes it copied from the parent, and its status
        // is 1 if any step threw.
        if (pid == 0) {
            int status = 0;
            try {
                TOptions options;
                options.DesktopsChanged += 1;
                // Each child also stores a different time, so the saves do not all write the same
                // data.
                options.LastDesktopChangeTime = 46000 + i;
                options.Save();
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        // A raw wait status of 0 means the child exited normally with code 0.
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_EQ(status, 0);
    }
    // Checks the count both in the raw key and through ReadStoredOptions.
    EXPECT_EQ(storedKey().readInteger("DesktopsChanged"), kProcesses);
    EXPECT_EQ(ReadStoredOptions().DesktopsChanged, kProcesses);
}

// A value another process saved is not overwritten by a save that did not change it.
TEST_F(OptionsTest, ASaveKeepsWhatAnotherProcessChanged) {
    // Loaded before the other writer changes PictureSize, so mine still holds the default 1 in
    // memory; the save writes only the changed ColorInfluence and the stored 2 survives.
    TOptions mine;
    storedKey().writeInteger("PictureSize", 2);
    mine.ColorInfluence = 4;
    mine.Save();
    EXPECT_EQ(storedKey().readInteger("PictureSize"), 2);
    EXPECT_EQ(storedKey().readInteger("ColorInfluence"), 4);
}

TEST_F(OptionsTest, TheDefaultsComeFromTheTable) {
    // Unlike TOptions, ReadStoredOptions writes nothing, so the defaults here come from the table
    // and not from a stored file.
    const TOptionValues defaults = ReadStoredOptions();  // nothing stored yet
    EXPECT_FALSE(FileExists(platform::DefaultSettingsFilePath())) << "reading creates nothing";
    EXPECT_TRUE(defaults.AutoChangeEnabled);
    EXPECT_EQ(defaults.AutoChangeInterval, 24);
    EXPECT_EQ(defaults.ColorInfluence, 7);
    EXPECT_EQ(defaults.PictureSize, 1);
    EXPECT_EQ(defaults.LastDesktopChangeTime, 0.0);
}

}  // namespace
