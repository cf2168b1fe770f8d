#pragma once
// The pictures this tool makes. Each returns false after reporting on stderr.

#include <wx/image.h>
#include <wx/string.h>

namespace texgen
{

/// A square, seamlessly tiling dark marble with pale veins and fine cracks.
wxImage MakeCrackedMarble(int size);

/// Writes the nine pictures of a background theme (tiled background, four edge strips, four
/// corners) into `folder`; `style` is "walnut", "slate" or "gilded".
bool MakeThemePictures(const wxString& style, const wxString& folder);

/// Scales a photo down so its longer side is at most `maxSide` (0: keep the size) and writes it
/// again, which drops any metadata the original carried.
bool ReencodePhoto(const wxString& in, const wxString& out, int maxSide, int quality);

/// The splash picture: a photo cut into jigsaw pieces, two of them lifted, with the title
/// overlay (a transparent PNG) on top.
bool MakeSplash(const wxString& photo, const wxString& title, const wxString& out);

/// The picture of a maximised game window: the window chrome overlay (a transparent PNG whose
/// client area is see-through) over a scaled tile of the default background.
bool MakeWindowMock(const wxString& background, const wxString& chrome, const wxString& out);

} // namespace texgen
