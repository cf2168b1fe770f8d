/*
 * Picks the picture type by comparing the lower-cased extension; the file itself is never opened,
 * so "Photo.JPEG" gives klIMAGE_JPEG whatever it contains.
 */
#include "formats/ImageType.h"

#include <wx/filename.h>

klImageType klImageTypeFromName(const wxString& fileName)
{
    const wxString ext = wxFileName(fileName).GetExt().Lower();
    if (ext == "jpg" || ext == "jpeg")
        return klIMAGE_JPEG;
    if (ext == "gif")
        return klIMAGE_GIF;
    if (ext == "bmp")
        return klIMAGE_BMP;
    if (ext == "png")
        return klIMAGE_PNG;
    if (ext == "pcx")
        return klIMAGE_PCX;
    if (ext == "tif" || ext == "tiff")
        return klIMAGE_TIFF;
    return klIMAGE_NONE;
}
