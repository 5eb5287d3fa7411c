// Row bands on threads: the calling thread takes the first band itself.
#include "platform/pictures/parallel_rows.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Below this many rows a band costs less than starting a thread for it.
constexpr int kMinRowsPerBand = 32;

int BandCount(int rows) {
    // Counting the cores reads a system file, so it is done once.
    static const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return std::clamp(rows / kMinRowsPerBand, 1, cores);
}

}  // namespace

void ForEachRowBand(int first, int last, const std::function<void(int, int)>& work) {
    const int rows = last - first;
    if (rows <= 0) {
        return;
    }
    const int bands = BandCount(rows);
    // A failure on a helper (memory running out) reaches the caller as it would without threads.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(static_cast<std::size_t>(bands - 1));
        for (int band = 1; band < bands; ++band) {
            const int begin = first + rows * band / bands;
            const int end = first + rows * (band + 1) / bands;
            helpers.emplace_back([&work, &failures, band, begin, end] {
                try {
                    work(begin, end);
                } catch (...) {
                    failures[static_cast<std::size_t>(band)] = std::current_exception();
                }
            });
        }
        work(first, first + rows / bands);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace platform
