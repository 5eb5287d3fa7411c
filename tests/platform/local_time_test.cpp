/*
 * Checks that LocalTimeAsDays turns seconds since the Unix epoch into days since 1899-12-30 in the
 * TZ zone. For example, 1797336000 s is 20802.5 days, plus 25569 gives 46371.5; EST5 subtracts
 * 5/24 of a day.
 */
#include "platform/system/local_time.h"
#include "temp_home.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(LocalTime, CountsDaysSince18991230InTheLocalZone) {
    TempHome home;
    const std::pair<const char*, double> zones[] = {{"UTC0", 0.0}, {"EST5", -5.0 / 24}};
    for (const auto& [zone, shift] : zones) {
        home.setEnv("TZ", zone);
        tzset();
        EXPECT_DOUBLE_EQ(platform::LocalTimeAsDays(0), 25569.0 + shift) << zone;
        // 2026-12-15 12:00 UTC
        EXPECT_DOUBLE_EQ(platform::LocalTimeAsDays(1797336000), 46371.5 + shift) << zone;
    }
    home.setEnv("TZ", std::nullopt);
    tzset();
}

}  // namespace
