#pragma once
// The game's version, as the build names it.

#include <wx/string.h>

/// The version number, for instance "0.1.0".
wxString klGetVersion();
