#pragma once
// Playing times in whole hours, minutes and seconds, as the finishing message and the score
// list write them.

struct klTimeSplit
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// Splits milliseconds into hours, minutes and seconds; the milliseconds left over are dropped.
klTimeSplit klSplitTime(int milliseconds);
