#pragma once
// Small colour and picture helpers shared by the generators.

#include <wx/image.h>
#include <wx/string.h>

namespace texgen
{

struct Rgb
{
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);
void Put(wxImage& image, int x, int y, Rgb c);
Rgb Get(const wxImage& image, int x, int y);

/// Draws `overlay` over `target` at (x, y), honouring the overlay's alpha channel.
void Composite(wxImage& target, const wxImage& overlay, int x, int y);

/// Fills a rectangle of `target` by repeating `tile` from the rectangle's top-left corner.
void Tile(wxImage& target, const wxImage& tile, int x, int y, int w, int h);

/// Saves by the file's extension; JPEG at the given quality. Reports the failure on stderr.
bool Save(const wxImage& image, const wxString& path, int jpegQuality = 90);

/// Loads a picture or reports the failure on stderr.
bool Load(wxImage& image, const wxString& path);

} // namespace texgen
