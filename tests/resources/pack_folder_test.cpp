#include "platform/system/pack_folder.h"
#include "app/foundation/product.h"
#include "platform/system/file_fingerprint.h"
#include "platform/system/registry_key.h"
#include "platform/system/settings_store.h"
#include "resources/bundled_packs.h"
#include "temp_home.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>

#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

TEST(PackFolder, ANewFolderIsSeededOnceWithTheBundledPack) {
    TempHome home;
    const auto packs = BundledPacks();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0], ":/packs/Tintwall Sampler.zip");

    const std::string folder = home.path() + "share/Packs/";
    ASSERT_TRUE(platform::PreparePackFolder(folder, packs));
    const std::string pack = folder + "Tintwall Sampler.zip";
    const std::string bytes = ReadWholeFile(pack);
    EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_EQ(bytes, ReadWholeFile(std::string(TINTWALL_SOURCE_DIR) +
                                   "/resources/packs/Tintwall Sampler.zip"));

    std::filesystem::remove(pack);
    ASSERT_TRUE(platform::PreparePackFolder(folder, packs));
    EXPECT_FALSE(FileExists(pack)) << "a pack the user removed does not come back";
}

// A start compares the user's copy with the hash written beside each bundled pack, so that hash
// must be the pack's own: a stale one would take the user's unchanged copy for a changed one.
TEST(PackFolder, TheHashBesideEachBundledPackIsItsContents) {
    for (const std::string& pack : BundledPacks()) {
        QFile content(QString::fromStdString(pack));
        QFile hash(QString::fromStdString(pack + ".sha256"));
        ASSERT_TRUE(content.open(QIODevice::ReadOnly)) << pack;
        ASSERT_TRUE(hash.open(QIODevice::ReadOnly)) << pack;
        EXPECT_EQ(QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha256).toHex(),
                  hash.readAll().trimmed())
            << pack;
    }
}

// A start of the program with version 1 of a bundled pack, what the user did meanwhile, then a
// start with version 2: what the pack folder holds afterwards.
struct SeedUpdateCase {
    const char* name;
    bool startedWithVersion1;             // false: the folder is new at the second start
    bool rememberedBefore;                // false: a folder seeded before seeds were remembered
    std::optional<std::string> userFile;  // what the user put there (nothing: removed it)
    std::optional<std::string> expected;  // the file after the second start (nothing: missing)
};

void PrintTo(const SeedUpdateCase& row, std::ostream* out) {
    *out << row.name;
}

class PackFolderUpdate : public ::testing::TestWithParam<SeedUpdateCase> {
  protected:
    void SetUp() override {
        Product.Fill();
        platform::UseProcessSettingsFile(home.configHome() + "Quillmar/Tintwall.reg");
        WriteWholeFile(seeds + "v1/Art.zip", "version 1");
        WriteWholeFile(seeds + "v2/Art.zip", "version 2");
    }
    void TearDown() override { platform::UseProcessSettingsFile(home.path() + "unused.reg"); }

    bool start(const char* version) {
        return platform::PreparePackFolder(folder, {seeds + version + "/Art.zip"});
    }

    TempHome home;
    const std::string seeds = home.path() + "seeds/";
    const std::string folder = home.path() + "Packs/";
    const std::string pack = folder + "Art.zip";
};

TEST_P(PackFolderUpdate, AtTheNextStart) {
    const SeedUpdateCase& row = GetParam();
    if (row.startedWithVersion1) {
        ASSERT_TRUE(start("v1"));
        ASSERT_EQ(ReadWholeFile(pack), "version 1");
        if (!row.rememberedBefore) {
            std::filesystem::remove(home.configHome() + "Quillmar/Tintwall.reg");
        }
        if (!row.userFile) {
            std::filesystem::remove(pack);
        } else if (*row.userFile != "version 1") {
            WriteWholeFile(pack, *row.userFile);
        }
    }
    ASSERT_TRUE(start("v2"));
    EXPECT_EQ(FileExists(pack) ? std::optional(ReadWholeFile(pack)) : std::nullopt, row.expected);
    // A third start with the same version changes nothing more.
    ASSERT_TRUE(start("v2"));
    EXPECT_EQ(FileExists(pack) ? std::optional(ReadWholeFile(pack)) : std::nullopt, row.expected);
}

