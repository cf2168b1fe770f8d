#include "browser/FileBrowserDialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/dirctrl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "browser/FileBrowserPlugin.h"
#include "browser/FileBrowserWindow.h"
#include "browser/FileBrowserWindowFactory.h"
#include "platform/ControlHelp.h"
#include "platform/MessageBox.h"

wxIMPLEMENT_CLASS(wxFileBrowserDialog, wxDialog);

namespace {

constexpr int kDialogId = 6003;
constexpr int kBrowserWindowId = 6000;

} // namespace

bool wxFileBrowserDialog::Create(wxWindow* parent, const wxString& title, const wxString& message,
                                 const wxPoint& pos, const wxSize& size, long style, long browserStyle,
                                 const wxString& filter, int filterIndex, wxFileBrowserCacheBase* cache,
                                 wxFileBrowserWindowFactory* factory)
{
    std::unique_ptr<wxFileBrowserWindowFactory> ownFactory(factory);
    if (!wxDialog::Create(parent, kDialogId, title, pos, size, style | wxRESIZE_BORDER, "dialog"))
        return false;
    wxStaticText* text = message.empty() ? nullptr : new wxStaticText(this, wxID_ANY, message, wxDefaultPosition,
                                                                       wxDefaultSize, 0, "message");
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
    column->Add(m_browserWindow, 1, wxGROW | wxALL, 8);
    column->Add(new wxStaticLine(this), 0, wxGROW | wxLEFT | wxRIGHT, 10);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);

    Bind(wxEVT_BUTTON, &wxFileBrowserDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_UPDATE_UI, &wxFileBrowserDialog::OnUpdateOK, this, wxID_OK);
    Bind(wxEVT_IDLE, &wxFileBrowserDialog::OnIdle, this);
    Bind(wxEVT_ACTIVATE, &wxFileBrowserDialog::OnActivate, this);
    Bind(wxEVT_SIZE, &wxFileBrowserDialog::OnSize, this);

    if (wxWindow* tree = m_browserWindow->FindWindow(wxID_TREECTRL))
        tree->SetFocus();
    ok->SetDefault();
    SetAutoLayout(true);
    SetSizer(column);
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
        delete browser;
        return nullptr;
    }
    return browser;
}

int wxFileBrowserDialog::ShowModal()
{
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
    if (m_browserWindow)
        m_browserWindow->GetDirCtrl()->SetPath(path);
}

void wxFileBrowserDialog::SetBrowserSize(const wxSize& size)
{
    m_browserSize = size;
    if (!m_browserWindow || !GetSizer())
        return;
    GetSizer()->SetItemMinSize(m_browserWindow, size);
    GetSizer()->SetSizeHints(this);
    CentreOnScreen(wxBOTH);
}

void wxFileBrowserDialog::OnOK(wxCommandEvent&)
{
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
    if (wxFileBrowserPlugin* plugin = m_browserWindow->FindPlugin(path))
        plugin->OnActivate(m_browserWindow, path);
}

void wxFileBrowserDialog::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_modalStartPending)
        return;
    ActivatePlugin();
    m_modalStartPending = false;
}

void wxFileBrowserDialog::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (m_browserWindow)
        ActivatePlugin();
}

void wxFileBrowserDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    for (wxWindow* child : GetChildren())
        child->Refresh();
}
