/*
 * Builds one puzzle set from a folder and hands out its edge sets. Load reads the optional
 * description, works out the list of edge-set folders from it or from the folder itself, and then
 * loads each in turn. The set owns its edge sets; the lookups return plain pointers that the next
 * successful opening of a folder by Load invalidates.
 */
#include "library/PuzzleSet.h"

#include "library/EdgeSet.h"
#include "library/LibraryFiles.h"
#include "platform/MessageBox.h"

#include <wx/fileconf.h>
#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(klPuzzleSet, wxObject);

namespace {

// The last component of a folder path, ignoring separators at its end.
wxString LastComponent(wxString path)
{
    // "sets/Classic/" gives "Classic". The length test keeps a lone "/" from being stripped to
    // nothing.
    while (path.length() > 1 && (path.EndsWith("/") || path.EndsWith("\\")))
        path.RemoveLast();
    const size_t at = path.find_last_of("/\\");
    return at == wxString::npos ? path : path.Mid(at + 1);
}

} // namespace

klPuzzleSet::klPuzzleSet() = default;

// Defined here because destroying the unique_ptr elements needs the complete klEdgeSet, which the
// header only declares.
klPuzzleSet::~klPuzzleSet() = default;

bool klPuzzleSet::Load(const wxString& directory)
{
    if (!klCanOpenLibraryFolder(directory)) {
        klShowMessage(_("Sorry, puzzle set root directory does not exist."), _("Message"), wxOK | wxCENTRE);
        return false;
    }
    // A second Load rebuilds the set from scratch.
    m_edgeSets.clear();
    m_directories.clear();
    m_name.clear();
    m_description.clear();

    const wxString cnf = klJoinLibraryPath(directory, "puzzleset.cnf");
    if (const std::unique_ptr<wxFileConfig> config = klOpenLibraryConfig(cnf)) {
        // Read leaves the string unchanged when the key is missing, so a description without a
        // name gives an empty name; the folder name is used only when no description could be
        // opened.
        config->Read("name", &m_name);
        config->Read("description", &m_description);
        for (const wxString& token : klSplitLibraryList(config->Read("directories", wxString())))
            m_directories.Add(token);
    } else {
        m_name = LastComponent(directory);
    }

    wxArrayString folders;
    // Without a "directories" list the sub-folders are taken in sorted order. Listed folders keep
    // the order of the file, and a folder listed twice is loaded twice.
    if (m_directories.empty()) {
        for (const wxString& name : klListLibraryFolder(directory, wxDIR_DIRS))
            folders.Add(klJoinLibraryPath(directory, name));
    } else {
        for (const wxString& token : m_directories)
            folders.Add(klJoinLibraryPath(directory, token));
    }

    for (const wxString& path : folders) {
        auto edgeSet = std::make_unique<klEdgeSet>(path);
        if (edgeSet->Load(path))
            m_edgeSets.push_back(std::move(edgeSet));
        else
            klShowMessage(wxString::Format(_("Sorry, could not load edge set %s"), path), _("Message"),
                          wxOK | wxCENTRE);
    }
    // True even if no edge set was loaded, so callers have to expect a count of zero.
    return true;
}

klEdgeSet* klPuzzleSet::FindEdgeSet(const wxString& size) const
{
    for (const std::unique_ptr<klEdgeSet>& edgeSet : m_edgeSets)
        if (edgeSet->GetSize().IsSameAs(size, false))
            return edgeSet.get();
    return nullptr;
}

klEdgeSet* klPuzzleSet::GetEdgeSet(int index) const
{
    // The sign is tested first, since a negative index would turn into a huge std::size_t.
    return index >= 0 && std::size_t(index) < m_edgeSets.size() ? m_edgeSets[std::size_t(index)].get() : nullptr;
}

wxArrayString klPuzzleSet::GetEdgeSetNames() const
{
    wxArrayString names;
    for (const std::unique_ptr<klEdgeSet>& edgeSet : m_edgeSets)
        names.Add(edgeSet->GetName());
    return names;
}
