/*
 * Checks how klMakeClockDisplay turns milliseconds into the clock's text, counting up or down,
 * with or without hours, and when it reports an overflow.
 */
#include <gtest/gtest.h>

#include "play/ClockDisplay.h"

TEST(ClockDisplay, ShowsTheTimeAsTheClockCounts)
{
    const long hour = 3600000, minute = 60000;
    // Rounding is downwards: 3725999 ms is one hour, two minutes, five seconds and 999 ms, shown
    // as 01 : 02 : 05. A countdown subtracts first, so 60000 - 1500 = 58500 ms shows 58 seconds.
    // At 100 hours the count-up wraps to zero and sets overflow, while an overrun countdown stays
    // at zero without it.
    const struct {
        const char* what;
        long elapsed;
        bool running;
        bool countdown;
        long limit;
        bool hours;
        const char* text;
        bool overflow;
    } cases[] = {
        {"count-up at the start", 0, true, false, 0, true, "00 : 00 : 00", false},
        {"count-up drops milliseconds", 3725999, true, false, 0, true, "01 : 02 : 05", false},
        {"count-up without hours", 3725000, true, false, 0, false, "02 : 05", false},
        {"99 hours still show", 99 * hour + 59 * minute + 59000, true, false, 0, true, "99 : 59 : 59", false},
        {"past 99 hours starts again", 100 * hour, true, false, 0, true, "00 : 00 : 00", true},
        {"1-minute countdown starts at one minute", 0, true, true, minute, true, "00 : 01 : 00", false},
        {"countdown shows what is left", 1500, true, true, minute, true, "00 : 00 : 58", false},
        {"countdown resumed after 3 of 10 minutes", 3 * minute, true, true, 10 * minute, true, "00 : 07 : 00", false},
        {"countdown overrun shows zero", minute + 5000, true, true, minute, true, "00 : 00 : 00", false},
        {"stopped count-up shows zero", 5 * minute, false, false, 0, true, "00 : 00 : 00", false},
        {"stopped countdown shows zero", 5 * minute, false, true, 10 * minute, true, "00 : 00 : 00", false},
    };
    for (const auto& c : cases) {
        const klClockDisplay display = klMakeClockDisplay(c.elapsed, c.running, c.countdown, c.limit, c.hours);
        EXPECT_EQ(display.text, c.text) << c.what;
        EXPECT_EQ(display.overflow, c.overflow) << c.what;
    }
}
