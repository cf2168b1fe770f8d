/*
 * Creates the buttons as children of the dialog and returns their sizer, which the caller must add
 * to its own layout. No handlers are bound here, so the dialog itself has to answer wxID_HELP.
 */
#include "dialogs/DialogButtons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "platform/ControlHelp.h"

wxSizer* klCreateDialogButtons(wxDialog* dialog, const wxString& okLabel, const wxString& okHelp,
                               const wxString& cancelHelp)
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(dialog, wxID_OK, okLabel);
    klExplain(ok, okHelp, okHelp);
    ok->SetDefault();
    buttons->AddButton(ok);
    auto* cancel = new wxButton(dialog, wxID_CANCEL, _("&Cancel"));
    klExplain(cancel, cancelHelp, cancelHelp);
    buttons->AddButton(cancel);
    auto* help = new wxButton(dialog, wxID_HELP, _("&Help"));
    klExplain(help, _("Shows the online help for this dialog."), _("Shows the online help for this dialog."));
    buttons->AddButton(help);
    // Realize arranges the buttons in the platform's usual order, so it must follow the last
    // AddButton.
    buttons->Realize();
    return buttons;
}
