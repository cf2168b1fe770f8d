#pragma once
// What the puzzle browser offers before the player chooses: its file types, the stored file-type
// entry checked, and the folder it opens in.

#include <wx/string.h>

/// The file types: JPEG, PNG, BMP, templates, and every picture the game reads.
wxString klPuzzleBrowserFilter();
/// The number of entries of klPuzzleBrowserFilter.
constexpr int kPuzzleBrowserFilterCount = 5;
/// The stored entry, or the first when it names none.
int klCheckedBrowserFilterIndex(int stored);
/// Where the folder tree opens: the folder last chosen from when it still exists, else the
/// player's pictures folder (else the home folder).
wxString klPuzzleBrowserStartFolder(const wxString& puzzleDir);
