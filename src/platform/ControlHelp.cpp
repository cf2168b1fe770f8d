/*
 * Gives a control its help text unconditionally, and its tool tip only while g_ShowToolTips is
 * true.
 */
#include "platform/ControlHelp.h"

#include <wx/window.h>

bool g_ShowToolTips = true;

void klExplain(wxWindow* control, const wxString& help, const wxString& tip)
{
    control->SetHelpText(help);
    if (g_ShowToolTips)
        control->SetToolTip(tip);
}
