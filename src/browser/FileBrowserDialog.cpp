/*
 * Wraps a file browser window in a dialog with a location field and OK and Cancel buttons. The
 * tree holds the selection: choosing there updates the field, and a path entered in the field is
 * resolved, checked and sent back to the tree. A file reached that way goes through the same OnOK
 * as the button, which refuses an unreadable or empty selection. The plugin for the selected file
 * is activated on the first idle moment of a modal run and on activation events. Create must
 * succeed before the dialog is shown, as most handlers use the browser window without testing it.
 */
#include "browser/FileBrowserDialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "browser/FileBrowserPlugin.h"
#include "browser/FileBrowserWindow.h"
#include "browser/FileBrowserWindowFactory.h"
#include "browser/TypedPath.h"
#include "platform/ControlHelp.h"
#include "platform/MessageBox.h"

wxIMPLEMENT_CLASS(wxFileBrowserDialog, wxDialog);

namespace {

constexpr int kDialogId = 6003;
constexpr int kBrowserWindowId = 6000;
// Serves both the text field and the Ctrl+L command; the event type keeps the two apart.
constexpr int kLocationId = 6004;

} // namespace

bool wxFileBrowserDialog::Create(wxWindow* parent, const wxString& title, const wxString& message,
                                 const wxPoint& pos, const wxSize& size, long style, long browserStyle,
                                 const wxString& filter, int filterIndex, wxFileBrowserCacheBase* cache,
                                 wxFileBrowserWindowFactory* factory)
{
    // Holds the factory so that it is freed if the dialog cannot be created; release() below hands
    // it on to the browser window.
    std::unique_ptr<wxFileBrowserWindowFactory> ownFactory(factory);
    if (!wxDialog::Create(parent, kDialogId, title, pos, size, style | wxRESIZE_BORDER, "dialog"))
        return false;
    wxStaticText* text = message.empty() ? nullptr : new wxStaticText(this, wxID_ANY, message, wxDefaultPosition,
                                                                       wxDefaultSize, 0, "message");
    auto* location = new wxBoxSizer(wxHORIZONTAL);
    location->Add(new wxStaticText(this, wxID_ANY, _("&Location:")), wxSizerFlags().CentreVertical().Border(wxRIGHT, 5));
    m_location = new wxTextCtrl(this, kLocationId, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER,
                                wxDefaultValidator, "location");
    klExplain(m_location, _("Type the path of a folder or a file and press Enter to go there (Ctrl+L)."),
              _("Type a path and press Enter (Ctrl+L)."));
    location->Add(m_location, wxSizerFlags(1).CentreVertical());

    // Uses the size stored by SetBrowserSize, which may therefore be called before Create.
    m_browserWindow = CreateBrowserWindow(this, kBrowserWindowId, wxDefaultPosition, m_browserSize,
                                          wxSP_3D | wxNO_BORDER | wxCLIP_CHILDREN, browserStyle,
                                          filter, filterIndex, cache, ownFactory.release(), "fileBrowserWindow");
    if (!m_browserWindow)
        return false;

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    klExplain(ok, _("Confirms the current selection."), _("Confirms the current selection."));
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    klExplain(cancel, _("Cancels the dialog."), _("Cancels the dialog."));
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(cancel, 0, wxALL, 5);
    AddExtraButtons(buttons);

    auto* column = new wxBoxSizer(wxVERTICAL);
    if (text) {
        column->Add(text, 0, wxGROW | wxALL, 8);
        column->Add(new wxStaticLine(this), 0, wxGROW | wxLEFT | wxRIGHT, 10);
    }
    column->Add(location, 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(m_browserWindow, 1, wxGROW | wxALL, 8);
    column->Add(new wxStaticLine(this), 0, wxGROW | wxLEFT | wxRIGHT, 10);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);

    Bind(wxEVT_BUTTON, &wxFileBrowserDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_UPDATE_UI, &wxFileBrowserDialog::OnUpdateOK, this, wxID_OK);
    Bind(wxEVT_TEXT_ENTER, &wxFileBrowserDialog::OnLocationEntered, this, kLocationId);
    // Tree events are command events and travel up through the parent windows, so the dialog can
    // catch them here.
    Bind(wxEVT_TREE_SEL_CHANGED, &wxFileBrowserDialog::OnTreeSelection, this, wxID_TREECTRL);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        m_location->SetFocus();
        m_location->SelectAll();
    }, kLocationId);
    wxAcceleratorEntry focusLocation(wxACCEL_CTRL, 'L', kLocationId);
    SetAcceleratorTable(wxAcceleratorTable(1, &focusLocation));
    Bind(wxEVT_IDLE, &wxFileBrowserDialog::OnIdle, this);
    Bind(wxEVT_ACTIVATE, &wxFileBrowserDialog::OnActivate, this);
    Bind(wxEVT_SIZE, &wxFileBrowserDialog::OnSize, this);

    if (wxWindow* tree = m_browserWindow->FindWindow(wxID_TREECTRL))
        tree->SetFocus();
    ok->SetDefault();
    SetAutoLayout(true);
    SetSizer(column);
    // Fits the dialog to its contents and makes that its smallest size, so centring has to come
    // afterwards.
    column->SetSizeHints(this);
    CentreOnScreen(wxBOTH);
    return true;
}

