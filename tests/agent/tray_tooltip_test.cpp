/*
 * Checks the tray tooltip that TrayToolTip builds from a title, the shown picture's caption, the
 * automatic-change switch, the interval in hours, the last change and now, both times counted in
 * days. Under a German default locale the date of a change beyond tomorrow comes out as day, month
 * and two-digit year.
 */
#include "agent/tray_tooltip.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

constexpr double kNoon = 46091.5;  // 2026-03-10 12:00
constexpr double kHour = 1.0 / 24.0;

TEST(TrayToolTip, NamesThePictureAndWhenTheNextChangeComes) {
    struct Case {
        const char* name;
        bool autoChange;
        double lastChange;
        int interval;
        const char* expected;
    };
    // Times are worked in days: two hours before noon plus an 8-hour interval gives 18:00 today,
    // 96 hours after noon lands four days on, and a change 25 hours ago with a 24-hour interval or
    // a never-made change counts as due.
    const Case cases[] = {
        {"off: no next change", false, kNoon, 24, "Tintwall\nPicture: Dunes (2024, Ana)"},
        {"later today", true, kNoon - 2 * kHour, 8, "Next change: today at 18:00"},
        {"tomorrow", true, kNoon, 24, "Next change: tomorrow at 12:00"},
        {"in four days", true, kNoon, 96, "Next change: 14.03.26 at 12:00"},
        {"due", true, kNoon - 25 * kHour, 24, "Next change: within a minute"},
        {"never changed", true, 0.0, 24, "Next change: within a minute"},
    };
    // Saves the default locale so that later tests format as before; it is restored after the
    // loop.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases) {
        const QString text = TrayToolTip(
            {"Tintwall", "Dunes (2024, Ana)", c.autoChange, c.interval, c.lastChange, kNoon});
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.expected)))
            << c.name << ": " << text.toStdString();
    }
    EXPECT_EQ(TrayToolTip({"Tintwall", "", false, 24, kNoon, kNoon}), "Tintwall")
        << "no picture shown";
    QLocale::setDefault(saved);
}

}  // namespace
