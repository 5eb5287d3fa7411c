// The library of a pack folder: what it finds, pack order, the current pictures across rescans
// and restarts, and the list it fills.
#include "packs/pack_list.h"
#include "pack_fixture.h"
#include "platform/system/registry_key.h"

#include <QApplication>
#include <QListWidget>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using PackListTest = PackFixture;

// Pack names in the list's order, so one comparison checks both which packs were kept and how they
// were ordered.
std::vector<std::string> Names(const TPackList& list) {
    std::vector<std::string> names;
    for (const TPack& pack : list.Packs) {
        names.push_back(pack.Name);
    }
    return names;
}

// The expected order has the icon values in the fixture names ascending, negative first, and
// breaks the tie of the two at icon 0 by name bytes, capital Z before small z. The names shown
// come from each archive's description, not from its file name, as Big icon shows.
TEST_F(PackListTest, OrdersByIconThenNameByteByByte) {
    for (const char* name :
         {"order-icon1-alpha.zip", "order-icon0-zulu.zip", "order-icon0-Zeta.zip",
          "order-icon99-big.zip", "order-iconminus1-negative.zip"}) {
        Install(name, name);
    }
    TPackList list;
    list.Load(packFolder);
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{"Negative", "Zeta", "zulu", "alpha", "Big icon"}));
}

TEST_F(PackListTest, FindsEveryZipFileAndLeavesOutTheRest) {
    Install("good.zip", "plain.zip");
    Install("good.zip", ".hidden.zip");
    Install("good.zip", "CAPITALS.ZIP");
    const std::string readOnly = Install("good.zip", "read-only.zip");
    // Read-only permission is enough for the archive to be loaded and listed.
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // A name that only contains .zip is not taken: the name must end in .zip, in any letter case,
    // as CAPITALS.ZIP shows.
    Install("good.zip", "not-a-pack-name.zip.bak");
    // A folder whose name ends in .zip is skipped.
    std::filesystem::create_directories(packFolder + "folder.zip");
    const std::string rejected = Install("no-pictures.zip", "rejected.zip");
    Install("not-a-zip.zip", "text.zip");

    TPackList list;
    list.Load(packFolder);
    std::vector<std::string> files;
    for (const TPack& pack : list.Packs) {
        files.push_back(std::filesystem::path(pack.FileName).filename().string());
    }
    // Sorted here because all four copies carry the same description, so Load's own order among
    // them is not what this test checks.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{".hidden.zip", "CAPITALS.ZIP", "plain.zip",
                                               "read-only.zip"}));
    // A rejected archive is neither listed nor given a key; the packs are.
    EXPECT_EQ(StoredNo(rejected), std::nullopt);
    // A listed pack already has its number, 0, stored while the list is still alive.
    EXPECT_EQ(StoredNo(packFolder + "plain.zip"), 0);
}

// The same list object is loaded twice, and neither a missing folder nor an empty one is an error.
TEST_F(PackListTest, MissingOrEmptyFolderGivesAnEmptyLibrary) {
    TPackList list;
    list.Load(packFolder + "missing/");
    EXPECT_TRUE(list.Packs.empty());
    list.Load(packFolder);
    EXPECT_TRUE(list.Packs.empty());
}

TEST_F(PackListTest, CurrentPictureSurvivesRescanAndRestart) {
    Install("order-icon0-zulu.zip", "zulu.zip");
    Install("good.zip", "good.zip");
    {
        TPackList list;
        list.Load(packFolder);
        ASSERT_EQ(Names(list), (std::vector<std::string>{"zulu", "Good Pack"}));
        // good.zip's icon is 3 (see pack_test.cpp), so it follows zulu at index 1.
        list.Packs[1].No = 3;
        list.Packs[0].No = 42;  // beyond the picture count: only the page clamps it
        // Reloading the same list keeps the numbers that were set on the records it replaces.
        list.Load(packFolder);
        EXPECT_EQ(list.Packs[1].No, 3);
        EXPECT_EQ(list.Packs[0].No, 42);
        // Set without a reload, so only leaving the block, which destroys the list, can store this
        // 4.
        list.Packs[1].No = 4;
    }
    EXPECT_EQ(StoredNo(packFolder + "good.zip"), 4);
    TPackList restarted;
    restarted.Load(packFolder);
    // After a fresh Load both numbers come back from the settings, 42 as unclamped as before.
    EXPECT_EQ(restarted.Packs[1].No, 4);
    EXPECT_EQ(restarted.Packs[0].No, 42);
}

