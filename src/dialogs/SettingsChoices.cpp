#include "dialogs/SettingsChoices.h"

#include <wx/ctrlsub.h>
#include <wx/intl.h>

#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "settings/Settings.h"

namespace {

// The names of the shipped puzzle sets and piece sizes come from the library's files; they are
// listed here for the catalogues. A set of the player's own shows its names as they are.
[[maybe_unused]] const char* const kShippedLibraryNames[] = {
    wxTRANSLATE("Normal"), wxTRANSLATE("Wavy"),    wxTRANSLATE("Crystal"), wxTRANSLATE("Toothed"),
    wxTRANSLATE("Small"),  wxTRANSLATE("Regular"), wxTRANSLATE("Large"),   wxTRANSLATE("Huge"),
};

// The names as a choice shows them; the settings keep the names the library uses.
void AppendTranslated(wxItemContainer& control, const wxArrayString& names)
{
    for (const wxString& name : names)
        control.Append(wxGetTranslation(name));
}

bool PickName(const wxArrayString& names, int index, wxString& setting)
{
    if (index < 0 || index >= int(names.size()))
        return false;
    setting = names[index];
    return true;
}

}  // namespace

void klFillPuzzleSetChoice(wxItemContainer& control, const klSettings& settings, const klPuzzleSets& library)
{
    klFillPuzzleSetChoice(control, settings, library.GetNames());
}

void klFillPuzzleSetChoice(wxItemContainer& control, const klSettings& settings, const wxArrayString& puzzleSetNames)
{
    control.Clear();
    AppendTranslated(control, puzzleSetNames);
    // Set names are matched exactly, as the library finds them.
    int index = puzzleSetNames.Index(settings.m_puzzleSet, true);
    if (index != wxNOT_FOUND)
        control.SetSelection(index);
}

void klFillPieceSizeChoice(wxItemContainer& control, klSettings& settings, const klPuzzleSets& library)
{
    const klPuzzleSet* set = library.FindPuzzleSet(settings.m_puzzleSet);
    klFillPieceSizeChoice(control, settings, set ? set->GetEdgeSetNames() : wxArrayString());
}

void klFillPieceSizeChoice(wxItemContainer& control, klSettings& settings, const wxArrayString& edgeSetNames)
{
    control.Clear();
    AppendTranslated(control, edgeSetNames);
    // Piece sizes are matched without regard to case, as the puzzle set finds its edge sets.
    int index = edgeSetNames.Index(settings.m_pieceSize, false);
    if (index != wxNOT_FOUND) {
        control.SetSelection(index);
    } else if (control.GetCount() > 0) {
        control.SetSelection(0);
        settings.m_pieceSize = edgeSetNames[0];
    }
}

void klChoosePuzzleSet(klSettings& settings, int index, const klPuzzleSets& library)
{
    PickName(library.GetNames(), index, settings.m_puzzleSet);
}

void klChoosePieceSize(klSettings& settings, int index, const klPuzzleSets& library)
{
    const klPuzzleSet* set = library.FindPuzzleSet(settings.m_puzzleSet);
    if (set)
        PickName(set->GetEdgeSetNames(), index, settings.m_pieceSize);
}

void klFillPuzzleSizeChoice(wxItemContainer& control, const klSettings& settings)
{
    control.Clear();
    control.Append(_("Original size"));
    for (int percent = 100; percent >= 10; percent -= 10)
        control.Append(wxString::Format("%d", percent));
    if (settings.m_puzzleSize <= 0) {
        control.SetSelection(0);
        return;
    }
    int index = control.FindString(wxString::Format("%d", settings.m_puzzleSize));
    if (index != wxNOT_FOUND)
        control.SetSelection(index);
}
