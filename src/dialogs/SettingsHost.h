#pragma once
// What the settings dialog needs beyond the settings it edits: the puzzle library the piece sizes
// come from, the help book, and the two changes that show at once outside the dialog. The game
// provides it; a test provides its own, so the dialog opens without the game around it.

#include <wx/string.h>

class klPuzzleSets;
class klSettings;

class klSettingsHost
{
public:
    virtual ~klSettingsHost() = default;

    /// The live settings the pages edit.
    virtual klSettings& GetSettings() = 0;
    virtual klPuzzleSets& GetPuzzleSets() = 0;
    /// Opens the help book at the topics indexed under keyword.
    virtual void ShowHelp(const wxString& keyword) = 0;
    /// Shows the background the settings now name on both trays.
    virtual void ApplyBackground() = 0;
    /// Draws the pieces of both trays in the look the settings now name.
    virtual void ApplyPieceLook() = 0;
    /// Draws pieces the way "AcceleratedDrawing" now says.
    virtual void ApplyDrawingOption() = 0;
};
