// The game's JPEG decoder, which every JPEG goes through (pictures, thumbnails, the browser's
// previews), at a reduced scale as the thumbnailer asks for it.
#include "FuzzTarget.h"

#include "formats/JpegDecoder.h"

MOSAIKO_FUZZ_TARGET(jpeg_decoder)
{
    // Pictures of up to 20 megapixels, which keep a progressive JPEG's coefficients well inside
    // the fuzzer's memory limit.
    constexpr long long kMaxPixels = 20LL * 1000 * 1000;
    klRasterImage picture;
    klDecodeJpegAtLeast(data, size, kMaxPixels, 64, 64, picture);
}
