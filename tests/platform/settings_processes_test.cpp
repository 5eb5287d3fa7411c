// The settings file shared by processes: concurrent saves and a save cut short by a kill.
#include "platform/system/file_lock.h"
#include "platform/system/registry_error.h"
#include "platform/system/registry_key.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::RegDocument;
using platform::RegistryKey;
using platform::RegType;
using platform::RegValue;
using platform::SettingsStore;

constexpr const char* kKey = "\\Software\\Quillmar\\Tintwall\\Options";

// Runs `body` in a child process; returns its pid.
template <typename Body>
pid_t StartChild(Body body) {
    // In the child, fork returns 0, so the child runs body and exits with 1 if anything is thrown
    // and 0 otherwise. _exit skips atexit handlers and the flushing of stdio buffers copied from
    // the parent. The parent gets the pid, or -1 unchanged if fork fails.
    const pid_t pid = fork();
    if (pid == 0) {
        int status = 0;
        try {
            body();
        } catch (...) {
            status = 1;
        }
        _exit(status);
    }
    return pid;
}

// Returns the raw waitpid status, which equals 0 only for a normal exit with code 0. Comparing
// with 0 therefore also rules out death by a signal.
int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Built from a string_view, so the embedded NUL of the "NUL" row is kept when the view carries its
// length.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Each row is written by this process and read by a child through its own store. The child also
// requires that the read gave no recovery notice.
TEST(SettingsProcesses, EveryValueWrittenIsReadBackByAnotherProcess) {
    TempHome home;
    struct Row {
        const char* what;
        std::string key, name;
        std::uint32_t type;
        std::vector<std::uint8_t> data;
    };
    constexpr auto kString = static_cast<std::uint32_t>(RegType::String);
    const std::string options = "Software\\Quillmar\\Tintwall\\Options";
    // The rows cover what the text format must escape or keep exactly: line ends, tabs, quotes,
    // backslashes, NUL, trailing blanks, multi-byte UTF-8, DEL, and ] and = in key and value
    // names.
    const Row rows[] = {
        {"integer",
         options,
         "DesktopsChanged",
         static_cast<std::uint32_t>(RegType::Dword),
         {0x18, 0, 0, 0x80}},
        {"binary",
         options,
         "LastDesktopChangeTime",
         static_cast<std::uint32_t>(RegType::Binary),
         {0, 0, 0, 0, 0, 0xC0, 0xE6, 0x40}},
        {"empty binary", options, "Nothing", static_cast<std::uint32_t>(RegType::Binary), {}},
        {"another type", options, "Multi", 7, {'x', 0, 'y', 0, 0}},
        {"empty string", options, "Empty", kString, {}},
        {"line feed at the end", options, "WallpaperCommand", kString, Bytes("feh --bg\n")},
        {"carriage return", options, "S", kString, Bytes("a\r\nb\r")},
        {"tab", options, "S", kString, Bytes("\ta\tb")},
        {"quote and backslash", options, "S", kString, Bytes("\"C:\\x\\\"\\")},
        {"NUL", options, "S", kString, Bytes(std::string_view("a\0b", 3))},
        {"trailing blanks", options, "S", kString, Bytes("text  \t ")},
        {"UTF-8", options, "S", kString, Bytes("Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x8E\xA8")},
        {"DEL", options, "S", kString, Bytes("a\x7F")},
        {"key with ] and =", "Software\\Quillmar\\Tintwall\\Packs\\a]b=c].zip", "No", kString,
         Bytes("x")},
        {"name with ] and = and quotes", options, "a]=\"b\"\\", kString, Bytes("y")},
    };
    for (const Row& row : rows) {
        const std::string path = home.path() + "roundtrip.reg";
        // Each row starts with no file.
        std::remove(path.c_str());
        SettingsStore writer(path);
        ASSERT_TRUE(writer.update([&](RegDocument& d) {
            // A second value of type 4 sits in the same key, so reading must keep both values and
            // not just the row's.
            d.ensureKey(row.key).setValue(RegValue{"Other", 4, {1, 2, 3, 4}});
            d.ensureKey(row.key).setValue(RegValue{row.name, row.type, row.data});
            return true;
        })) << row.what;
        const pid_t reader = StartChild([&] {
            SettingsStore store(path);
            const RegDocument document = store.read();
            const platform::RegKey* key = document.findKey(row.key);
            const RegValue* value = key ? key->findValue(row.name) : nullptr;
            if (value == nullptr || value->type != row.type || value->data != row.data ||
                key->findValue("Other") == nullptr || !store.takeRecoveryNotice().empty()) {
                throw std::runtime_error("read back differs");
            }
        });
        EXPECT_EQ(WaitFor(reader), 0) << row.what << "\n" << ReadWholeFile(path);
    }
}

TEST(SettingsProcesses, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    TempHome home;
    const std::string folder = home.path() + "settings/";
    ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
    const std::string path = folder + "Tintwall.reg";
    const std::string stored =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmar\\Tintwall\\Options]\n"
        "\"PictureSize\"=dword:00000002\n";
    WriteWholeFile(path, stored);
    // Writable, not readable, by the process below (root reads anything: it runs as nobody).
    constexpr uid_t kNobody = 65534;
    // For root, the home becomes traversable by others, and the folder and file are handed to
    // nobody so the dropped child owns them.
    if (geteuid() == 0) {
        ASSERT_EQ(chmod(home.path().c_str(), 0711), 0);
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    }
    // 0200 lets the owner write but not read the file.
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    const pid_t user = StartChild([&] {
        // The group is set before the user, since setgid is refused once the user is no longer
        // root. Exit 3 marks a failed drop.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(3);
        }
        SettingsStore store(path);
        std::string readError;
        try {
            store.read();
        } catch (const platform::RegistryError& error) {
            readError = error.what();
        }
        RegistryKey key(store);
        const bool opened = key.openKey(kKey, true);
        // The read error and lastError must both name the file, and opening for writing must fail,
        // so nothing is saved over an unreadable file. Any miss exits 2.
        if (readError.find(path) == std::string::npos || opened ||
            store.lastError().find(path) == std::string::npos) {
            _exit(2);
        }
    });
    EXPECT_EQ(WaitFor(user), 0);
    // Read permission is given back so the parent can compare the file with the original bytes.
    chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadWholeFile(path), stored);
}