// The store compares key names without case: the key stored before the other names came stays
// with the name that made it, and each other name keeps a picture of its own.
TEST_F(PackListTest, FileNamesDifferingOnlyInLetterCaseKeepPicturesOfTheirOwn) {
    WriteStoredPictureNo(Install("good.zip", "Good.zip"), 2);
    Install("good.zip", "good.zip");
    Install("good.zip", "GOOD.zip");
    using Numbers = std::map<std::string, std::int32_t>;
    // Keyed by the file name below the pack folder, because all three copies share the pack name
    // Good Pack.
    const auto numbers = [this](const TPackList& list) {
        Numbers byFile;
        for (const TPack& pack : list.Packs) {
            byFile[pack.FileName.substr(packFolder.size())] = pack.No;
        }
        return byFile;
    };
    // Every chosen number differs from its loaded one and from the others, so each round trip
    // shows on its own.
    const Numbers chosen{{"GOOD.zip", 4}, {"Good.zip", 1}, {"good.zip", 3}};
    {
        TPackList list;
        list.Load(packFolder);
        EXPECT_EQ(numbers(list), (Numbers{{"GOOD.zip", 0}, {"Good.zip", 2}, {"good.zip", 0}}));
        for (TPack& pack : list.Packs) {
            pack.No = chosen.at(pack.FileName.substr(packFolder.size()));
        }
    }
    TPackList restarted;
    restarted.Load(packFolder);
    EXPECT_EQ(numbers(restarted), chosen);
    platform::RegistryKey key;
    // The key keeps the capitals of Good.zip, the first name written, even though three names now
    // share it without regard to case.
    ASSERT_TRUE(key.openKeyReadOnly(Product.RegistryKey + "\\Packs\\Good.zip"));
    EXPECT_EQ(key.readInteger("No"), 1) << "the key of the name that made it";
}

// One QApplication for the whole test program, made on the first call, because QListWidget needs
// one to exist. argc and argv are static because Qt requires them to stay valid for as long as the
// application lives.
QApplication& Application() {
    static int argc = 1;
    static char name[] = "packs_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

// The caller's callback for Fill: it counts its calls through data and appends one item, which the
// list then owns.
void AppendMorePacksItem(void* data, QListWidget& list) {
    ++*static_cast<int*>(data);
    new QListWidgetItem(QStringLiteral("Get more packs"), &list);
}

TEST_F(PackListTest, FillShowsPacksThenTheCallersItemAndSignalsOnce) {
    Application();
    Install("order-icon99-big.zip", "big.zip");
    Install("order-iconminus1-negative.zip", "negative.zip");
    Install("order-icon1-alpha.zip", "alpha.zip");
    TPackList library;
    library.Load(packFolder);

    QListWidget list;
    // An item from before that Fill has to remove, because the count below leaves room only for
    // the three packs and the callback's item.
    new QListWidgetItem(QStringLiteral("old item"), &list);
    int changes = 0;
    // Fill must emit this exactly once, with no current item either before or after.
    QObject::connect(&list, &QListWidget::currentItemChanged,
                     [&](QListWidgetItem* current, QListWidgetItem* previous) {
                         EXPECT_EQ(current, nullptr);
                         EXPECT_EQ(previous, nullptr);
                         ++changes;
                     });
    const std::vector<QIcon> icons = {QIcon(), QIcon(), QIcon()};
    int callbacks = 0;
    library.Fill(list, icons, AppendMorePacksItem, &callbacks);

    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(list.count(), 4);
    const struct {
        const char* text;
        int icon;
    } expected[] = {{"Negative", -1}, {"alpha", 1}, {"Big icon", 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.item(i)->text().toStdString(), expected[i].text);
        EXPECT_EQ(TPackList::IconIndexOfItem(list.item(i)), expected[i].icon);
        // Items refer to the library's own records by address, item i to library.Packs[i], so no
        // copies are made.
        EXPECT_EQ(TPackList::PackOfItem(list.item(i)), &library.Packs[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(list.item(3)->text().toStdString(), "Get more packs");
    // The callback's item carries no pack.
    EXPECT_EQ(TPackList::PackOfItem(list.item(3)), nullptr);
}

TEST_F(PackListTest, FillWithoutPacksStillCallsBackAndSignals) {
    Application();
    TPackList library;
    library.Load(packFolder);
    QListWidget list;
    int changes = 0;
    QObject::connect(&list, &QListWidget::currentItemChanged, [&] { ++changes; });
    int callbacks = 0;
    // An empty icon list is enough when there are no packs to show.
    library.Fill(list, {}, AppendMorePacksItem, &callbacks);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.count(), 1);
}

}  // namespace
