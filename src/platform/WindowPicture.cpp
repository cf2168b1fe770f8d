#include "platform/WindowPicture.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/window.h>

#ifdef __WXGTK3__
#include <cairo/cairo.h>
#endif

namespace {

void ForgetEarlierReads(wxDC& screen)
{
#ifdef __WXGTK3__
    // GDK keeps one cairo surface for the screen, and cairo keeps what it read from a surface for
    // the next read: without this, every picture after the first would show the screen as it was
    // at the first.
    if (auto* cr = static_cast<cairo_t*>(screen.GetHandle()))
        cairo_surface_mark_dirty(cairo_get_target(cr));
#endif
}

}  // namespace

wxImage klCaptureWindow(wxWindow& window)
{
    // Read from the screen, not from the window's own context: on GTK that covers only the
    // client area, without the menu bar and the toolbar the player sees.
    const wxRect place = window.GetScreenRect();
    if (place.IsEmpty() || !window.IsShownOnScreen())
        return wxImage();
    wxBitmap picture(place.GetSize(), 24);
    {
        wxScreenDC screen;
        ForgetEarlierReads(screen);
        wxMemoryDC memory(picture);
        if (!memory.Blit(0, 0, place.width, place.height, &screen, place.x, place.y))
            return wxImage();
    }
    return picture.ConvertToImage();
}
