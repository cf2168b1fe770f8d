#pragma once
// The sister product Glimmerwall keeps a small ini file ("glimmerwall.ini") that this game reads:
// the player's name and the image-pack folder.

#include <wx/string.h>

/// $XDG_CONFIG_HOME/glimmerwall.ini (or ~/.config/glimmerwall.ini).
wxString klGetSisterIniFile();
/// Reads key of section from an ini file the way the sister product writes it: section and key
/// names without regard to case, blanks around names and values ignored, one pair of quotes
/// around a value removed. False when the file cannot be read; value is empty when the key is
/// missing.
bool klReadIniString(const wxString& file, const wxString& section, const wxString& key, wxString& value);
