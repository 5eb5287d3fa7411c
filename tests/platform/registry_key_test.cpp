/*
 * Tests RegistryKey over a SettingsStore file: opening keys read-only or for writing, typed reads
 * and writes, the texts RegistryError carries, batched updates, and what happens when the folder
 * can't be written or the file is damaged. Each test gets a fresh temporary home with its store
 * file in a settings folder below it. A second store on the same path shows that values reach the
 * file rather than staying in memory.
 */
#include "platform/system/registry_key.h"
#include "platform/system/registry_error.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

using platform::RegistryError;
using platform::RegistryKey;
using platform::SettingsStore;

constexpr const char* kKey = "\\Software\\Quillmar\\Tintwall\\Options";

// Runs the action and returns the RegistryError message, or "no error" when nothing is thrown.
// Other exception types pass through and fail the test.
std::string ErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const RegistryError& error) {
        return error.what();
    }
    return "no error";
}

class RegistryKeyTest : public ::testing::Test {
  protected:
    TempHome home;
    // The file lies in a settings folder, the folder whose permissions the unwritable-folder test
    // changes.
    SettingsStore store{home.path() + "settings/Tintwall.reg"};
};

TEST_F(RegistryKeyTest, WritesAreStoredAndSeenByANewReader) {
    // Reading must not create a missing key, while openKey with true creates it.
    RegistryKey writer(store);
    ASSERT_FALSE(writer.openKeyReadOnly(kKey)) << "missing keys are not created by reading";
    ASSERT_TRUE(writer.openKey(kKey, true));
    writer.writeInteger("Count", -5);
    writer.writeString("Name", "Tintwall \u2122");
    writer.writeDateTime("When", 46371.5);

    // A separate store on the same path sees the writer's values only through the file. Its
    // lookups use other letter case to show names match regardless of case.
    SettingsStore sameFile(store.filePath());
    RegistryKey reader(sameFile);
    ASSERT_TRUE(reader.openKeyReadOnly("\\software\\quillmar\\tintwall\\OPTIONS"));
    EXPECT_EQ(reader.readInteger("count"), -5);
    EXPECT_EQ(reader.readString("Name"), "Tintwall \u2122");
    EXPECT_EQ(reader.readDateTime("When"), 46371.5);
    EXPECT_TRUE(reader.valueExists("COUNT"));
    EXPECT_FALSE(reader.valueExists("Other"));

    ASSERT_TRUE(writer.deleteValue("Count"));
    // A second delete of the same name returns false.
    EXPECT_FALSE(writer.deleteValue("Count")) << "a missing value is not deleted twice";
    // The reader opens the key again before checking, so its check comes after the writer's
    // delete.
    ASSERT_TRUE(reader.openKeyReadOnly(kKey));
    EXPECT_FALSE(reader.valueExists("Count"));
}

// A date must be stored as binary of one exact size. Four bytes raise the type text, nine bytes
// raise the get-data text, and a dword or a missing value raise their own texts as listed.
TEST_F(RegistryKeyTest, WrongTypesAndSizesRaiseTheRegistryTexts) {
    RegistryKey key(store);
    ASSERT_TRUE(key.openKey(kKey, true));
    key.writeString("Text", "5");
    const std::uint8_t four[4] = {1, 2, 3, 4};
    const std::uint8_t nine[9] = {};
    key.writeBinaryData("Short", four, sizeof four);
    key.writeBinaryData("Long", nine, sizeof nine);
    key.writeInteger("Number", 1);

    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { key.readInteger("Text"); }, "Invalid data type for 'Text'"},
        {[&] { key.readDateTime("Short"); }, "Invalid data type for 'Short'"},
        {[&] { key.readDateTime("Long"); }, "Failed to get data for 'Long'"},
        {[&] { key.readDateTime("Number"); }, "Invalid data type for 'Number'"},
        {[&] { key.readString("Number"); }, "Invalid data type for 'Number'"},
        {[&] { key.readInteger("Missing"); }, "Failed to get data for 'Missing'"},
    };
    for (const auto& [action, expected] : cases) {
        EXPECT_EQ(ErrorText(action), expected);
    }

    // A key opened read-only refuses writes with the set-data text.
    RegistryKey readOnly(store);
    ASSERT_TRUE(readOnly.openKeyReadOnly(kKey));
    EXPECT_EQ(ErrorText([&] { readOnly.writeInteger("Number", 2); }),
              "Failed to set data for 'Number'");
}

