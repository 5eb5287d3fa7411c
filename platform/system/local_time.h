// Local date and time as the program stores it: days since 1899-12-30 00:00 local time.
#pragma once

#include <ctime>

namespace platform {

// The local time of `moment` as days since 1899-12-30, the time of day as the fraction.
double LocalTimeAsDays(std::time_t moment);
// The same for now.
double LocalNowAsDays();

}  // namespace platform
