/*
 * Shrinks a photo if needed, never enlarging it, and saves only its colour pixels.
 */
#include "Canvas.h"
#include "Generators.h"

#include <algorithm>

namespace texgen
{

bool ReencodePhoto(const wxString& in, const wxString& out, int maxSide, int quality)
{
    wxImage image;
    if (!Load(image, in))
        return false;
    const int longer = std::max(image.GetWidth(), image.GetHeight());
    if (maxSide > 0 && longer > maxSide)
    {
        const double k = double(maxSide) / longer;
        // At least one pixel remains: 3000 x 10 limited to 100 would otherwise get height 0.
        image.Rescale(std::max(1, int(image.GetWidth() * k + 0.5)), std::max(1, int(image.GetHeight() * k + 0.5)),
                      wxIMAGE_QUALITY_HIGH);
    }
    // A fresh image carries none of the source's options or metadata.
    wxImage clean(image.GetWidth(), image.GetHeight(), image.GetData(), true);
    // The fresh image merely borrows the pixels of the loaded one; Copy gives the saved picture
    // its own.
    return Save(clean.Copy(), out, quality);
}

} // namespace texgen
