#pragma once
// Pictures taken from the clipboard.

#include <wx/bitmap.h>
#include <wx/image.h>

/// The clipboard can be opened and offers a bitmap.
bool klClipboardHasBitmap();
/// The clipboard's bitmap, or an invalid bitmap when it offers none or cannot be opened.
wxBitmap klReadClipboardBitmap();
/// A picture wider than the display is scaled to the display's width, keeping its aspect ratio;
/// any other picture is returned as it is.
wxImage klFitToDisplayWidth(const wxImage& picture, int displayWidth);
