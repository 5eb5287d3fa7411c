/*
 * Publishes a decoder's progress to reader threads: Publish and Finish update the count under the
 * mutex and wake every waiter, while WaitFor first tries a lock-free acquire read and blocks only
 * when that falls short.
 */
#include "platform/pictures/arriving_rows.h"

#include "platform/metafile/picture_error.h"

#include <climits>

namespace platform {

void ArrivingRows::WaitFor(int count) const {
    if (rows_.load(std::memory_order_acquire) >= count) {
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_ || rows_.load() >= count; });
    if (rows_.load() < count && !failure_.empty()) {
        throw PictureError(failure_);
    }
}

void ArrivingRows::WaitForAll() const {
    WaitFor(INT_MAX);
}

void ArrivingRows::Publish(int count) {
    {
        const std::lock_guard lock(mutex_);
        // Stored under the lock so that a waiter between its check and its sleep cannot miss this
        // notify.
        rows_.store(count, std::memory_order_release);
    }
    changed_.notify_all();
}

void ArrivingRows::Finish(std::string failure) {
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        failure_ = std::move(failure);
        if (failure_.empty()) {
            // INT_MAX satisfies every WaitFor, WaitForAll's included; after a failure the count
            // stays short, so only waiters beyond it throw.
            rows_.store(INT_MAX, std::memory_order_release);
        }
    }
    changed_.notify_all();
}

}  // namespace platform
