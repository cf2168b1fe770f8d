#pragma once
// The settings dialog's design size, scaled to the display.

#include <wx/gdicmn.h>

/// The settings dialog's smallest client size on a display of this many pixels per inch
/// (vertical): 350 x 390 at 96, scaled with the resolution, where 120 counts as a factor of 1.14.
wxSize klSettingsDialogMinimumSize(int pixelsPerInch);
