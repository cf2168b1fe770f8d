#pragma once
// The splash picture: shown at start-up (when the player wants it) and by the About command. It
// always stays on top, and tells the application when it goes so the wait for it can end.

#include <wx/splash.h>

/// The splash picture with the game's version written into its bottom right corner, as About
/// shows it.
wxBitmap klSplashWithVersion(const wxImage& picture);

class klSplashScreen : public wxSplashScreen
{
public:
    klSplashScreen(const wxBitmap& bitmap, long splashStyle, int milliseconds, wxWindow* parent,
                   wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxSIMPLE_BORDER);

private:
    void OnCloseWindow(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
