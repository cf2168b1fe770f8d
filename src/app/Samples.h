#pragma once
// The sample pictures the game brings along, copied where the player's puzzles start on the
// first run.

#include <wx/string.h>

/// Creates destination (with any missing parents) and copies every file of samplesDir into it,
/// overwriting files of the same name. When samplesDir cannot be opened the player is told and
/// nothing is copied (false).
bool klCopySamples(const wxString& samplesDir, const wxString& destination);
