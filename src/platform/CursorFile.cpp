/*
 * Loads a PNG and converts it to a cursor.
 */
#include "platform/CursorFile.h"

#include <wx/image.h>
#include <wx/log.h>

wxCursor klLoadCursor(const wxString& path, int hotX, int hotY, wxStockCursor fallback)
{
    wxLogNull quiet;  // without the picture the stock cursor stands in
    wxImage picture(path, wxBITMAP_TYPE_PNG);
    if (!picture.IsOk())
        return wxCursor(fallback);
    // The hot spot is passed as image options, which the wxCursor constructor reads, so both are
    // set before the conversion.
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotX);
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotY);
    return wxCursor(picture);
}
