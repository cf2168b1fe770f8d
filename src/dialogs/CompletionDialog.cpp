/*
 * Builds a modal column of texts, the scaled picture, four choices and two buttons, and returns
 * the pressed button as the modal result. The chosen action is not part of that result: OnChoice
 * writes it to the caller's settings, which are held by reference and must outlive the dialog. The
 * radio box counts from 0 and the stored action from 1, so the constructor and OnChoice convert in
 * opposite directions.
 */
#include "dialogs/CompletionDialog.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/CompletionPicture.h"
#include "settings/Settings.h"

namespace {

const int kTitleId = 870;
const int kPictureId = 871;
const int kChoicesId = 872;
const int kMessageId = 873;
const wxSize kPictureSize(350, 210);

} // namespace

wxBEGIN_EVENT_TABLE(klCompletionDialog, wxDialog)
    EVT_RADIOBOX(kChoicesId, klCompletionDialog::OnChoice)
    EVT_BUTTON(wxID_OK, klCompletionDialog::OnButton)
    EVT_BUTTON(wxID_CANCEL, klCompletionDialog::OnButton)
wxEND_EVENT_TABLE()

klCompletionDialog::klCompletionDialog(const klPuzzle& puzzle, const wxString& title, const wxString& message,
                                       klSettings& settings, wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, caption, pos, size, style), m_settings(settings)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, kTitleId, title.empty() ? _("Congratulations!") : title), 0,
                wxALIGN_CENTRE | wxALL, 5);
    column->Add(new wxStaticText(this, kMessageId, message.empty() ? _("You have completed the puzzle.") : message),
                0, wxALIGN_CENTRE | wxALL, 5);
    column->Add(new klCompletionPicture(this, kPictureId, puzzle, kPictureSize), 0, wxALIGN_CENTRE | wxALL, 5);
    column->Add(new wxStaticText(this, wxID_STATIC, _("What would you like to do next?")), 0, wxALL, 10);

    // Linux desktops set their wallpaper through their own tools; the game asks them.
    const wxString choices[] = {_("Set this puzzle as desktop wallpaper"), _("Restart this puzzle"),
                                _("Start a different puzzle"), _("Quit Mosaiko")};
    // The order of the entries fixes the stored numbers, 1 for the wallpaper up to 4 for quitting,
    // so an entry inserted in between would change what a stored number means.
    m_choices = new wxRadioBox(this, kChoicesId, wxString(), wxDefaultPosition, wxDefaultSize, WXSIZEOF(choices),
                               choices, 1, wxRA_SPECIFY_COLS);
    const int action = settings.m_actionOnCompletion;
    // A stored 3 selects entry 2, the different puzzle; 1 and values outside 1 to 4 select the
    // first entry. SetSelection sends no event, so OnChoice does not run here.
    m_choices->SetSelection(action >= 2 && action <= 4 ? action - 1 : 0);
    column->Add(m_choices, 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALL, 5);
    column->Add(buttons, 0, wxALIGN_CENTRE);
    // The fit replaces the size passed in, and centring comes after it because it depends on the
    // final size.
    SetSizerAndFit(column);
    CentreOnScreen();
}

void klCompletionDialog::OnChoice(wxCommandEvent& event)
{
    m_settings.m_actionOnCompletion = event.GetSelection() + 1;
}

void klCompletionDialog::OnButton(wxCommandEvent& event)
{
    EndModal(event.GetId());
}
