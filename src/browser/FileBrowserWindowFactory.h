#pragma once
// Makes the child windows of a file browser window: the folder tree, the preview window and an
// optional extra window around the preview. A subclass puts its own panel around the preview.

#include <wx/object.h>
#include <wx/string.h>

#include "browser/FileBrowserDirCtrl.h"

class wxFileBrowserPreviewWindow;
class wxGenericDirCtrl;
class wxWindow;

/// Browser style bits the factory reads; no other bit has an effect.
enum {
    wxFILEBROWSER_SHOW_FILES = 0x0100,   ///< files are listed, not only folders
    wxFILEBROWSER_SHOW_FILTERS = 0x4000, ///< the file-type choice under the tree
};

class wxFileBrowserWindowFactory : public wxObject
{
public:
    /// The folder tree (id 6002), listing files of the filter's types regardless of case, with
    /// the places of GetPlaces at its top.
    virtual wxGenericDirCtrl* CreateDirCtrl(wxWindow* parent, long browserStyle, const wxString& filter,
                                            int filterIndex);
    /// The folders the tree names at its top; none here.
    virtual klBrowserPlaces GetPlaces() const { return {}; }
    /// The preview window (id 6001).
    virtual wxFileBrowserPreviewWindow* CreatePreviewWindow(wxWindow* parent, long browserStyle);
    /// A window that becomes the right pane and the preview's parent; none here.
    virtual wxWindow* CreateExtraWindow(wxWindow* parent, long browserStyle) { return nullptr; }

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserWindowFactory);
};
