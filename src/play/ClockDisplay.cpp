/*
 * Turns a clock reading in milliseconds into text, with negative times shown as zero.
 */
#include "play/ClockDisplay.h"

namespace {

const long kHour = 3600000;
const long kMinute = 60000;
const long kSecond = 1000;
const long kMaxHours = 99;

} // namespace

klClockDisplay klMakeClockDisplay(long elapsed, bool running, bool countdown, long limit, bool showHours)
{
    long t = 0;
    if (running)
        t = countdown ? limit - elapsed : elapsed;
    if (t < 0)
        t = 0;
    klClockDisplay display;
    if (t / kHour > kMaxHours) {
        display.overflow = true;
        t = 0;
    }
    // For 3725000 this gives 1, 2 and 5: "01 : 02 : 05", or "02 : 05" without hours, where full
    // hours are simply dropped.
    const long hours = t / kHour, minutes = (t % kHour) / kMinute, seconds = (t % kMinute) / kSecond;
    if (showHours)
        display.text.Printf("%02ld : %02ld : %02ld", hours, minutes, seconds);
    else
        display.text.Printf("%02ld : %02ld", minutes, seconds);
    return display;
}
