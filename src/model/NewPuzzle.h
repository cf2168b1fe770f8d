#pragma once
// Making a new puzzle from what the player chose: a picture file or a puzzle template. The game's
// new-puzzle flow and the command-line companion share it, so both cut the same puzzle.

#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "model/Puzzle.h"

class klRandom;

/// Timer mode numbers, as the settings name them and the puzzle file stores them.
enum klTimerMode { klTIMER_NONE = 0, klTIMER_TIMED_PLAY = 1, klTIMER_BEAT_THE_CLOCK = 2 };

/// Whether a puzzle of that mode is timed: counted up or down.
inline bool klIsTimedMode(int mode)
{
    return mode == klTIMER_TIMED_PLAY || mode == klTIMER_BEAT_THE_CLOCK;
}

/// "No timer" 0, "Timed play" 1, "Beat the clock" 2; any other name 0.
int klTimerModeFromName(const wxString& name);

/// The range of "Beat the clock" minutes the dialogs offer. A limit of 0 would end the puzzle
/// with "Time's up!" the moment it opens.
constexpr int klMIN_COUNTDOWN_MINUTES = 1;
constexpr int klMAX_COUNTDOWN_MINUTES = 100;
/// The countdown of a new "Beat the clock" puzzle in milliseconds for the stored minutes, which
/// an edited settings file may have set below the range.
int klCountdownMilliseconds(int minutes);

/// What a new puzzle is cut with besides the library's edge set (klCutOptions::edgeSet).
struct klNewPuzzleChoice
{
    /// Percent of the display, -1 for the picture's own size; ignored when size is given.
    int percent = 40;
    /// A size in pixels instead of the percent; wxDefaultSize for none.
    wxSize size = wxDefaultSize;
    int edgeEffect = klEDGE_SMART_OUTLINE;
};

/// The kind of puzzle a chosen file makes: 1 for a picture, the template's kind for a ".klt"
/// file (any case). A file that is no template gives 0 and the player is told so.
int klCheckPuzzleKind(const wxString& path, const wxString& caption);

/// Cuts a new puzzle of that kind from the picture or template at path and lays it out; null
/// after the player has been told why (a template the game cannot use, a picture that cannot be
/// cut).
std::unique_ptr<klPuzzle> klMakeNewPuzzle(const wxString& path, int kind, const klNewPuzzleChoice& choice,
                                          const klCutOptions& options, klRandom& random);
