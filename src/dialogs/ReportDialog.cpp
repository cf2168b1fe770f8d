/*
 * Builds the bug report form and ties each text field straight to a string through a validator, so
 * no handler copies text by hand. The constructor prepares the settings, creates the window, lets
 * CreateControls fill it and then binds the help and size handlers. When the dialog is shown, the
 * library copies the strings into the fields; on OK it copies them back, three into the settings
 * and two into members the caller reads through the getters.
 */
#include "dialogs/ReportDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valgen.h>

#include "dialogs/DialogButtons.h"
#include "platform/ControlHelp.h"
#include "settings/Settings.h"

wxIMPLEMENT_CLASS(klReportDialog, wxDialog);

klReportDialog::klReportDialog(wxWindow* parent, wxWindowID id, const wxString& title, klSettings& settings,
                               klShowHelpFunction showHelp, const wxPoint& pos, const wxSize& size, long style)
    : m_settings(settings), m_showHelp(std::move(showHelp))
{
    wxBusyCursor busy;
    // The context help style has to be set before Create, because the library acts on it while it
    // makes the window. That is why the base class is default-constructed and Create is called
    // here.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    Create(parent, id, title, pos, size, style, "dialog");
    // The validators read their strings when the dialog is shown, so the name must be in place by
    // then. A reporting name that is already there is kept.
    if (settings.m_reportUserName.empty())
        settings.m_reportUserName = settings.m_userName;
    CreateControls();
    Centre(wxBOTH);
    Bind(wxEVT_BUTTON, &klReportDialog::OnHelp, this, wxID_HELP);
    Bind(wxEVT_SIZE, &klReportDialog::OnSize, this);
}

void klReportDialog::CreateControls()
{
    klSettings& settings = m_settings;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 _("Please enter a description of the bug and any comments\nyou have. A report will be "
                                   "generated including a\nscreenshot of the current puzzle window.")),
                wxSizerFlags().Border(wxALL, 8));

    // The validators keep these pointers, so the strings must outlive the dialog's last transfer.
    // The description has to stay the last entry, since the last grid row is the one made to grow:
    // five fields in two columns give ten cells and five rows, so row 4 grows.
    const struct {
        int id;
        const char* label;
        wxString* value;
        const char* help;
    } fields[] = {
        {kNameId, wxTRANSLATE("Your name:"), &settings.m_reportUserName, wxTRANSLATE("Enter your name here.")},
        {kEmailId, wxTRANSLATE("Your email:"), &settings.m_reportEmail, wxTRANSLATE("Enter your email address here.")},
        {kVideoCardId, wxTRANSLATE("Video card:"), &settings.m_reportVideoCard,
         wxTRANSLATE("Enter a short description of your video card here.")},
        {kSummaryId, wxTRANSLATE("Poblem summary:"), &m_summary, wxTRANSLATE("Enter a summary of the problem here.")},
        {kDescriptionId, wxTRANSLATE("Description:"), &m_description,
         wxTRANSLATE("Enter a full description of the problem here.")},
    };
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->AddGrowableCol(1);
    wxTextCtrl* first = nullptr;
    for (const auto& field : fields) {
        const bool description = field.id == kDescriptionId;
        grid->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(field.label)),
                  wxSizerFlags().Align(description ? wxALIGN_TOP : wxALIGN_CENTER_VERTICAL));
        auto* text = new wxTextCtrl(this, field.id, wxString(), wxDefaultPosition,
                                    description ? FromDIP(wxSize(320, 140)) : FromDIP(wxSize(320, -1)),
                                    description ? wxTE_MULTILINE : 0, wxGenericValidator(field.value));
        klExplain(text, wxGetTranslation(field.help), wxGetTranslation(field.help));
        grid->Add(text, wxSizerFlags(1).Expand());
        if (!first)
            first = text;
    }
    // The description takes whatever room the player gives the dialog.
    grid->AddGrowableRow(grid->GetEffectiveRowsCount() - 1, 1);
    column->Add(grid, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 8));
    column->Add(CreateButtons(), wxSizerFlags().Expand().Border(wxALL, 8));

    SetAutoLayout(true);
    SetSizerAndFit(column);
    first->SetFocus();
}

wxSizer* klReportDialog::CreateButtons()
{
    return klCreateDialogButtons(this, _("Create &Report"), _("Creates the report."), _("Cancels the report."));
}

void klReportDialog::OnHelp(wxCommandEvent&)
{
    m_showHelp("Bug report dialog");
}

void klReportDialog::OnSize(wxSizeEvent& event)
{
    // Every control shows itself at its new place at once, not piece by piece.
    Refresh();
    // Without Skip the library's own size handling would not run, and the sizer would not lay the
    // fields out again.
    event.Skip();
}
