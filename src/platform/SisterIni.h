#pragma once
// The sister product Glimmerwall keeps a small ini file ("glimmerwall.ini") that this game reads:
// the player's name and the image-pack folder; the game also writes its own image-pack folder
// there when the sister product is not installed.

#include <string>
#include <wx/string.h>

/// $XDG_CONFIG_HOME/glimmerwall.ini (or ~/.config/glimmerwall.ini).
wxString klGetSisterIniFile();
/// Reads key of section from an ini file the way the sister product writes it: section and key
/// names without regard to case, blanks around names and values ignored, one pair of quotes
/// around a value removed. False when the file cannot be read; value is empty when the key is
/// missing.
bool klReadIniString(const wxString& file, const wxString& section, const wxString& key, wxString& value);
/// Sets key of section, keeping every other line of the file; the section is added at the end
/// when missing, and the file is created when missing. The file is replaced by a safe save, and
/// only when its text changes. False when it cannot be written.
bool klWriteIniString(const wxString& file, const wxString& section, const wxString& key, const wxString& value);
/// A value as one ini line holds it: control characters, line breaks among them, are left out,
/// so that a value never adds lines of its own.
wxString klIniValue(const wxString& text);
/// Text written by the sister product: UTF-8 from its newer versions, the Windows code page from
/// older ones.
wxString klDecodeSisterText(const std::string& bytes);
