#pragma once
// What the game says and writes when a puzzle is finished, apart from the windows that show it,
// so that it can be checked without a display.

#include <wx/string.h>

/// "Congratulations, <name>!", or "Congratulations!" without a name.
wxString klCompletionTitle(const wxString& userName);

/// The sentence that tells a timed player how long they took (mode 1 timed play, 2 beat the
/// clock, with its countdown in milliseconds); empty for an untimed puzzle.
wxString klCompletionMessage(int timerMode, int countdown, int elapsed);

/// The wallpaper picture for a puzzle file whose picture has this image type (klImageData): in
/// folder, named after the file without its folder and extension, with ".jpg" for a JPEG and
/// ".png" for any other picture. A name without an extension is kept whole.
wxString klWallpaperPath(const wxString& folder, const wxString& documentPath, int pictureType);
