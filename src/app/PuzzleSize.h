#pragma once
// The size a new puzzle's picture is scaled to.

#include <wx/gdicmn.h>

/// percent -1 keeps the picture's own size. Otherwise the longer side of the picture (the width
/// when it is wider than high, else the height) becomes percent of the display's side, and the
/// other side follows the picture's aspect ratio; each product is truncated toward zero.
wxSize klComputePuzzleSize(const wxSize& image, int percent, const wxSize& display);
