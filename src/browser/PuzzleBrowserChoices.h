#pragma once
// What the puzzle browser offers before the player chooses: its file types, the stored file-type
// entry checked, the folder it opens in, and where and how large it opens.

#include <wx/gdicmn.h>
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

/// Where the picker opens on the work area: where the player left it (stored, empty when never),
/// moved inside the work area; else centred at a comfortable share of it. Never smaller than
/// minimum, never larger than the work area.
wxRect klPuzzleBrowserPlacement(const wxRect& stored, const wxRect& workArea, const wxSize& minimum);
/// The sash of a browser of that width: the stored one while both panes keep minimumPane, else a
/// third of the width (at least minimumPane).
int klPuzzleBrowserSash(int stored, int browserWidth, int minimumPane);
