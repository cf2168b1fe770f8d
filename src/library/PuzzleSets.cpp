/*
 * Loads the whole puzzle library, one klPuzzleSet for each sub-folder of a root, and finds sets by
 * name or position. An edge set is looked up in two steps, first the puzzle set and then the piece
 * size within it. The pointers handed out belong to m_sets and end with its next reload.
 */
#include "library/PuzzleSets.h"

#include "library/LibraryFiles.h"
#include "library/PuzzleSet.h"
#include "platform/MessageBox.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(klPuzzleSets, wxObject);

klPuzzleSets::klPuzzleSets() = default;

klPuzzleSets::~klPuzzleSets() = default;

bool klPuzzleSets::Load(const wxString& root)
{
    if (!klCanOpenLibraryFolder(root)) {
        klShowMessage(_("Sorry, puzzle set root directory does not exist."), _("Message"), wxOK | wxCENTRE);
        return false;
    }
    // Cleared only once the root is known to open, so a failed Load keeps the earlier sets.
    m_sets.clear();
    for (const wxString& name : klListLibraryFolder(root, wxDIR_DIRS)) {
        const wxString path = klJoinLibraryPath(root, name);
        auto set = std::make_unique<klPuzzleSet>();
        if (set->Load(path))
            m_sets.push_back(std::move(set));
        else
            klShowMessage(wxString::Format(_("Sorry, could not load puzzle set %s"), path), _("Message"),
                          wxOK | wxCENTRE);
    }
    return true;
}

klPuzzleSet* klPuzzleSets::FindPuzzleSet(const wxString& name) const
{
    for (const std::unique_ptr<klPuzzleSet>& set : m_sets)
        if (set->GetName() == name)
            return set.get();
    return nullptr;
}

klEdgeSet* klPuzzleSets::FindEdgeSet(const wxString& setName, const wxString& pieceSize) const
{
    const klPuzzleSet* set = FindPuzzleSet(setName);
    return set ? set->FindEdgeSet(pieceSize) : nullptr;
}

klPuzzleSet* klPuzzleSets::GetPuzzleSet(int index) const
{
    return index >= 0 && std::size_t(index) < m_sets.size() ? m_sets[std::size_t(index)].get() : nullptr;
}

wxArrayString klPuzzleSets::GetNames() const
{
    wxArrayString names;
    for (const std::unique_ptr<klPuzzleSet>& set : m_sets)
        names.Add(set->GetName());
    return names;
}
