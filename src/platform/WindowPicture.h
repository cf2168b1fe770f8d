#pragma once
// Reading back what the screen shows of a window.

#include <wx/image.h>

class wxWindow;

/// The window's pixels as the screen shows them now, over its full size (menu bar and toolbar
/// included); an invalid image when they cannot be read.
wxImage klCaptureWindow(wxWindow& window);
