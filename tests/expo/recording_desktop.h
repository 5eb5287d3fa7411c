// A desktop that takes every picture and writes down what it was told, one line per call.
#pragma once

#include "expo/desktop_refresh.h"

#include <string>
#include <vector>

// Each override appends one line to calls and returns the same fixed WallpaperResult, so tests can
// compare calls with an expected list.
class RecordingDesktop : public DesktopSetter {
  public:
    // monitorPictures answers SpannedOrEach unless another value is passed here, which lets tests
    // see how the caller reacts to each kind.
    explicit RecordingDesktop(
        platform::MonitorPictures takes = platform::MonitorPictures::SpannedOrEach)
        : takes_(takes) {}

    platform::MonitorPictures monitorPictures() const override { return takes_; }
    platform::WallpaperResult setMonitors(
        const std::vector<platform::MonitorPicture>& pictures) override {
        // Each picture adds " [name left,top path]", so two monitors give "monitors [A 0,0 /a.bmp]
        // [B 1920,0 /b.bmp]".
        std::string call = "monitors";
        for (const platform::MonitorPicture& picture : pictures) {
            call += " [" + picture.name + " " + std::to_string(picture.left) + "," +
                    std::to_string(picture.top) + " " + picture.path + "]";
        }
        return record(call);
    }
    platform::WallpaperResult setSpanned(const std::string& path) override {
        return record("spanned " + path);
    }
    platform::WallpaperResult setLockScreen(const std::string& path) override {
        return record("lock screen " + path);
    }

    // One line per call, in call order; public so tests read it directly.
    std::vector<std::string> calls;

  private:
    platform::WallpaperResult record(const std::string& call) {
        calls.push_back(call);
        return platform::WallpaperResult{true, "recording", "", false};
    }

    platform::MonitorPictures takes_;
};
