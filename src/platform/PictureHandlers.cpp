/*
 * Loads JPEG and GIF pictures for wxImage from memory instead of streaming them. Both handlers
 * first collect the whole stream with ReadAll, then hand the bytes to a decoder with
 * klMaxPicturePixels as its limit. They take effect only once klUseGamePictureHandlers has
 * registered them in wx's global handler list.
 */
#include "platform/PictureHandlers.h"

#include <climits>
#include <cstring>
#include <vector>
#include <wx/image.h>
#include <wx/stream.h>

#include "formats/GifDecoder.h"
#include "formats/JpegDecoder.h"
#include "formats/PictureSize.h"

namespace {

// The largest picture file read: far beyond a photograph of the largest size decoded at all.
constexpr std::size_t kMaxPictureBytes = 512u * 1024 * 1024;

bool ReadAll(wxInputStream& stream, std::vector<std::uint8_t>& bytes)
{
    std::uint8_t buffer[64 * 1024];
    // The size is tested before each read, so a file of exactly the limit gets one more pass,
    // which finds the end and succeeds; one byte more leaves the loop and fails.
    while (bytes.size() <= kMaxPictureBytes) {
        const size_t read = stream.Read(buffer, sizeof buffer).LastRead();
        if (read == 0)
            return stream.Eof() || stream.GetLastError() == wxSTREAM_NO_ERROR;
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    return false;
}

template <class Handler>
void Replace(wxBitmapType type)
{
    if (wxImageHandler* existing = wxImage::FindHandler(type)) {
        if (dynamic_cast<Handler*>(existing))
            return;
        // wx's AddHandler discards a new handler whose name is already registered, and these
        // classes inherit wx's names, so the old one has to go first. A handler already of the
        // wanted class stays, which makes repeated calls harmless.
        wxImage::RemoveHandler(existing->GetName());
    }
    wxImage::AddHandler(new Handler);
}

} // namespace

// A picture asked for no larger than wxIMAGE_OPTION_MAX_WIDTH x _HEIGHT is decoded at the
// decoder's smallest scale that still gives that much (wx then halves it to fit), and tells its
// own size in wxIMAGE_OPTION_ORIGINAL_WIDTH and _HEIGHT, as wx's handler does.
bool klJpegHandler::LoadFile(wxImage* image, wxInputStream& stream, bool, int)
{
    const int maxWidth = image->GetOptionInt(wxIMAGE_OPTION_MAX_WIDTH);
    const int maxHeight = image->GetOptionInt(wxIMAGE_OPTION_MAX_HEIGHT);
    // Destroy drops the image's options along with its pixels, so the size limits are read before
    // it.
    image->Destroy();
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0;
    if (!ReadAll(stream, bytes) || !klReadJpegSize(bytes.data(), bytes.size(), width, height))
        return false;
    const bool decoded = klDecodeJpegInto(bytes.data(), bytes.size(), klMaxPicturePixels,
                                          maxWidth > 0 ? maxWidth : INT_MAX, maxHeight > 0 ? maxHeight : INT_MAX,
                                          klJpegLayout::Rgb, [image](int w, int h) {
                                              // The pixels are decoded straight into the image's
                                              // own buffer, created at the size the decoder
                                              // reports; a failed allocation gives it null.
                                              return image->Create(w, h, false) ? image->GetData() : nullptr;
                                          });
    if (!decoded) {
        image->Destroy();
        return false;
    }
    // The size read from the header differs from the image's only after a scaled decode, so a
    // full-size picture gets no original-size options.
    if (image->GetWidth() != width || image->GetHeight() != height) {
        image->SetOption(wxIMAGE_OPTION_ORIGINAL_WIDTH, width);
        image->SetOption(wxIMAGE_OPTION_ORIGINAL_HEIGHT, height);
    }
    return true;
}

bool klGifHandler::LoadFile(wxImage* image, wxInputStream& stream, bool, int)
{
    image->Destroy();
    std::vector<std::uint8_t> bytes;
    klGifFrame frame;
    if (!ReadAll(stream, bytes) || !klDecodeGif(bytes.data(), bytes.size(), klMaxPicturePixels, frame))
        return false;
    if (!image->Create(frame.width, frame.height, false))
        return false;
    std::memcpy(image->GetData(), frame.rgb.data(), frame.rgb.size());
    if (!frame.alpha.empty()) {
        // Without an argument SetAlpha allocates the channel, which the copy then fills; a frame
        // with no alpha bytes leaves the image without one.
        image->SetAlpha();
        std::memcpy(image->GetAlpha(), frame.alpha.data(), frame.alpha.size());
    }
    return true;
}

void klUseGamePictureHandlers()
{
    Replace<klJpegHandler>(wxBITMAP_TYPE_JPEG);
    Replace<klGifHandler>(wxBITMAP_TYPE_GIF);
}
