#pragma once
// The text the clock on the toolbar shows, apart from the control so that it can be checked
// without a window.

#include <wx/string.h>

struct klClockDisplay
{
    /// "hh : mm : ss", or "mm : ss" without hours, each number with at least two digits.
    wxString text;
    /// Counting up went past 99 hours: the clock starts again at 0 and shows 0.
    bool overflow = false;
};

/// What the clock shows for its reading. Only a running clock counts: a stopped one shows zero,
/// whatever its mode. A countdown shows what is left of limit, never less than zero.
klClockDisplay klMakeClockDisplay(long elapsed, bool running, bool countdown, long limit, bool showHours);
