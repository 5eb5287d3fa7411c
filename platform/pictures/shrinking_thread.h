// Shrinking decoded rows to three quarters on a thread of their own.
#pragma once

#include "platform/pictures/three_quarter_rows.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// The decoder's thread only decodes: it fills groups of four rows and hands them over; this
// thread shrinks them, in order, into the bitmap and says how many shrunk rows are done.
class ShrinkingThread {
  public:
    // Shrunk row i goes to `shrunkRow(i)`; `done(rows, last)` hears of the first `rows` shrunk rows
    // being written, `last` with the last of them.
    ShrinkingThread(int width, int channels, std::function<std::uint8_t*(int)> shrunkRow,
                    std::function<void(int rows, bool last)> done);
    // Shrinks every group handed over, then ends the thread.
    ~ShrinkingThread();
    ShrinkingThread(const ShrinkingThread&) = delete;
    ShrinkingThread& operator=(const ShrinkingThread&) = delete;

    // Four rows to fill for the next group; waits while every buffer still waits to be shrunk.
    std::uint8_t* const* Fill();
    // Hands over the group of the last Fill with its first `count` rows filled; `last` when no
    // more groups come.
    void Hand(int count, bool last);

  private:
    static constexpr int kGroups = 8;

    void Run();

    ThreeQuarterRows shrinker_;
    std::function<std::uint8_t*(int)> shrunkRow_;
    std::function<void(int, bool)> done_;
    std::vector<std::uint8_t> buffers_;
    std::array<std::array<std::uint8_t*, 4>, kGroups> rows_{};
    std::array<int, kGroups> counts_{};
    std::array<bool, kGroups> lasts_{};
    long handed_ = 0;
    long shrunk_ = 0;
    bool closing_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
};

}  // namespace platform
