/*
 * Supplies what plugins share by default, a caption and a file's basic details, with the work in
 * static methods that subclasses can also call on their own.
 */
#include "browser/FileBrowserPlugin.h"

#include <algorithm>

#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>

#include "browser/BrowserPropertyTable.h"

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
    // A name 60 wide in a rect 100 wide starts 20 in. A name wider than the rect starts at its
    // left edge, so that the clipping takes only its end.
    dc.DrawText(name, rect.x + std::max(0, rect.width - text.x) / 2, rect.y + std::max(0, rect.height - text.y) / 2);
}

void wxFileBrowserPlugin::AddFileDetails(const wxString& path, wxBrowserPropertyTable& table)
{
    wxLogNull quiet;  // a file gone since it was listed simply has no details
    const wxFileName file(path);
    const wxULongLong size = file.GetSize();
    // A size that cannot be read adds no row, while an empty file does get one, "0 bytes".
    if (size != wxInvalidSize)
        table.Add(_("File size:"), wxFileName::GetHumanReadableSize(size, _("0 bytes")));
    const wxDateTime changed = file.GetModificationTime();
    if (changed.IsValid())
        table.Add(_("Modified:"), changed.FormatDate() + " " + changed.Format("%H:%M"));
}
