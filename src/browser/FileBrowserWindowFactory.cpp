#include "browser/FileBrowserWindowFactory.h"

#include "browser/FileBrowserDirCtrl.h"
#include "browser/FileBrowserPreviewWindow.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserWindowFactory, wxObject);

namespace {

constexpr int kDirCtrlId = 6002;
constexpr int kPreviewWindowId = 6001;
// The splitter sizes the tree at once; a first size of its own keeps the library from laying out
// the file-type choice in no room at all, which GTK reports as a negative height.
const wxSize kFirstDirCtrlSize(200, 200);

} // namespace

wxGenericDirCtrl* wxFileBrowserWindowFactory::CreateDirCtrl(wxWindow* parent, long browserStyle,
                                                            const wxString& filter, int filterIndex)
{
    long style = wxDIRCTRL_3D_INTERNAL | wxDIRCTRL_SELECT_FIRST | wxNO_BORDER;
    if (browserStyle & wxFILEBROWSER_SHOW_FILTERS)
        style |= wxDIRCTRL_SHOW_FILTERS;
    if (!(browserStyle & wxFILEBROWSER_SHOW_FILES))
        style |= wxDIRCTRL_DIR_ONLY;
    return new klFileBrowserDirCtrl(parent, kDirCtrlId, wxString(), wxDefaultPosition, kFirstDirCtrlSize, style,
                                    filter, filterIndex, "treeCtrl", GetPlaces());
}

wxFileBrowserPreviewWindow* wxFileBrowserWindowFactory::CreatePreviewWindow(wxWindow* parent, long)
{
    return new wxFileBrowserPreviewWindow(parent, kPreviewWindowId, wxDefaultPosition, wxDefaultSize, wxNO_BORDER,
                                          "fileBrowserPreviewWindow");
}
