#include "app/WindowPlacement.h"

#include <algorithm>

namespace {

// A side of length within [minimum, available] and its start within [first, first + available).
void FitSide(int& start, int& length, int first, int available, int minimum)
{
    length = std::clamp(length, std::min(minimum, available), available);
    start = std::clamp(start, first, first + available - length);
}

} // namespace

wxRect klFitToWorkArea(const wxRect& window, const wxRect& work)
{
    wxRect fitted = window;
    FitSide(fitted.x, fitted.width, work.x, work.width, klMinFrameWidth);
    FitSide(fitted.y, fitted.height, work.y, work.height, klMinFrameHeight);
    return fitted;
}
