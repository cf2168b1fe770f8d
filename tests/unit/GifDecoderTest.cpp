#include "CraftedPictures.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include "formats/GifDecoder.h"

namespace {

// The image with a palette of its own, as GIF needs it, and the GIF wx writes of it.
std::vector<std::uint8_t> GifOf(const wxImage& image, wxImage& quantized)
{
    quantized = image.Copy();  // the quantizer writes into a picture of the same size
    EXPECT_TRUE(wxQuantize::Quantize(image, quantized));
    wxMemoryOutputStream out;
    EXPECT_TRUE(quantized.SaveFile(out, wxBITMAP_TYPE_GIF));
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

int CountColour(const klGifFrame& frame, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    int count = 0;
    for (std::size_t i = 0; i + 2 < frame.rgb.size(); i += 3)
        count += frame.rgb[i] == r && frame.rgb[i + 1] == g && frame.rgb[i + 2] == b;
    return count;
}

} // namespace

TEST(GifDecoder, DecodesWhatWxWritesPixelForPixel)
{
    // Stripes of four colours, wide enough that the codes grow to their largest width.
    wxImage image(320, 90);
    const unsigned char colours[4][3] = {{200, 30, 90}, {10, 220, 40}, {0, 0, 255}, {250, 250, 250}};
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 320; ++x) {
            const unsigned char* c = colours[(x / (1 + y % 7) + y) % 4];
            image.SetRGB(x, y, c[0], c[1], c[2]);
        }
    wxImage quantized;
    const std::vector<std::uint8_t> gif = GifOf(image, quantized);
    klGifFrame frame;
    ASSERT_TRUE(klDecodeGif(gif.data(), gif.size(), 1 << 20, frame));
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 90);
    EXPECT_TRUE(frame.alpha.empty());
    EXPECT_EQ(std::vector<std::uint8_t>(quantized.GetData(), quantized.GetData() + 320 * 90 * 3), frame.rgb);
}

TEST(GifDecoder, PixelsTheDataDoesNotReachShowTheBackground)
{
    // Three white pixels, then the end code, in a frame of 300 x 200 on a black background.
    const std::vector<std::uint8_t> gif = crafted::GifWithFrame(300, 200, 300, 200);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int white;
    } cases[] = {
        {"ended early", gif, 3},
        {"cut off in its codes", std::vector<std::uint8_t>(gif.begin(), gif.end() - 3), 1},
        {"cut off before its codes", std::vector<std::uint8_t>(gif.begin(), gif.end() - 5), 0},
    };
    for (const auto& c : cases) {
        klGifFrame frame;
        ASSERT_TRUE(klDecodeGif(c.bytes.data(), c.bytes.size(), 1 << 20, frame)) << c.name;
        EXPECT_EQ(CountColour(frame, 255, 255, 255), c.white) << c.name;
        EXPECT_EQ(CountColour(frame, 0, 0, 0), 300 * 200 - c.white) << c.name;
    }
}

TEST(GifDecoder, FramesLargerThanTheLimitOrEmptyAreRefused)
{
    klGifFrame frame;
    for (const auto& gif : {crafted::GifWithFrame(1, 1, 20000, 20000), crafted::GifWithFrame(1, 1, 0, 5)})
        EXPECT_FALSE(klDecodeGif(gif.data(), gif.size(), 100 * 1000 * 1000, frame));
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(klDecodeGif(png.data(), png.size(), 1 << 20, frame));
}
