#include "Canvas.h"
#include "Generators.h"

#include <algorithm>

namespace texgen
{

bool MakeWindowMock(const wxString& backgroundPath, const wxString& chromePath, const wxString& out)
{
    wxImage background;
    wxImage chrome;
    if (!Load(background, backgroundPath) || !Load(chrome, chromePath))
        return false;
    // The mock shows a whole screen at the size of the dialog's preview, so the background tile
    // shrinks by the same factor as everything else (a 1920-pixel-wide screen).
    const double k = double(chrome.GetWidth()) / 1920.0;
    const wxImage tile = background.Scale(std::max(1, int(background.GetWidth() * k)),
                                          std::max(1, int(background.GetHeight() * k)), wxIMAGE_QUALITY_HIGH);
    wxImage window(chrome.GetWidth(), chrome.GetHeight());
    Tile(window, tile, 0, 0, window.GetWidth(), window.GetHeight());
    Composite(window, chrome, 0, 0);
    return Save(window, out);
}

} // namespace texgen
