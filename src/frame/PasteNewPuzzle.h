#pragma once
// A new puzzle from a picture on the clipboard.

/// Makes a new puzzle from the clipboard's bitmap (nothing happens without one). The picture is
/// kept in a temporary JPEG file for as long as the new puzzle is being made.
void klPasteNewPuzzle();
