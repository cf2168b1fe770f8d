/*
 * Checks that klSplitTime breaks a millisecond count into hours, minutes and seconds and drops any
 * fraction of a second.
 */
#include <gtest/gtest.h>

#include "play/TimeSplit.h"

TEST(TimeSplit, SplitsMillisecondsIntoWholeHoursMinutesAndSeconds)
{
    // 3725000 ms is 3600 s + 120 s + 5 s, hence 1, 2, 5; 999 ms stays at 0 seconds.
    const struct {
        int milliseconds;
        int hours, minutes, seconds;
    } cases[] = {
        {0, 0, 0, 0},
        {999, 0, 0, 0},
        {5000, 0, 0, 5},
        {61000, 0, 1, 1},
        {3599999, 0, 59, 59},
        {3725000, 1, 2, 5},
        {356400000, 99, 0, 0},
    };
    for (const auto& c : cases) {
        const klTimeSplit split = klSplitTime(c.milliseconds);
        EXPECT_EQ(split.hours, c.hours) << c.milliseconds;
        EXPECT_EQ(split.minutes, c.minutes) << c.milliseconds;
        EXPECT_EQ(split.seconds, c.seconds) << c.milliseconds;
    }
}
