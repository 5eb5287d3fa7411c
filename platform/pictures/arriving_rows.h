// The rows of a bitmap that a decoder fills on a thread of its own while others read them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

namespace platform {

class ArrivingRows {
  public:
    // Blocks until the first `count` rows are there or the decoder gave up; raises PictureError
    // with the decoder's text when it gave up before them.
    void WaitFor(int count) const;
    // Blocks until the decoder is done; raises PictureError when it failed.
    void WaitForAll() const;

    // The decoder's side: the first `count` rows are written.
    void Publish(int count);
    // The decoder's side: no more rows come; a failure's text, or empty when all are there.
    void Finish(std::string failure);

  private:
    std::atomic<int> rows_{0};
    bool finished_ = false;
    std::string failure_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
};

}  // namespace platform
