#pragma once
// The choices through which the dialogs show and change the puzzle set, the piece size and the
// puzzle size of the settings. A choice lists names as the player reads them (translated where
// the catalogue knows them); the settings keep the names the library uses.

#include <wx/arrstr.h>

class klPuzzleSets;
class klSettings;
class wxItemContainer;

/// Fills a choice with the library's puzzle set names and selects the current set.
void klFillPuzzleSetChoice(wxItemContainer& control, const klSettings& settings, const klPuzzleSets& library);
void klFillPuzzleSetChoice(wxItemContainer& control, const klSettings& settings, const wxArrayString& puzzleSetNames);
/// Fills a choice with the edge set names of the current puzzle set (none when the library has no
/// such set) and selects the current piece size; when that names none of them, the first entry
/// becomes the piece size.
void klFillPieceSizeChoice(wxItemContainer& control, klSettings& settings, const klPuzzleSets& library);
void klFillPieceSizeChoice(wxItemContainer& control, klSettings& settings, const wxArrayString& edgeSetNames);
/// The puzzle set at index of the library's list (as klFillPuzzleSetChoice lists it) becomes the
/// current set; an index outside the list changes nothing.
void klChoosePuzzleSet(klSettings& settings, int index, const klPuzzleSets& library);
/// The piece size at index of the current set's list (as klFillPieceSizeChoice lists it) becomes
/// the current piece size; an index outside the list changes nothing.
void klChoosePieceSize(klSettings& settings, int index, const klPuzzleSets& library);
/// Fills a choice with "Original size", "100" ... "10" and selects the current puzzle size.
void klFillPuzzleSizeChoice(wxItemContainer& control, const klSettings& settings);
