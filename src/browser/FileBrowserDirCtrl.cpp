/*
 * Builds the browser's tree on top of the library's generic control, which still lists the
 * folders. On a first expansion the library's ExpandDir runs, then its file items are deleted and
 * replaced by the names ListMatchingFiles takes under the filter selected at that moment. At the
 * top level, m_places supplies extra sections, and FindChild chooses among all sections when a
 * path is to be opened.
 */
#include "browser/FileBrowserDirCtrl.h"

#include <unistd.h>
#include <vector>

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

#include "browser/FilePatterns.h"
#include "platform/Paths.h"

// m_places is set in the initialiser list because Create already calls SetupSections, which reads
// it.
klFileBrowserDirCtrl::klFileBrowserDirCtrl(wxWindow* parent, wxWindowID id, const wxString& dir,
                                           const wxPoint& pos, const wxSize& size, long style,
                                           const wxString& filter, int filterIndex, const wxString& name,
                                           const klBrowserPlaces& places)
    : m_places(places)
{
    // Created here rather than by the base's constructor, so that the tree is filled through this
    // class's ExpandDir from the start.
    Create(parent, id, dir, pos, size, style, filter, filterIndex, name);
}

void klFileBrowserDirCtrl::SetupSections()
{
    // Sections appear in the order they are added, so the places must go in before the library's
    // own.
    for (const klBrowserPlace& place : m_places)
        if (wxFileName::DirExists(place.path))
            AddSection(place.path, place.name, wxFileIconsTable::folder);
    wxGenericDirCtrl::SetupSections();
}

wxTreeItemId klFileBrowserDirCtrl::FindChild(wxTreeItemId parentId, const wxString& path, bool& done)
{
    wxTreeCtrl* tree = GetTreeCtrl();
    // Only the top level can hold one folder inside another; below it the library's search is
    // enough.
    if (parentId != GetRootId())
        return wxGenericDirCtrl::FindChild(parentId, path, done);
    // Both paths are compared with a trailing separator, so that "/home/ann" is not taken for the
    // start of "/home/anna".
    wxString wanted = path;
    if (!wxEndsWithPathSeparator(wanted))
        wanted += wxFILE_SEP_PATH;
    wxTreeItemId best;
    size_t bestLength = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parentId, cookie); child.IsOk();
         child = tree->GetNextChild(parentId, cookie)) {
        auto* data = static_cast<wxDirItemData*>(tree->GetItemData(child));
        if (!data || data->m_path.empty())
            continue;
        wxString section = data->m_path;
        if (!wxEndsWithPathSeparator(section))
            section += wxFILE_SEP_PATH;
        // For "/home/a/Pictures/x", the sections "/" (1), "/home/a/" (8) and "/home/a/Pictures/"
        // (17) all match and the last wins. On equal lengths the first stays, so a place goes
        // before a library section of the same path.
        if (wanted.StartsWith(section) && section.length() > bestLength) {
            best = child;
            bestLength = section.length();
        }
    }
    // A prefix as long as the whole path is the path itself; otherwise the caller has to go on
    // below best.
    done = best.IsOk() && bestLength == wanted.length();
    return best;
}

bool klFileBrowserDirCtrl::IsReadableFolder(const wxString& dir)
{
    // Reading lists the names, but entering the folder is needed to reach the files behind them.
    return access(dir.fn_str(), R_OK | X_OK) == 0;
}

void klFileBrowserDirCtrl::MarkUnreadable(wxTreeItemId folder)
{
    // Greyed, and still with its expander: opening it says why it shows nothing.
    GetTreeCtrl()->SetItemTextColour(folder, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    GetTreeCtrl()->SetItemHasChildren(folder);
}

wxString klFileBrowserDirCtrl::GetCurrentPatterns() const
{
    wxArrayString descriptions, patterns;
    // A filter "Pictures|*.jpg;*.png" gives a count of 1 and patterns[0] "*.jpg;*.png"; an index
    // outside the count falls back to "*".
    const int count = wxParseCommonDialogsFilter(GetFilter(), descriptions, patterns);
    const int index = GetFilterIndex();
    return index >= 0 && index < count ? patterns[index] : wxString("*");
}

wxArrayString klFileBrowserDirCtrl::ListMatchingFiles(const wxString& dir, size_t limit)
{
    wxArrayString names;
    wxLogNull quiet;
    wxDir folder(dir);
    if (!folder.IsOpened())
        return names;
    const wxString patterns = GetCurrentPatterns();
    const int flags = wxDIR_FILES | (GetShowHidden() ? wxDIR_HIDDEN : 0);
    wxString name;
    // The limit cuts off before sorting: a limited result holds the first matches met in the
    // folder, not the first by name.
    for (bool more = folder.GetFirst(&name, wxString(), flags); more && names.size() < limit;
         more = folder.GetNext(&name))
        if (klMatchesFilePatterns(name, patterns) && klIsRegularFile(dir + "/" + name))
            names.Add(name);
    names.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
    return names;
}

void klFileBrowserDirCtrl::ExpandDir(wxTreeItemId parentId)
{
    auto* data = static_cast<wxDirItemData*>(GetTreeCtrl()->GetItemData(parentId));
    // Read before the library's call, which sets this flag; afterwards a first expansion would
    // look like a repeated one.
    const bool wasExpanded = data && data->m_isExpanded;
    wxGenericDirCtrl::ExpandDir(parentId);
    if (!data || wasExpanded || !data->m_isDir || data->m_path.empty() || HasFlag(wxDIRCTRL_DIR_ONLY))
        return;

    // The library has listed the folders and the files whose case matched; the files go and come
    // back matched regardless of case, after the folders, as the library orders them.
    wxTreeCtrl* tree = GetTreeCtrl();
    // Collected first and deleted after the loop, since deleting would disturb the cookie's walk
    // over the children.
    std::vector<wxTreeItemId> files;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parentId, cookie); child.IsOk();
         child = tree->GetNextChild(parentId, cookie)) {
        auto* childData = static_cast<wxDirItemData*>(tree->GetItemData(child));
        if (childData && !childData->m_isDir)
            files.push_back(child);
        else if (childData && !IsReadableFolder(childData->m_path))
            MarkUnreadable(child);
        else if (childData && !tree->ItemHasChildren(child) && !ListMatchingFiles(childData->m_path, 1).empty())
            tree->SetItemHasChildren(child);
    }
    for (const wxTreeItemId& file : files)
        tree->Delete(file);

    const wxString dir = data->m_path;
    if (!IsReadableFolder(dir)) {
        // Without a word the folder would only lose its expander, as if it were empty.
        const wxTreeItemId notice = AppendItem(parentId, _("This folder cannot be read."), -1, -1,
                                               new wxDirItemData(wxString(), wxString(), false));
        tree->SetItemTextColour(notice, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        return;
    }
    for (const wxString& name : ListMatchingFiles(dir)) {
        const wxString path = wxFileName(dir, name).GetFullPath();
        int image = wxFileIconsTable::file;
        if (name.Contains("."))
            image = wxTheFileIconsTable->GetIconID(name.AfterLast('.'));
        AppendItem(parentId, name, image, -1, new wxDirItemData(path, name, false));
    }
}
