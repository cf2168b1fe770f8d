#pragma once
// Where the main frame opens: the stored placement, made to fit the screen it is on. A settings
// file may hold any numbers; a frame of a hundred thousand pixels each way would take gigabytes
// for its trays before the player saw anything.

#include <wx/gdicmn.h>

/// The smallest frame that still shows the trays usefully.
constexpr int klMinFrameWidth = 200;
constexpr int klMinFrameHeight = 150;

/// window made no larger than work (and no smaller than the minimum, where work allows) and
/// moved inside work.
wxRect klFitToWorkArea(const wxRect& window, const wxRect& work);
