// Date-time values in days since 1899-12-30, counted in the local time zone.
#include "platform/system/local_time.h"

namespace platform {
namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr double kEpochOffsetDays = 25569.0;

}  // namespace

double LocalTimeAsDays(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // timegm reads the broken-down local time as if it were UTC, which gives the local clock's
    // reading as a count of seconds, daylight saving included.
    const double seconds = static_cast<double>(timegm(&local));
    return kEpochOffsetDays + seconds / 86400.0;
}

double LocalNowAsDays() {
    return LocalTimeAsDays(std::time(nullptr));
}

}  // namespace platform
