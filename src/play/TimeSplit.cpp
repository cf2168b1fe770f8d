/*
 * Takes off hours, then minutes, then seconds: 3725999 milliseconds give 1, 2 and 5.
 */
#include "play/TimeSplit.h"

klTimeSplit klSplitTime(int milliseconds)
{
    klTimeSplit split;
    split.hours = milliseconds / 3600000;
    split.minutes = (milliseconds - split.hours * 3600000) / 60000;
    split.seconds = (milliseconds - split.hours * 3600000 - split.minutes * 60000) / 1000;
    return split;
}
