#pragma once
// The browser's folder and file tree: the library's generic folder control, but listing the
// files of the chosen type whatever the case of their names. (The library matches patterns
// case-sensitively on Linux, so "*.jp*" alone would hide IMG_0001.JPG.)

#include <wx/dirctrl.h>

class klFileBrowserDirCtrl : public wxGenericDirCtrl
{
public:
    klFileBrowserDirCtrl(wxWindow* parent, wxWindowID id, const wxString& dir, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& filter, int filterIndex,
                         const wxString& name);

    /// The patterns of the selected file type ("*" without a filter).
    wxString GetCurrentPatterns() const;

protected:
    /// Lists a folder's files again with the patterns matched regardless of case, and marks
    /// subfolders that hold only such files as expandable.
    void ExpandDir(wxTreeItemId parentId) override;

private:
    /// The names of the files in dir that the current patterns take (at most limit of them), in
    /// the tree's order.
    wxArrayString ListMatchingFiles(const wxString& dir, size_t limit = size_t(-1));
};
