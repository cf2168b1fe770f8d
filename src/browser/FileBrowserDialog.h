#pragma once
// A modal dialog around one file browser window, with OK and Cancel: the player picks a file
// and the caller reads it with GetPath after ShowModal returned wxID_OK. OK with a folder or
// nothing selected asks for a file and keeps the dialog open; a file that cannot be read is not
// offered at all. Above the tree, a location field (Ctrl+L) takes a typed path.
//
//     wxFileBrowserDialog dialog;
//     if (dialog.Create(parent, title, message, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
//                       wxFILEBROWSER_SHOW_FILES, filter, 0, nullptr, nullptr)) {
//         dialog.GetBrowserWindow()->AddPlugin(new wxFileBrowserPluginImage);
//         dialog.SetPath(folder);
//         if (dialog.ShowModal() == wxID_OK) ... dialog.GetPath() ...
//     }

#include <wx/dialog.h>

class wxFileBrowserCacheBase;
class wxFileBrowserWindow;
class wxFileBrowserWindowFactory;
class wxSizer;
class wxTextCtrl;
class wxTreeEvent;

class wxFileBrowserDialog : public wxDialog
{
public:
    wxFileBrowserDialog() = default;

    /// Makes the dialog (id 6003, resizable) with an optional message above the browser. The
    /// dialog's browser window owns factory (may be null) and uses cache (its own when null).
    /// False when the dialog or its browser window cannot be made.
    bool Create(wxWindow* parent, const wxString& title, const wxString& message, const wxPoint& pos,
                const wxSize& size, long style, long browserStyle, const wxString& filter, int filterIndex,
                wxFileBrowserCacheBase* cache, wxFileBrowserWindowFactory* factory);

    /// Makes the browser window with these arguments; a subclass may make another kind.
    virtual wxFileBrowserWindow* CreateBrowserWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style, long browserStyle,
                                                     const wxString& filter, int filterIndex,
                                                     wxFileBrowserCacheBase* cache,
                                                     wxFileBrowserWindowFactory* factory, const wxString& name);
    /// Adds buttons after OK and Cancel; none here.
    virtual void AddExtraButtons(wxSizer* buttons) {}

    int ShowModal() override;

    /// The selected file; empty when a folder or nothing is selected.
    wxString GetPath() const;
    /// Opens the tree down to path and selects it.
    void SetPath(const wxString& path);
    /// The browser's size (its minimum in the layout); the dialog fits itself around it.
    void SetBrowserSize(const wxSize& size);
    wxFileBrowserWindow* GetBrowserWindow() const { return m_browserWindow; }

private:
    /// Ends with OK when a file is selected that can be read; asks for a file when none is.
    void OnOK(wxCommandEvent& event);
    /// OK is not offered for a file that cannot be read.
    void OnUpdateOK(wxUpdateUIEvent& event);
    /// The location field shows the path selected in the tree.
    void OnTreeSelection(wxTreeEvent& event);
    /// Goes to the folder typed, or chooses the file typed.
    void OnLocationEntered(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnSize(wxSizeEvent& event);
    /// Tells the plugin of the selected file that the dialog is active.
    void ActivatePlugin();

    wxFileBrowserWindow* m_browserWindow = nullptr;
    wxTextCtrl* m_location = nullptr;
    wxSize m_browserSize{450, 250};
    bool m_modalStartPending = false;

    wxDECLARE_CLASS(wxFileBrowserDialog);
};
