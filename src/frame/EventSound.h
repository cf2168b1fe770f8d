#pragma once
// The sound the player chose for an event of the game ("Drop Piece", "Time's Up", ...).

#include <wx/string.h>

class klSettings;

/// Plays an event's sound when sounds are on and the event is enabled; false otherwise, or when
/// its wave cannot be loaded or played. synchronous waits until it has finished.
bool klPlayEventSound(klSettings& settings, const wxString& eventName, bool synchronous = false);
