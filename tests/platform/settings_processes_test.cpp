// The settings file shared by processes: concurrent saves and a save cut short by a kill.
#include "platform/system/registry_key.h"
#include "platform/system/settings_store.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::RegistryKey;
using platform::SettingsStore;

constexpr const char* kKey = "\\Software\\Quillmar\\Tintwall\\Options";

// Runs `body` in a child process; returns its pid.
template <typename Body>
pid_t StartChild(Body body) {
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

int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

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
    for (int i = 0; i < 1000; ++i) {
        if (ReadWholeFile(path).find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(SettingsProcesses, AProcessKilledWhileSavingLeavesACompleteFile) {
    TempHome home;
    const std::string path = home.path() + "Tintwall.reg";
    constexpr int kValues = 300;
    const std::string filler(200, 'x');
    for (int delayMs : {0, 1, 3, 7, 15}) {
        const pid_t saver = StartChild([&] {
            SettingsStore store(path);
            RegistryKey key(store);
            for (int generation = 0;; ++generation) {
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
        ASSERT_TRUE(firstSaveDone) << "the saver never completed a save";

        SettingsStore store(path);
        RegistryKey key(store);
        ASSERT_TRUE(key.openKeyReadOnly(kKey));
        EXPECT_EQ(store.takeRecoveryNotice(), "") << "the file was left damaged";
        const std::string first = key.readString("V0");
        for (int i = 1; i < kValues; ++i) {
            ASSERT_EQ(key.readString("V" + std::to_string(i)), first) << "a save was cut in half";
        }
    }
}

}  // namespace
