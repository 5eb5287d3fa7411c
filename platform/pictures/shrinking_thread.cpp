/*
 * The decoder's thread calls Fill for four row buffers, writes into them and calls Hand; Run, on
 * its own thread, takes the groups in the order handed, shrinks each into the rows shrunkRow gives
 * and reports the running total through done. handed_ and shrunk_ only grow, under mutex_; their
 * difference counts the groups waiting, and each counter modulo kGroups picks a slot, so the eight
 * groups form a ring. The destructor sets closing_ and joins only after Run has drained every
 * handed group.
 */
#include "platform/pictures/shrinking_thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// Everything waits for the decoder, and this thread only follows it: when both want the same
// core, the decoder should get it. This thread alone becomes nicer than the one that started it
// (the decoder); a failure to change it costs nothing but time.
constexpr int kNicerThanTheDecoder = 10;
// Linux niceness stops at 19, so the raise is clamped there.
constexpr int kNicest = 19;

void GiveWayToTheDecoder() {
    const auto self = static_cast<id_t>(::gettid());
    // getpriority may return -1 as a real niceness, so only a set errno tells a failure.
    errno = 0;
    const int niceness = ::getpriority(PRIO_PROCESS, self);
    if (errno == 0) {
        ::setpriority(PRIO_PROCESS, self, std::min(niceness + kNicerThanTheDecoder, kNicest));
    }
}

}  // namespace

ShrinkingThread::ShrinkingThread(int width, int channels,
                                 std::function<std::uint8_t*(int)> shrunkRow,
                                 std::function<void(int rows, bool last)> done)
    : shrinker_(width, channels), shrunkRow_(std::move(shrunkRow)), done_(std::move(done)) {
    const std::size_t rowBytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    buffers_.resize(rowBytes * 4 * kGroups);
    for (int group = 0; group < kGroups; ++group) {
        for (int row = 0; row < 4; ++row) {
            rows_[static_cast<std::size_t>(group)][static_cast<std::size_t>(row)] =
                buffers_.data() + rowBytes * static_cast<std::size_t>(group * 4 + row);
        }
    }
    thread_ = std::thread([this] { Run(); });
}

ShrinkingThread::~ShrinkingThread() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint8_t* const* ShrinkingThread::Fill() {
    std::unique_lock lock(mutex_);
    // With kGroups 8, handed 10 and shrunk 2 this waits: slot 2 still holds group 2 until Run
    // finishes it.
    changed_.wait(lock, [this] { return handed_ - shrunk_ < kGroups; });
    return rows_[static_cast<std::size_t>(handed_ % kGroups)].data();
}

void ShrinkingThread::Hand(int count, bool last) {
    {
        const std::lock_guard lock(mutex_);
        const auto slot = static_cast<std::size_t>(handed_ % kGroups);
        counts_[slot] = count;
        lasts_[slot] = last;
        ++handed_;
    }
    changed_.notify_all();
}

void ShrinkingThread::Run() {
    GiveWayToTheDecoder();
    int shrunkRows = 0;
    for (;;) {
        std::size_t slot = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return shrunk_ < handed_ || closing_; });
            // Closing ends the loop only once every handed group is shrunk.
            if (shrunk_ == handed_) {
                return;
            }
            slot = static_cast<std::size_t>(shrunk_ % kGroups);
        }
        // The slot is read without the lock because Fill hands it out again only after shrunk_ has
        // passed it below.
        const int count = counts_[slot];
        std::uint8_t* shrunk[3];
        for (int i = 0; i < ThreeQuarterLength(count); ++i) {
            shrunk[i] = shrunkRow_(shrunkRows + i);
        }
        shrinker_.Shrink(rows_[slot].data(), count, shrunk);
        // A group of 4 rows adds 3 shrunk rows, a final group of 2 adds 2.
        shrunkRows += ThreeQuarterLength(count);
        done_(shrunkRows, lasts_[slot]);
        {
            const std::lock_guard lock(mutex_);
            ++shrunk_;
        }
        changed_.notify_all();
    }
}

}  // namespace platform
