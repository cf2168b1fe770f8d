/*
 * Runs the settings notebook over the live settings object, with a copy of it taken on opening as
 * the way back. The constructor builds and fills the pages before it fits the window, because
 * their contents decide the size. Showing the dialog fills the pages again through
 * TransferDataToWindow, and OK collects them through TransferDataFromWindow. The page number is
 * the shared index into the notebook, the page array and the table of titles and help keywords.
 */
#include "dialogs/SettingsDialog.h"

#include <wx/button.h>
#include <wx/gdicmn.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "dialogs/GeneralSettingsDialog.h"
#include "dialogs/PerformanceSettingsDialog.h"
#include "dialogs/SettingsDialogSize.h"
#include "dialogs/PuzzleSettingsDialog.h"
#include "dialogs/SettingsHost.h"
#include "dialogs/SoundSettingsDialog.h"
#include "platform/ControlHelp.h"

wxIMPLEMENT_CLASS(klSettingsDialog, wxDialog);

wxBEGIN_EVENT_TABLE(klSettingsDialog, wxDialog)
    EVT_BUTTON(wxID_OK, klSettingsDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, klSettingsDialog::OnCancel)
    EVT_BUTTON(wxID_HELP, klSettingsDialog::OnHelp)
wxEND_EVENT_TABLE()

namespace {

constexpr int kNotebookId = 506;

// Page titles and the help keywords of the pages, in page order.
const struct {
    const char* title;
    const char* helpKeyword;
} kPages[] = {
    {wxTRANSLATE("General"), "General settings dialog"},
    {wxTRANSLATE("Puzzle"), "Puzzle settings dialog"},
    {wxTRANSLATE("Sounds"), "Sound settings dialog"},
    {wxTRANSLATE("Performance"), "Performance settings dialog"},
};

}  // namespace

int klSettingsDialog::s_lastPage = 0;

// The copy is taken in the initialiser list, before any page exists, so a setting that a page
// adjusts while it fills its lists is also put back by Cancel.
klSettingsDialog::klSettingsDialog(wxWindow* parent, klSettingsHost& host) : m_host(host), m_saved(host.GetSettings())
{
    SetExtraStyle(GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    Create(parent, wxID_ANY, wxString::Format(_("%s Settings"), host.GetSettings().m_appDisplayName),
           wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU, "dialog");

    auto* column = new wxBoxSizer(wxVERTICAL);
    m_notebook = new wxNotebook(this, kNotebookId, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    CreatePages();
    column->Add(m_notebook, wxSizerFlags(1).Expand().Border(wxALL, 5));
    CreateButtons(column);
    // GTK's controls are larger than the pixel sizes of the design, so the scaled design size is
    // only the least the dialog takes; the pages get what their controls need. Window sizes are
    // in device-independent pixels, which GTK multiplies by the screen's scale factor itself, so
    // the resolution that sizes the design is the screen's divided by that factor.
    const int pixelsPerInch = wxRound(wxGetDisplayPPI().y / GetContentScaleFactor());
    // This is a lower bound that SetSizerAndFit widens to what the pages need. A screen of 192
    // pixels per inch with a scale factor of 2 counts as 96 and gives 350 x 390; 144 with a factor
    // of 1 gives 525 x 585.
    column->SetMinSize(klSettingsDialogMinimumSize(pixelsPerInch));
    SetSizerAndFit(column);

    // Page 0 needs no call, as the notebook starts there. The test also turns away the -1 that
    // GetSelection gives when no page is selected.
    if (s_lastPage > 0 && s_lastPage < int(m_pages.size()))
        m_notebook->SetSelection(s_lastPage);
    Centre(wxBOTH);
}

void klSettingsDialog::CreatePages()
{
    klSettings& settings = m_host.GetSettings();
    // The order must match kPages, which is indexed with the same number for the tab title here
    // and for the help keyword in OnHelp.
    m_pages = {new klGeneralSettingsDialog(m_notebook, settings), new klPuzzleSettingsDialog(m_notebook, m_host),
               new klSoundSettingsDialog(m_notebook, settings), new klPerformanceSettingsDialog(m_notebook, m_host)};
    for (size_t i = 0; i < m_pages.size(); ++i) {
        m_notebook->AddPage(m_pages[i], wxGetTranslation(kPages[i].title), false);
        // Filling has to happen before the constructor fits the window, since the sound page works
        // out its minimum sizes from its data. Pages must stand being filled more than once.
        m_pages[i]->TransferDataToWindow();
    }
}

void klSettingsDialog::CreateButtons(wxSizer* column)
{
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    klExplain(ok, _("Confirms changes in this dialog."), _("Confirms changes in this dialog."));
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    klExplain(cancel, _("Cancels changes made in this dialog."), _("Cancels changes made in this dialog."));
    auto* help = new wxButton(this, wxID_HELP, _("Help"));
    klExplain(help, _("Shows online help about this dialog."), _("Shows online help about this dialog."));

    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(ok);
    buttons->AddButton(cancel);
    buttons->AddButton(help);
    buttons->Realize();
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 5));

    ok->SetDefault();
    ok->SetFocus();
}

bool klSettingsDialog::SelectPage(const wxString& title)
{
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
        // The tabs carry translated text, so callers pass the untranslated title, such as
        // "Puzzle", and it is translated here for the comparison.
        if (m_notebook->GetPageText(i) == wxGetTranslation(title)) {
            m_notebook->SetSelection(i);
            return true;
        }
    }
    return false;
}

bool klSettingsDialog::TransferDataToWindow()
{
    for (wxPanel* page : m_pages)
        if (!page->TransferDataToWindow())
            return false;
    return true;
}

bool klSettingsDialog::TransferDataFromWindow()
{
    // The first page that fails ends the loop and keeps the dialog open. Pages before it have
    // already written their values, which Cancel can still undo from the saved copy.
    for (wxPanel* page : m_pages)
        if (!page->TransferDataFromWindow())
            return false;
    return true;
}

void klSettingsDialog::RememberPage()
{
    s_lastPage = m_notebook->GetSelection();
}

void klSettingsDialog::OnOK(wxCommandEvent& event)
{
    RememberPage();
    event.Skip();  // the library validates, transfers and ends the dialog
}

void klSettingsDialog::OnCancel(wxCommandEvent&)
{
    RememberPage();
    // Assigns into the live object instead of replacing it, so references the pages and the game
    // hold to it stay valid.
    m_host.GetSettings() = m_saved;
    EndDialog(wxID_CANCEL);
}

void klSettingsDialog::OnHelp(wxCommandEvent&)
{
    const int page = m_notebook->GetSelection();
    if (page >= 0 && page < int(m_pages.size()))
        m_host.ShowHelp(kPages[page].helpKeyword);
}
