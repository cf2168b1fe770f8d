/*
 * Asks a yes or no question with the library's own dialog handling and no event handlers of its
 * own. The two buttons carry the OK and Cancel ids, so Yes runs the validator, which writes the
 * check box to the settings, while No closes without that transfer.
 */
#include "dialogs/RestartDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include "platform/ControlHelp.h"
#include "settings/Settings.h"

wxIMPLEMENT_CLASS(klRestartDialog, wxDialog);

namespace {

constexpr int kCheckId = 10002;

} // namespace

klRestartDialog::klRestartDialog(wxWindow* parent, wxWindowID id, const wxString& title, klSettings& settings,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    // Must come before Create, which reads the extra style while making the window.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    Create(parent, id, title, pos, size, style, "dialog");
    CreateControls(settings);
    // Centring comes last because CreateControls fits the window to its contents, and the position
    // depends on that final size.
    Centre(wxBOTH);
}

void klRestartDialog::CreateControls(klSettings& settings)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_STATIC,
                                  _("Restart the puzzle? If you press 'Yes' you will lose your \nchanges."));
    column->Add(text, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The control keeps its own copy of the validator, but that copy still points at the setting,
    // so the settings must outlive the dialog. With the setting true and the box cleared, Yes
    // stores false and No leaves it true.
    auto* check = new wxCheckBox(this, kCheckId, _("&Show this dialog again"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxGenericValidator(&settings.m_showRestartDialog), "check");
    klExplain(check,
            _("Check to always show this dialog, clear to suppress it. You can always re-enable it in the "
              "Settings dialog."),
            _("Check to always show this dialog."));
    column->Add(check, 0, wxALIGN_RIGHT | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* yes = new wxButton(this, kYes, _("&Yes"));
    klExplain(yes, _("Press Yes to discard changes and rearrange the puzzle pieces."),
            _("Click to discard changes and rearrange the puzzle pieces."));
    auto* no = new wxButton(this, kNo, _("&No"));
    klExplain(no, _("Press No to abandon the restart."), _("Click to abandon the restart."));
    buttons->Add(yes, 0, wxALL, 5);
    buttons->Add(no, 0, wxALL, 5);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    SetSizerAndFit(column);
    // Return answers the question: with the focus on the check box it would untick it instead,
    // and the question would be gone for good.
    yes->SetDefault();
    yes->SetFocus();
}
