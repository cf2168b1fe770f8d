#pragma once
// The puzzle library: every puzzle set found under one root folder (the program's "PuzzleSets").
// Loaded once at start-up; other code keeps plain pointers into it and never deletes them.

#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class klEdgeSet;
class klPuzzleSet;

class klPuzzleSets : public wxObject
{
public:
    klPuzzleSets();
    ~klPuzzleSets() override;

    /// Replaces the contents with the puzzle sets under root. False, with a message and the old
    /// contents kept, when root cannot be opened; sets that fail are reported and skipped.
    bool Load(const wxString& root);

    /// The first set whose name equals name exactly (case matters); null if none.
    klPuzzleSet* FindPuzzleSet(const wxString& name) const;
    /// The edge set of that piece size in the set of that name (as the settings name them);
    /// null when either is missing.
    klEdgeSet* FindEdgeSet(const wxString& setName, const wxString& pieceSize) const;

    int GetCount() const { return int(m_sets.size()); }
    /// The set at that position in library order, or null.
    klPuzzleSet* GetPuzzleSet(int index) const;
    /// The names of all sets in library order, for the puzzle-set choices.
    wxArrayString GetNames() const;

private:
    std::vector<std::unique_ptr<klPuzzleSet>> m_sets;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(klPuzzleSets);
};
