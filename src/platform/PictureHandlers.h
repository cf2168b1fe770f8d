#pragma once
// wx's JPEG and GIF handlers with their loading done by the game's own decoders
// (formats/JpegDecoder.h, formats/GifDecoder.h), so that every such picture the game, the
// browser or the thumbnailer opens is bounded alike: sizes checked before any pixel is
// allocated, a limit on the scans of a progressive JPEG, CMYK turned into RGB, a truncated
// GIF's missing pixels filled, and nothing printed. Saving stays wx's.

#include <wx/imaggif.h>
#include <wx/imagjpeg.h>

class klJpegHandler : public wxJPEGHandler
{
public:
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true, int index = -1) override;
};

class klGifHandler : public wxGIFHandler
{
public:
    /// The first frame (animations show their first picture).
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true, int index = -1) override;
};

/// Puts the game's handlers in the place of wx's JPEG and GIF handlers (or beside the others
/// where there were none).
void klUseGamePictureHandlers();
