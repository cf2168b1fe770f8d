/*
 * Checks how picture dimensions are found without decoding the picture, and how the limit check
 * uses them. Each test makes encoded bytes, either through Encode or with the crafted helpers, and
 * passes them to klPictureSizeFromHeader, or writes them to a temporary folder for
 * klReadPictureSize. The same bytes or path then go to klIsPictureWithinLimit, which has to refuse
 * a picture whose size cannot be told. Every case carries its own expected outcome, so a new
 * format or layout is mostly one more table row.
 */
#include "CraftedPictures.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include "formats/PictureSize.h"

namespace {

// Saves the image to a memory stream and copies the stream out. A failed save is reported but does
// not stop the test, so the caller then works on whatever bytes were written.
std::vector<std::uint8_t> Encode(const wxImage& image, wxBitmapType type)
{
    wxMemoryOutputStream out;
    // Quantize puts its result here, which leaves the caller's image in full colour for the next
    // format.
    wxImage encoded = image;
    if (type == wxBITMAP_TYPE_GIF) // GIF needs a palette
        wxQuantize::Quantize(image, encoded);
    EXPECT_TRUE(encoded.SaveFile(out, type)) << type;
    std::vector<std::uint8_t> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(PictureSize, ReadsTheSizeFromEveryHeader)
{
    // Width and height differ, so a reader that swaps them fails.
    wxImage image(37, 21);
    image.SetRGB(wxRect(0, 0, 37, 21), 200, 30, 90);
    for (wxBitmapType type : {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_GIF, wxBITMAP_TYPE_PNG,
                              wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_PCX}) {
        const std::vector<std::uint8_t> bytes = Encode(image, type);
        int width = 0, height = 0;
        ASSERT_TRUE(klPictureSizeFromHeader(bytes, type, width, height)) << type;
        EXPECT_EQ(width, 37) << type;
        EXPECT_EQ(height, 21) << type;
        // Cut short before the size, or read as another type, the header tells nothing.
        const std::vector<std::uint8_t> stub(bytes.begin(), bytes.begin() + 6);
        EXPECT_FALSE(klPictureSizeFromHeader(stub, type, width, height)) << type;
        // PNG bytes are read as JPEG and all others as PNG, so the claimed type never matches the
        // content.
        const int other = type == wxBITMAP_TYPE_PNG ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG;
        EXPECT_FALSE(klPictureSizeFromHeader(bytes, other, width, height)) << type;
    }
}

// The segment length 0x0006 counts its own two bytes, so the next marker, 0xFF 0xC2, follows six
// bytes after 0xFF 0xE0. In the frame, height comes before width: 0x0BB8 is 3000 and 0x0FA0 is
// 4000. The data ends right there, although the frame claims 0x11 bytes, so the size must be
// readable without the rest of the segment.
TEST(PictureSize, JpegSizeFollowsLeadingSegments)
{
    // Start of image, a 6-byte application segment, then a frame of 4000 x 3000.
    const std::vector<std::uint8_t> head = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F',
                                            0xFF, 0xC2, 0x00, 0x11, 0x08, 0x0B, 0xB8, 0x0F, 0xA0};
    int width = 0, height = 0;
    ASSERT_TRUE(klPictureSizeFromHeader(head, wxBITMAP_TYPE_JPEG, width, height));
    EXPECT_EQ(width, 4000);
    EXPECT_EQ(height, 3000);
}

TEST(PictureSize, FileSizeIsFoundWhereverTheFormatKeepsIt)
{
    klTestTempDir folder;
    wxImage image(400, 300);
    image.SetRGB(wxRect(0, 0, 200, 300), 200, 30, 90);
    image.SetOption(wxIMAGE_OPTION_COMPRESSION, 1);  // uncompressed: the directory follows 360 KB
    const std::vector<std::uint8_t> jpeg = Encode(image, wxBITMAP_TYPE_JPEG);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        wxBitmapType type;
        bool sizeKnown;
    } cases[] = {
        {"frame after 300 KB of comments", crafted::JpegWithLateFrame(jpeg, 300 * 1024), wxBITMAP_TYPE_JPEG, true},
        {"directory at the end", Encode(image, wxBITMAP_TYPE_TIFF), wxBITMAP_TYPE_TIFF, true},
        {"comments and no frame", crafted::JpegWithLateFrame({0xFF, 0xD8, 0xFF, 0xD9}, 300 * 1024),
         wxBITMAP_TYPE_JPEG, false},
        {"cut short in the header", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 30), wxBITMAP_TYPE_JPEG,
         false},
    };
    for (const auto& c : cases) {
        // The name has no extension, so the path gives no hint of the format.
        const wxString path = folder.Write("picture", std::string(c.bytes.begin(), c.bytes.end()));
        int width = 0, height = 0;
        EXPECT_EQ(klReadPictureSize(path, c.type, width, height), c.sizeKnown) << c.name;
        // Without an explicit limit, 400 x 300 passes, and an unknown size counts as over the
        // limit.
        EXPECT_EQ(klIsPictureWithinLimit(path, c.type), c.sizeKnown) << c.name;
        if (c.sizeKnown) {
            EXPECT_EQ(wxSize(width, height), wxSize(400, 300)) << c.name;
            // The picture has 120000 pixels, so a limit of 119999 is the largest that must refuse
            // it.
            EXPECT_FALSE(klIsPictureWithinLimit(path, c.type, 400 * 300 - 1)) << c.name;
        }
    }
}

