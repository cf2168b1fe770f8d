#pragma once
// Picture types by number, as the game stores them in its files (the same numbers as wx's bitmap
// types), and the rule that tells a picture file by its name.

#include <wx/string.h>

enum klImageType {
    klIMAGE_NONE = -1,
    klIMAGE_BMP = 1,
    klIMAGE_TIFF = 11,
    klIMAGE_GIF = 13,
    klIMAGE_PNG = 15,
    klIMAGE_JPEG = 17,
    klIMAGE_PCX = 21
};

/// The picture type named by the extension after the last dot of the file name (any letter case):
/// jpg/jpeg, gif, bmp, png, pcx, tif/tiff. Any other extension, or none, gives klIMAGE_NONE.
klImageType klImageTypeFromName(const wxString& fileName);
