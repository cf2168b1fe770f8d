/*
 * Puts a list over the settings' own high-score table and adds the buttons that act on it. The
 * list works on that table directly, not on a copy, so a confirmed deletion cannot be undone by
 * closing the dialog, and the settings must outlive it. Deleting passes from the button through a
 * question to the list, which removes both rows and scores.
 */
#include "dialogs/HighScoresDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "platform/ControlHelp.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "settings/HighScores.h"
#include "dialogs/HighScoresListCtrl.h"

namespace {

const int kListId = 520;
const int kDeleteId = 5030;

} // namespace

wxBEGIN_EVENT_TABLE(klHighScoresDialog, wxDialog)
    EVT_BUTTON(kDeleteId, klHighScoresDialog::OnDelete)
    EVT_UPDATE_UI(kDeleteId, klHighScoresDialog::OnUpdateDelete)
    EVT_BUTTON(wxID_HELP, klHighScoresDialog::OnHelp)
wxEND_EVENT_TABLE()

klHighScoresDialog::klHighScoresDialog(wxWindow* parent, wxWindowID id, const wxString& caption, klSettings& settings,
                                       klShowHelpFunction showHelp, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, caption, pos, size, style), m_settings(settings), m_showHelp(std::move(showHelp))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Without wxLC_SINGLE_SEL the report list lets the player select several rows, which Delete
    // then handles together.
    m_list = new klHighScoresListCtrl(this, kListId, settings.m_highScores, wxDefaultPosition,
                                      wxSize(420, 320), wxLC_REPORT);
    klExplain(m_list, _("Shows the previous scores for each user. Click header to sort."),
            _("Shows the previous scores for each user."));
    column->Add(m_list, 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int id;
        const char* label;
        const char* help;
    } rows[] = {
        {kDeleteId, wxTRANSLATE("&Delete"), wxTRANSLATE("Deletes the selected scores.")},
        {wxID_OK, wxTRANSLATE("&Close"), wxTRANSLATE("Closes the scores dialog.")},
        {wxID_HELP, wxTRANSLATE("&Help"), wxTRANSLATE("Invokes help for this dialog.")},
    };
    // Only Delete and Help have handlers in the event table; Close uses wxID_OK, which wxDialog
    // handles itself by ending the dialog.
    for (const auto& row : rows) {
        auto* button = new wxButton(this, row.id, wxGetTranslation(row.label));
        klExplain(button, wxGetTranslation(row.help), wxGetTranslation(row.help));
        buttons->Add(button, 0, wxALL, 5);
    }
    column->Add(buttons, 0, wxALIGN_CENTRE);
    SetSizerAndFit(column);
    Centre(wxBOTH);
}

void klHighScoresDialog::OnDelete(wxCommandEvent&)
{
    // With nothing selected no question is asked, whatever state the button was last shown in.
    if (m_list->GetSelectedItemCount() == 0)
        return;
    const int answer = klShowMessage(_("Delete score(s)?"), m_settings.m_appDisplayName,
                                     wxYES_NO | wxICON_EXCLAMATION, this);
    if (answer == wxYES)
        m_list->DeleteSelected();
}

void klHighScoresDialog::OnUpdateDelete(wxUpdateUIEvent& event)
{
    // wxWidgets sends this event repeatedly while idle, so the button follows the selection
    // without a handler for selection changes.
    event.Enable(m_list->GetSelectedItemCount() > 0);
}

void klHighScoresDialog::OnHelp(wxCommandEvent&)
{
    // The topic is not passed through the translation, so it stays the same in every language.
    m_showHelp("Scores dialog");
}
