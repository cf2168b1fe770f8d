/*
 * Opens the picture browser from the stored settings and writes its placement back to them when
 * the dialog is hidden. Create keeps the settings pointer and the help function first, because the
 * placement code and the button handlers read them later. It then builds the base dialog with the
 * puzzle factory, adds the preview plugin, picks the starting path and applies the stored
 * placement. The folder buttons only change the path through SetPath, so the browser itself does
 * the moving.
 */
#include "browser/PuzzleBrowserDialog.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/sizer.h>

#include "browser/FileBrowserPluginPuzzleImage.h"
#include "browser/FileBrowserWindow.h"
#include "browser/PuzzleBrowserChoices.h"
#include "browser/PuzzleFileBrowserWindowFactory.h"
#include "platform/ControlHelp.h"
#include "settings/Settings.h"

wxIMPLEMENT_DYNAMIC_CLASS(klPuzzleBrowserDialog, wxFileBrowserDialog);

namespace {

constexpr int kPackFolderId = 530;
constexpr int kMyPhotosId = 531;
// Files and the file-type choice.
constexpr long kBrowserStyle = 0x4F00;
// The smallest the browser gets, with room for the smallest preview, its caption, the property
// table and the strip under them; it opens larger (klPuzzleBrowserPlacement).
const wxSize kBrowserSize(580, 400);

} // namespace

bool klPuzzleBrowserDialog::Create(wxWindow* parent, const wxString& title, const wxString& message,
                                   klSettings& settings, const klPuzzleSets& library,
                                   klShowHelpFunction showHelp)
{
    m_settings = &settings;
    m_showHelp = std::move(showHelp);
    SetExtraStyle(GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    // The checked index is written back before the base dialog reads it, so the settings and the
    // file-type choice start on the same entry.
    settings.m_browserFilterIndex = klCheckedBrowserFilterIndex(settings.m_browserFilterIndex);
    if (!wxFileBrowserDialog::Create(parent, title, message, wxDefaultPosition, wxDefaultSize,
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, kBrowserStyle, klPuzzleBrowserFilter(),
                                     settings.m_browserFilterIndex, nullptr,
                                     new klFileBrowserWindowFactory(&settings)))
        return false;
    GetBrowserWindow()->AddPlugin(new wxFileBrowserPluginPuzzleImage(&settings, &library));
    GetBrowserWindow()->ShowProperties(true);
    // A last picture that has since been moved or deleted is passed over for the start folder.
    if (!settings.m_lastPuzzle.empty() && wxFileName::FileExists(settings.m_lastPuzzle))
        SetPath(settings.m_lastPuzzle);
    else
        SetPath(klPuzzleBrowserStartFolder(settings.m_puzzleDir));
    // The browser size is set before the placement, so the stored rectangle has the last word on
    // how large the dialog opens.
    SetBrowserSize(kBrowserSize);
    PlaceAsLeft();
    Bind(wxEVT_SHOW, &klPuzzleBrowserDialog::OnShow, this);
    return true;
}

void klPuzzleBrowserDialog::PlaceAsLeft()
{
    const klSettings& settings = *m_settings;
    const wxRect stored(settings.m_browserX, settings.m_browserY, settings.m_browserWidth, settings.m_browserHeight);
    // The screen is the one the parent window is on, whatever screen the stored rectangle was on.
    SetSize(klPuzzleBrowserPlacement(stored, wxDisplay(GetParent()).GetClientArea(), GetMinSize()));
    // The sash is fitted to the browser's client width, so the sizers must have spread the new
    // size before that width is read.
    Layout();
    wxFileBrowserWindow* browser = GetBrowserWindow();
    browser->SetSashPosition(
        klPuzzleBrowserSash(settings.m_browserSash, browser->GetClientSize().x, browser->GetMinimumPaneSize()), true);
}

void klPuzzleBrowserDialog::OnShow(wxShowEvent& event)
{
    event.Skip();
    // The event comes for showing as well as hiding; only the hide may store, when the player has
    // finished moving things.
    if (event.IsShown())
        return;
    klSettings& settings = *m_settings;
    const wxRect placed = GetRect();
    settings.m_browserX = placed.x;
    settings.m_browserY = placed.y;
    settings.m_browserWidth = placed.width;
    settings.m_browserHeight = placed.height;
    settings.m_browserSash = GetBrowserWindow()->GetSashPosition();
}

void klPuzzleBrowserDialog::AddExtraButtons(wxSizer* buttons)
{
    // The table is built at each call and not static, so the labels are translated with the
    // language then in use.
    const struct {
        int id;
        wxString label, help, tip;
        void (klPuzzleBrowserDialog::*handler)(wxCommandEvent&);
    } kButtons[] = {
        {kPackFolderId, _("Glimmerwall Images"), _("Goes to the location where Glimmerwall image packs are stored."),
         _("Goes to the Glimmerwall image pack folder."), &klPuzzleBrowserDialog::OnPackFolder},
        {kMyPhotosId, _("My Photos"), _("Goes to the location where your photos are stored."),
         _("Goes to the My Photos folder."), &klPuzzleBrowserDialog::OnMyPhotos},
        {wxID_HELP, _("Help"), _("Shows the online help for this dialog."), _("Shows the online help for this dialog."),
         &klPuzzleBrowserDialog::OnHelp},
    };
    for (const auto& each : kButtons) {
        auto* button = new wxButton(this, each.id, each.label);
        klExplain(button, each.help, each.tip);
        buttons->Add(button, 0, wxALL, 5);
        // Button clicks travel up to the parent as command events, so the dialog can catch them by
        // id.
        Bind(wxEVT_BUTTON, each.handler, this, each.id);
    }
}

int klPuzzleBrowserDialog::GetFilterIndex() const
{
    return GetBrowserWindow()->GetDirCtrl()->GetFilterIndex();
}

void klPuzzleBrowserDialog::OnPackFolder(wxCommandEvent&)
{
    SetPath(m_settings->m_puzzlePackDir);
}

void klPuzzleBrowserDialog::OnMyPhotos(wxCommandEvent&)
{
    SetPath(m_settings->m_myPhotosDir);
}

void klPuzzleBrowserDialog::OnHelp(wxCommandEvent&)
{
    m_showHelp("New puzzle dialog");
}