// This process holds the exclusive lock on the ".lock" file beside the settings file, and the
// child's save must give up. alarm(30) kills the child with SIGALRM if it waits for good, which
// gives a nonzero status instead of a hung test.
TEST(SettingsProcesses, ASaveWaitsForTheLockOnlyAFewSeconds) {
    TempHome home;
    const std::string path = home.path() + "Tintwall.reg";
    platform::FileLock held(path + ".lock", platform::FileLock::Mode::Exclusive);
    ASSERT_TRUE(held.isHeld());
    const pid_t saver = StartChild([&] {
        alarm(30);
        SettingsStore store(path);
        RegistryKey key(store);
        if (key.openKey(kKey, true)) {
            _exit(2);
        }
    });
    EXPECT_EQ(WaitFor(saver), 0) << "the save did not give up while another process held the lock";
    // A save that never got the lock creates no settings file.
    EXPECT_FALSE(FileExists(path));
}

// The lock path is a symbolic link to another file. The save must fail, name the lock path in
// lastError, create no settings file and leave the linked file unchanged.
TEST(SettingsProcesses, ALockFilePlantedAsALinkIsRefused) {
    TempHome home;
    const std::string path = home.path() + "Tintwall.reg";
    const std::string victim = home.path() + "victim";
    WriteWholeFile(victim, "keep");
    ASSERT_EQ(symlink(victim.c_str(), (path + ".lock").c_str()), 0);
    SettingsStore store(path);
    EXPECT_FALSE(store.update([](RegDocument& d) {
        d.ensureKey("Software\\A");
        return true;
    }));
    EXPECT_NE(store.lastError().find(path + ".lock"), std::string::npos) << store.lastError();
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadWholeFile(victim), "keep");
}

// Two children each write 40 values with their own prefix at the same time. Afterwards all 80
// values must be present, so neither child's save drops what the other stored.
TEST(SettingsProcesses, TwoProcessesSavingAtOnceLoseNeithersValues) {
    TempHome home;
    const std::string path = home.path() + "Tintwall.reg";
    constexpr int kValues = 40;
    auto writer = [&](char prefix) {
        return [=] {
            SettingsStore store(path);
            RegistryKey key(store);
            for (int i = 0; i < kValues; ++i) {
                if (!key.openKey(kKey, true)) {
                    throw std::runtime_error("cannot open");
                }
                key.writeInteger(prefix + std::to_string(i), i);
            }
        };
    };
    const pid_t first = StartChild(writer('A'));
    const pid_t second = StartChild(writer('B'));
    EXPECT_EQ(WaitFor(first), 0);
    EXPECT_EQ(WaitFor(second), 0);

    SettingsStore store(path);
    RegistryKey key(store);
    ASSERT_TRUE(key.openKeyReadOnly(kKey));
    for (int i = 0; i < kValues; ++i) {
        EXPECT_EQ(key.readInteger("A" + std::to_string(i)), i);
        EXPECT_EQ(key.readInteger("B" + std::to_string(i)), i);
    }
}

// Waits until the settings file holds the given text, or about ten seconds have passed.
bool WaitForFileText(const std::string& path, const std::string& text) {
    // 1000 tries of 10 ms each is about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        if (ReadWholeFile(path).find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The saver writes 300 values in endless generations inside one update each, and is killed at
// several delays after its first save. The file must then read without a recovery notice, with
// every value from the same generation: a save is seen whole or not at all.
TEST(SettingsProcesses, AProcessKilledWhileSavingLeavesACompleteFile) {
    TempHome home;
    const std::string path = home.path() + "Tintwall.reg";
    constexpr int kValues = 300;
    // 200 characters per value make each save tens of kilobytes.
    const std::string filler(200, 'x');
    // The delays vary where in a later save the kill lands.
    for (int delayMs : {0, 1, 3, 7, 15}) {
        const pid_t saver = StartChild([&] {
            SettingsStore store(path);
            RegistryKey key(store);
            for (int generation = 0;; ++generation) {
                // The open's result is not checked; the loop only ends with the kill.
                key.openKey(kKey, true);
                key.beginUpdate();
                for (int i = 0; i < kValues; ++i) {
                    key.writeString("V" + std::to_string(i), std::to_string(generation) + filler);
                }
                key.endUpdate();
            }
        });
        // Kill the saver at some point of a later save, once a first one is complete.
        const bool firstSaveDone = WaitForFileText(path, "\"V0\"=");
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(saver, SIGKILL);
        WaitFor(saver);
        // The check comes after the kill and wait, so a failure never leaves the saver running.
        ASSERT_TRUE(firstSaveDone) << "the saver never completed a save";

        SettingsStore store(path);
        RegistryKey key(store);
        ASSERT_TRUE(key.openKeyReadOnly(kKey));
        EXPECT_EQ(store.takeRecoveryNotice(), "") << "the file was left damaged";
        // Every value is compared with V0, so all must share one generation.
        const std::string first = key.readString("V0");
        for (int i = 1; i < kValues; ++i) {
            ASSERT_EQ(key.readString("V" + std::to_string(i)), first) << "a save was cut in half";
        }
    }
}

}  // namespace
