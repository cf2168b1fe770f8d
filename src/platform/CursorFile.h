#pragma once
// Cursors drawn for the game, kept as PNG pictures in the data folder.

#include <wx/cursor.h>
#include <wx/string.h>

/// The cursor pictured in the PNG at path with its hot spot at (hotX, hotY); the stock cursor
/// fallback when the picture is missing or cannot be read.
wxCursor klLoadCursor(const wxString& path, int hotX, int hotY, wxStockCursor fallback);