const SeedUpdateCase kSeedUpdateCases[] = {
    {"FirstStartSeeds", false, true, std::nullopt, "version 2"},
    {"UnchangedCopyIsReplaced", true, true, "version 1", "version 2"},
    {"ChangedCopyIsKept", true, true, "the user's own", "the user's own"},
    {"RemovedPackIsNotAddedAgain", true, true, std::nullopt, std::nullopt},
    // Seeded by a program that did not remember its seeds: only what equals the seed is ours.
    {"EarlierFolderKeepsAnOlderCopy", true, false, "version 1", "version 1"},
    {"EarlierFolderKeepsTheUsersFile", true, false, "the user's own", "the user's own"},
    {"EarlierFolderDoesNotGetARemovedPackBack", true, false, std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Seeds, PackFolderUpdate, ::testing::ValuesIn(kSeedUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the file's content time an hour back, as for a copy made long ago.
void SetTimeBack(const std::string& path, std::int64_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0)) << path;
}

// A copy read at a start is known afterwards by its fingerprint, remembered beside the seed, and
// is not read again while that holds; a write that keeps the size and sets the time back still
// changes the fingerprint, so the user's content is seen and kept.
TEST_F(PackFolderUpdate, ACopyIsKnownByItsFingerprintAndEveryWriteIsSeen) {
    ASSERT_TRUE(start("v1"));
    const std::int64_t longAgo = std::time(nullptr) - 3600;
    SetTimeBack(pack, longAgo);
    ASSERT_TRUE(start("v1"));
    platform::RegistryKey key;
    ASSERT_TRUE(key.openKeyReadOnly(Product.RegistryKey + "\\Seeded packs"));
    const std::string met = key.readString("Art.zip:met");
    EXPECT_EQ(key.readString("Art.zip"), met.substr(0, met.find(' ')))
        << "the copy's own hash, with its fingerprint: " << met;

    WriteWholeFile(pack, "version X");  // the same size, written in place
    SetTimeBack(pack, longAgo);
    ASSERT_TRUE(start("v2"));
    EXPECT_EQ(ReadWholeFile(pack), "version X") << "the user's change is seen and kept";
}

TEST(FileFingerprint, TextThatIsNotOneIsRefused) {
    const platform::FileFingerprint fingerprint{9, 1234, 1700000000123456789, 1700000000987654321};
    EXPECT_EQ(platform::ParseFingerprint(platform::FingerprintText(fingerprint)), fingerprint);
    for (const char* text : {"", "9 1234 17", "9 1234 17 18 19", "a b c d", "9 1234 17 18x"}) {
        EXPECT_EQ(platform::ParseFingerprint(text), std::nullopt) << text;
    }
}

// A pack new to the bundle joins a folder seeded before, but never over a file of the user's
// that has its name.
TEST(PackFolder, APackNewToTheBundleJoinsAFolderSeededBeforeAndSparesTheUsersFile) {
    TempHome home;
    Product.Fill();
    platform::UseProcessSettingsFile(home.configHome() + "Quillmar/Tintwall.reg");
    const std::string folder = home.path() + "Packs/";
    const std::string seeds = home.path() + "seeds/";
    for (const char* seed : {"Art.zip", "New.zip", "v1/Mine.zip", "v2/Mine.zip"}) {
        WriteWholeFile(seeds + seed, seed);
    }
    ASSERT_TRUE(platform::PreparePackFolder(folder, {seeds + "Art.zip"}));
    WriteWholeFile(folder + "Mine.zip", "the user's own");
    ASSERT_TRUE(platform::PreparePackFolder(
        folder, {seeds + "Art.zip", seeds + "New.zip", seeds + "v1/Mine.zip"}));
    ASSERT_TRUE(platform::PreparePackFolder(
        folder, {seeds + "Art.zip", seeds + "New.zip", seeds + "v2/Mine.zip"}));
    EXPECT_EQ(ReadWholeFile(folder + "New.zip"), "New.zip");
    EXPECT_EQ(ReadWholeFile(folder + "Mine.zip"), "the user's own");
    platform::UseProcessSettingsFile(home.path() + "unused.reg");
}

}  // namespace
