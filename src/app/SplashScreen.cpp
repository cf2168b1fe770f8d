/*
 * Draws the version onto a copy of the splash picture, and passes the closing of the splash window
 * on to the application.
 */
#include "app/SplashScreen.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "app/App.h"
#include "app/Version.h"

wxBitmap klSplashWithVersion(const wxImage& picture)
{
    wxBitmap bitmap(picture);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFont(wxFontInfo(9).Bold()));
    const wxString text = wxString::Format(_("Version %s"), klGetVersion());
    const wxSize size = dc.GetTextExtent(text);
    // The text ends 8 pixels from the right edge and 6 from the bottom: on a 400 by 300 picture,
    // text of 70 by 14 starts at (322, 280).
    const wxPoint at(bitmap.GetWidth() - size.x - 8, bitmap.GetHeight() - size.y - 6);
    // A dark shadow keeps the light text readable on any part of the photo.
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, at + wxPoint(1, 1));
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText(text, at);
    // Releases the bitmap from the drawing context before it is returned, since a bitmap still
    // selected there must not be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBEGIN_EVENT_TABLE(klSplashScreen, wxSplashScreen)
    EVT_CLOSE(klSplashScreen::OnCloseWindow)
wxEND_EVENT_TABLE()

klSplashScreen::klSplashScreen(const wxBitmap& bitmap, long splashStyle, int milliseconds,
                               wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxSplashScreen(bitmap, splashStyle, milliseconds, parent, id, pos, size,
                     style | wxSTAY_ON_TOP)
{
}

void klSplashScreen::OnCloseWindow(wxCloseEvent& event)
{
    // The application is told first; Skip then lets the base class's own close handling go on.
    wxGetApp().ForgetSplash();
    event.Skip();
}
