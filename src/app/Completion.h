#pragma once
// What happens when a drop finishes the puzzle: the clock stops, the player is congratulated and
// told the time, a timed game enters the high-score table, and the player chooses what to do
// next (wallpaper, restart, another puzzle or quit).

#include <wx/string.h>

class klPuzzleCanvas;
class klPuzzleDocument;

class klCompletion
{
public:
    /// For the tray on which the finishing drop happened.
    explicit klCompletion(klPuzzleCanvas& tray);

    /// The whole sequence, for a puzzle whose completed flag is set. The chosen action runs once
    /// the current event has been handled, so the caller may still use the puzzle afterwards.
    void Run();
    /// 1 wallpaper, 2 restart, 3 a new puzzle, 4 quit; anything else does nothing.
    void DoCompletionAction(int action);
    /// Writes the picture into the "Wallpaper" folder and makes it the desktop's wallpaper; tells
    /// the player and returns false when either fails.
    bool SaveAsWallpaper();

private:
    /// Stops the clock of a timed game, enters the score and returns the sentence about the time;
    /// empty when the game was untimed or its time had already been taken.
    wxString TakeTime(klPuzzleDocument& document);

    klPuzzleCanvas& m_tray;
};
