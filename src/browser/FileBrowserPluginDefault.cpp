/*
 * Draws a placeholder from the rect alone, reading no file and leaving the cache item untouched.
 */
#include "browser/FileBrowserPluginDefault.h"

#include <wx/dc.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPluginDefault, wxFileBrowserPlugin);

bool wxFileBrowserPluginDefault::DrawPreview(wxFileBrowserWindow*, const wxString&, wxDC& dc, const wxRect& rect,
                                             wxFileBrowserCacheItem**)
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetLogicalFunction(wxCOPY);
    dc.SetPen(wxPen(face, 1, wxPENSTYLE_SOLID));
    // Pen and brush share the face colour, so the box has no visible outline; the black pen comes
    // afterwards, for the diagonals only.
    dc.SetBrush(wxBrush(face, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rect.x, rect.y, rect.width + 1, rect.height + 1);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(rect.x, rect.y, rect.x + rect.width - 1, rect.y + rect.height - 1);
    dc.DrawLine(rect.x, rect.y + rect.height - 1, rect.x + rect.width - 1, rect.y);
    return true;
}
