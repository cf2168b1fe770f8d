#pragma once
// The browser's folder and file tree: the library's generic folder control, but listing the
// files of the chosen type whatever the case of their names. (The library matches patterns
// case-sensitively on Linux, so "*.jp*" alone would hide IMG_0001.JPG.)

#include <vector>

#include <wx/dirctrl.h>

/// A folder the tree offers by name at its top, wherever it lies: also inside a hidden folder,
/// which the tree does not list.
struct klBrowserPlace
{
    wxString name;
    wxString path;
};
using klBrowserPlaces = std::vector<klBrowserPlace>;

class klFileBrowserDirCtrl : public wxGenericDirCtrl
{
public:
    /// places come first at the top of the tree, those that exist, before the library's own.
    klFileBrowserDirCtrl(wxWindow* parent, wxWindowID id, const wxString& dir, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& filter, int filterIndex,
                         const wxString& name, const klBrowserPlaces& places = {});

    /// The places, then the home folder, the desktop and the file system's root.
    void SetupSections() override;
    /// At the top of the tree, the place or section holding path most closely: a path in a
    /// place is opened from that place, not from the home folder above it.
    wxTreeItemId FindChild(wxTreeItemId parentId, const wxString& path, bool& done) override;

protected:
    /// Lists a folder's files again with the patterns matched regardless of case, and marks
    /// subfolders that hold only such files as expandable. A folder that cannot be read is
    /// greyed and, opened, says so.
    void ExpandDir(wxTreeItemId parentId) override;

private:
    /// Whether the folder's contents can be listed and opened by the game.
    static bool IsReadableFolder(const wxString& dir);
    void MarkUnreadable(wxTreeItemId folder);
    /// The patterns of the selected file type ("*" without a filter).
    wxString GetCurrentPatterns() const;
    /// The names of the files in dir that the current patterns take (at most limit of them), in
    /// the tree's order.
    wxArrayString ListMatchingFiles(const wxString& dir, size_t limit = size_t(-1));

    klBrowserPlaces m_places;
};