TEST_F(RegistryKeyTest, AnUnwritableFolderFailsToSetAndKeepsTheFile) {
    RegistryKey key(store);
    ASSERT_TRUE(key.openKey(kKey, true));
    key.writeInteger("Number", 1);
    const std::string before = ReadWholeFile(store.filePath());
    // Permission bits don't stop root, so the test instead points a store at a path below the
    // existing file, where no folder can exist.
    if (geteuid() == 0) {
        // root ignores folder permissions; a file in place of the folder fails for everyone.
        SettingsStore blocked(store.filePath() + "/inside.reg");
        RegistryKey blockedKey(blocked);
        EXPECT_FALSE(blockedKey.openKey(kKey, true));
    } else {
        // 0500 leaves the folder readable but not writable, so the save has nowhere to put a new
        // file. 0700 is restored after the check.
        chmod((home.path() + "settings").c_str(), 0500);
        EXPECT_EQ(ErrorText([&] { key.writeInteger("Number", 2); }),
                  "Failed to set data for 'Number'");
        chmod((home.path() + "settings").c_str(), 0700);
    }
    // In either branch the stored file must be byte for byte what it was before.
    EXPECT_EQ(ReadWholeFile(store.filePath()), before);
}

// Writes between beginUpdate and endUpdate are held back and reach the file together at endUpdate.
TEST_F(RegistryKeyTest, CollectedWritesAreStoredTogether) {
    RegistryKey key(store);
    ASSERT_TRUE(key.openKey(kKey, true));
    key.beginUpdate();
    key.writeInteger("A", 1);
    key.writeInteger("B", 2);
    EXPECT_EQ(ReadWholeFile(store.filePath()).find("\"A\""), std::string::npos)
        << "nothing is stored before the update ends";
    key.endUpdate();
    const std::string text = ReadWholeFile(store.filePath());
    EXPECT_NE(text.find("\"A\"=dword:00000001"), std::string::npos);
    EXPECT_NE(text.find("\"B\"=dword:00000002"), std::string::npos);
}

// A truncated file makes the read-only open fail and produces a notice taken exactly once. The
// damaged file is moved aside under a name starting "Tintwall.reg.damaged-" with its content
// intact, while other files in the folder stay.
TEST_F(RegistryKeyTest, ADamagedFileIsPutAsideOnceAndDefaultsApply) {
    WriteWholeFile(store.filePath(), "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"Trunc");
    WriteWholeFile(home.path() + "settings/unrelated.txt", "keep me");
    RegistryKey key(store);
    EXPECT_FALSE(key.openKeyReadOnly(kKey));
    const std::string notice = store.takeRecoveryNotice();
    EXPECT_NE(notice.find("could not be read"), std::string::npos) << notice;
    EXPECT_EQ(store.takeRecoveryNotice(), "") << "the user is told once";

    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home.path() + "settings")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Tintwall.reg.damaged-")) {
            ++asideCount;
            EXPECT_EQ(ReadWholeFile(entry.path().string()),
                      "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"Trunc");
        }
    }
    EXPECT_EQ(asideCount, 1);
    EXPECT_EQ(ReadWholeFile(home.path() + "settings/unrelated.txt"), "keep me");

    // After the file is put aside, opening for writing works again and writing raises no new
    // notice.
    ASSERT_TRUE(key.openKey(kKey, true));
    key.writeInteger("A", 1);
    EXPECT_EQ(store.takeRecoveryNotice(), "");
}

}  // namespace