wxFileBrowserWindow* wxFileBrowserDialog::CreateBrowserWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                              const wxSize& size, long style, long browserStyle,
                                                              const wxString& filter, int filterIndex,
                                                              wxFileBrowserCacheBase* cache,
                                                              wxFileBrowserWindowFactory* factory,
                                                              const wxString& name)
{
    auto* browser = new wxFileBrowserWindow;
    if (!browser->Create(parent, id, pos, size, style, browserStyle, filter, filterIndex, cache, factory, name)) {
        // The caller gets either a fully created window or null, which makes Create fail.
        delete browser;
        return nullptr;
    }
    return browser;
}

int wxFileBrowserDialog::ShowModal()
{
    // Asks OnIdle to activate the plugin once the modal loop is running, when the dialog is
    // already up. The flag is cleared again below in case the loop ended before any idle event
    // came.
    m_modalStartPending = true;
    const int result = wxDialog::ShowModal();
    m_modalStartPending = false;
    return result;
}

wxString wxFileBrowserDialog::GetPath() const
{
    return m_browserWindow ? m_browserWindow->GetFilePath() : wxString();
}

void wxFileBrowserDialog::SetPath(const wxString& path)
{
    // Before Create there is no tree to take the path, and the call does nothing.
    if (m_browserWindow)
        m_browserWindow->GetDirCtrl()->SetPath(path);
}

void wxFileBrowserDialog::SetBrowserSize(const wxSize& size)
{
    m_browserSize = size;
    // Without a window or sizer the size is only remembered for Create. Later it becomes the
    // browser's new minimum, and the dialog is fitted and centred again.
    if (!m_browserWindow || !GetSizer())
        return;
    GetSizer()->SetItemMinSize(m_browserWindow, size);
    GetSizer()->SetSizeHints(this);
    CentreOnScreen(wxBOTH);
}

void wxFileBrowserDialog::OnTreeSelection(wxTreeEvent& event)
{
    event.Skip();
    // ChangeValue, unlike SetValue, sends no text event, so filling in the field does not look
    // like typing.
    m_location->ChangeValue(m_browserWindow->GetDirCtrl()->GetPath());
}

void wxFileBrowserDialog::OnLocationEntered(wxCommandEvent&)
{
    wxGenericDirCtrl* tree = m_browserWindow->GetDirCtrl();
    wxString folder = tree->GetPath();
    // With a file selected, its folder is the starting point: for /pictures/cat.png that is
    // /pictures. A folder is used as it stands.
    if (!wxFileName::DirExists(folder))
        folder = wxFileName(folder).GetPath();
    const wxString path = klResolveTypedPath(m_location->GetValue(), folder, wxGetHomeDir());
    if (path.empty())
        return;
    // Exists accepts files and folders alike; the two are told apart only after the tree has
    // moved.
    if (!wxFileName::Exists(path)) {
        klShowMessage(_("Sorry, cannot find this file."), _("File Browser"), wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // Hidden entries must be switched on before SetPath, or the tree would have no such item to
    // select. They are not switched off again here.
    if (klIsHiddenPath(path) && !tree->GetShowHidden())
        tree->ShowHidden(true);
    SetPath(path);
    // A file typed is chosen as OK chooses it; a folder is opened in the tree.
    if (wxFileName::FileExists(path) && GetPath() == path) {
        // Reached only when the tree really selected the typed file; otherwise the dialog stays
        // open. OnOK ignores the event, which is made only to fit its signature.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        OnOK(ok);
    }
}

void wxFileBrowserDialog::OnOK(wxCommandEvent&)
{
    // OnUpdateOK disables the button in this case, but Enter in the location field calls OnOK
    // directly, so the test is needed here too.
    if (m_browserWindow->IsSelectedFileUnreadable())
        return;
    if (GetPath().empty()) {
        klShowMessage(_("Please select a file."), _("File Browser"), wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // Closes a modal dialog with OK; one shown without a modal loop is hidden with OK as its result.
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void wxFileBrowserDialog::OnUpdateOK(wxUpdateUIEvent& event)
{
    event.Enable(!m_browserWindow->IsSelectedFileUnreadable());
}

void wxFileBrowserDialog::ActivatePlugin()
{
    const wxString path = GetPath();
    if (path.empty())
        return;
    // No plugin may take the file, and then nothing is activated.
    if (wxFileBrowserPlugin* plugin = m_browserWindow->FindPlugin(path))
        plugin->OnActivate(m_browserWindow, path);
}

void wxFileBrowserDialog::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_modalStartPending)
        return;
    // Runs once for each ShowModal: clearing the flag makes later idle events return early.
    ActivatePlugin();
    m_modalStartPending = false;
}

void wxFileBrowserDialog::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // Also happens when the player comes back from another window, so a plugin must bear being
    // activated repeatedly for the same file.
    if (m_browserWindow)
        ActivatePlugin();
}

void wxFileBrowserDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Children are redrawn whole, as a resize may otherwise repaint only the newly exposed parts.
    for (wxWindow* child : GetChildren())
        child->Refresh();
}
