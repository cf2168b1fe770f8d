#pragma once
// One family of piece shapes: a folder of edge sets, one per piece size, optionally described by
// its "puzzleset.cnf" (name, description, and which sub-folders are its edge sets).

#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class klEdgeSet;

class klPuzzleSet : public wxObject
{
public:
    klPuzzleSet();
    ~klPuzzleSet() override;

    /// Loads the folder; edge sets that fail are reported and skipped. False only when the folder
    /// cannot be opened.
    bool Load(const wxString& directory);

    /// The first edge set whose size key equals size, ignoring case; null if none.
    klEdgeSet* FindEdgeSet(const wxString& size) const;

    const wxString& GetName() const { return m_name; }
    const wxString& GetDescription() const { return m_description; }
    /// The edge-set folders named by "directories", as written.
    const wxArrayString& GetDirectories() const { return m_directories; }
    int GetEdgeSetCount() const { return int(m_edgeSets.size()); }
    /// The edge set at that position in load order, or null.
    klEdgeSet* GetEdgeSet(int index) const;
    /// The names of its edge sets in load order, for the piece-size choices.
    wxArrayString GetEdgeSetNames() const;

private:
    wxString m_name;
    wxString m_description;
    wxArrayString m_directories;
    std::vector<std::unique_ptr<klEdgeSet>> m_edgeSets;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(klPuzzleSet);
};
