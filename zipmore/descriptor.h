// An owned file descriptor, closed on release.
#pragma once

#include <unistd.h>

#include <utility>

namespace zipmore {

class descriptor {
  public:
    descriptor() = default;
    explicit descriptor(int value) : value_(value) {}
    descriptor(descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
    descriptor& operator=(descriptor&& other) noexcept {
        reset(std::exchange(other.value_, -1));
        return *this;
    }
    ~descriptor() { reset(); }

    int get() const { return value_; }
    bool valid() const { return value_ >= 0; }
    // Hands the descriptor on without closing it.
    int release() { return std::exchange(value_, -1); }
    void reset(int value = -1) {
        if (value_ >= 0) {
            ::close(value_);
        }
        value_ = value;
    }

  private:
    int value_ = -1;
};

}  // namespace zipmore