TEST(PictureSize, EveryGifFrameAndEveryPcxLineIsCheckedBeforeDecoding)
{
    // The screen is 1 x 1 but the frame holds 400 million pixels. The header alone therefore gives
    // a harmless size, and only a look at the frame shows the real cost.
    const std::vector<std::uint8_t> largeFrame = crafted::GifWithFrame(1, 1, 20000, 20000);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        wxBitmapType type;
        bool sizeKnown;
        bool withinLimit;
    } cases[] = {
        {"GIF frame as large as its screen", crafted::GifWithFrame(300, 200, 300, 200), wxBITMAP_TYPE_GIF, true, true},
        {"GIF frame far larger than its screen", largeFrame, wxBITMAP_TYPE_GIF, true, false},
        {"GIF frame cut short after its header", std::vector<std::uint8_t>(largeFrame.begin(), largeFrame.begin() + 30),
         wxBITMAP_TYPE_GIF, true, false},
        {"PCX lines as wide as the picture", crafted::Pcx(300, 2, 300), wxBITMAP_TYPE_PCX, true, true},
        {"PCX lines shorter than the picture", crafted::Pcx(300, 2, 10), wxBITMAP_TYPE_PCX, false, false},
    };
    for (const auto& c : cases) {
        int width = 0, height = 0;
        EXPECT_EQ(klPictureSizeFromHeader(c.bytes, c.type, width, height), c.sizeKnown) << c.name;
        EXPECT_EQ(klIsPictureWithinLimit(c.bytes, c.type), c.withinLimit) << c.name;
    }
    // Many frames count together.
    std::vector<std::uint8_t> frames = crafted::GifWithFrame(8000, 8000, 8000, 8000);
    // The frame block runs from byte 19 up to the closing 0x3B. It has to be copied while that
    // last byte is still there, because end() - 1 relies on it.
    const std::vector<std::uint8_t> frame(frames.begin() + 19, frames.end() - 1);
    // Frames added behind the trailer would lie past the end of the GIF.
    frames.pop_back();
    // Two copies make three frames of 64 million pixels, 192 million together, while one such
    // frame alone passes.
    for (int i = 0; i < 2; ++i)
        frames.insert(frames.end(), frame.begin(), frame.end());
    frames.push_back(0x3B);
    EXPECT_TRUE(klIsPictureWithinLimit(crafted::GifWithFrame(8000, 8000, 8000, 8000), wxBITMAP_TYPE_GIF));
    EXPECT_FALSE(klIsPictureWithinLimit(frames, wxBITMAP_TYPE_GIF));
}
