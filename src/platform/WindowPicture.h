#pragma once
// Reading back what the screen shows of a window.

#include <wx/image.h>

class wxWindow;

/// What the screen shows now at the window's place, over its full size (menu bar and toolbar
/// included, and whatever lies on top of it); an invalid image when the screen cannot be read.
wxImage klCaptureWindow(wxWindow& window);
