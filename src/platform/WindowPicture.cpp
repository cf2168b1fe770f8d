#include "platform/WindowPicture.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

wxImage klCaptureWindow(wxWindow& window)
{
    const wxSize size = window.GetSize();
    if (size.x <= 0 || size.y <= 0 || !window.IsShownOnScreen())
        return wxImage();
    wxBitmap picture(size, 24);
    {
        wxWindowDC screen(&window);
        wxMemoryDC memory(picture);
        if (!memory.Blit(0, 0, size.x, size.y, &screen, 0, 0))
            return wxImage();
    }
    return picture.ConvertToImage();
}
