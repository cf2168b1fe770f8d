#pragma once
// A new puzzle from a picture on the clipboard.

#include <wx/image.h>

/// The clipboard can be opened and offers a bitmap.
bool klClipboardHasBitmap();
/// A picture wider than the display is scaled to the display's width, keeping its aspect ratio;
/// any other picture is returned as it is.
wxImage klFitToDisplayWidth(const wxImage& picture, int displayWidth);
/// Makes a new puzzle from the clipboard's bitmap (nothing happens without one). The picture is
/// kept in a temporary JPEG file for as long as the new puzzle is being made.
void klPasteNewPuzzle();
