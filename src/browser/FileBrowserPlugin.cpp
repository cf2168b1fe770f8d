#include "browser/FileBrowserPlugin.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>

wxIMPLEMENT_ABSTRACT_CLASS(wxFileBrowserPlugin, wxObject);

bool wxFileBrowserPlugin::DrawLabel(wxFileBrowserWindow*, const wxString& name, wxDC& dc, const wxRect& rect)
{
    if (!name.empty())
        DrawCentredName(name, dc, rect);
    return true;
}

void wxFileBrowserPlugin::DrawCentredName(const wxString& name, wxDC& dc, const wxRect& rect)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxSize text = dc.GetTextExtent(name);
    wxDCClipper clip(dc, rect);
    dc.DrawText(name, rect.x + std::max(0, rect.width - text.x) / 2, rect.y + std::max(0, rect.height - text.y) / 2);
}
