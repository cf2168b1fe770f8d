#include "app/SplashScreen.h"

#include "app/App.h"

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
    wxGetApp().ForgetSplash();
    event.Skip();
}
