// JPEGs decoded straight into raster pixels must look exactly as the general picture path shows
// them, and whatever this decoder cannot take must be refused so that the general path can.
#include "CraftedPictures.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/mstream.h>

#include <cstdio>
#include <jpeglib.h>

#include "formats/JpegDecoder.h"
#include "platform/RasterConversion.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A picture with a different colour at every pixel, so a swapped channel or a shifted row shows.
wxImage Gradient(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, (x * 255) / width, (y * 255) / height, (x * y) % 256);
    return image;
}

Bytes EncodeJpeg(const wxImage& image)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_JPEG));
    Bytes bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

klRasterImage DecodeWithWx(const Bytes& bytes)
{
    // wx's own handler: the game puts its decoder behind wxImage's JPEG loading.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    wxJPEGHandler wx;
    EXPECT_TRUE(wx.LoadFile(&image, in, false));
    return klRasterFromImage(image);
}

/// A JPEG of the given colour space written by libjpeg itself, in a pattern of all sample values.
Bytes EncodeWithLibjpeg(int width, int height, int components, J_COLOR_SPACE space)
{
    return crafted::LibjpegJpeg(width, height, components, space,
                                [](std::size_t i, unsigned row) { return std::uint8_t((i * 7 + row * 13) % 256); });
}

} // namespace

TEST(JpegDecoder, GivesTheSamePixelsAsTheGeneralPath)
{
    const struct {
        const char* name;
        Bytes bytes;
        int width, height;
    } cases[] = {{"colour", EncodeJpeg(Gradient(37, 21)), 37, 21},
                 {"grey", EncodeWithLibjpeg(33, 17, 1, JCS_GRAYSCALE), 33, 17},
                 {"CMYK", EncodeWithLibjpeg(19, 11, 4, JCS_CMYK), 19, 11}};
    for (const auto& c : cases) {
        const Bytes& bytes = c.bytes;
        int width = 0, height = 0;
        ASSERT_TRUE(klReadJpegSize(bytes.data(), bytes.size(), width, height)) << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;

        klRasterImage decoded;
        ASSERT_TRUE(klDecodeJpeg(bytes.data(), bytes.size(), 1000000, decoded)) << c.name;
        const klRasterImage expected = DecodeWithWx(bytes);
        ASSERT_EQ(decoded.GetWidth(), expected.GetWidth()) << c.name;
        ASSERT_EQ(decoded.GetHeight(), expected.GetHeight()) << c.name;
        for (int y = 0; y < expected.GetHeight(); ++y)
            for (int x = 0; x < expected.GetWidth(); ++x)
                ASSERT_EQ(decoded.GetPixel(x, y), expected.GetPixel(x, y)) << c.name << " " << x << "," << y;
    }
}

TEST(JpegDecoder, RefusesWhatItCannotDecode)
{
    const Bytes good = EncodeJpeg(Gradient(40, 30));
    const Bytes png = [] {
        wxMemoryOutputStream out;
        Gradient(4, 4).SaveFile(out, wxBITMAP_TYPE_PNG);
        Bytes bytes(out.GetLength());
        out.CopyTo(bytes.data(), bytes.size());
        return bytes;
    }();
    const struct {
        const char* what;
        Bytes bytes;
        long long maxPixels;
    } cases[] = {
        {"nothing", {}, 1000000},
        {"a PNG", png, 1000000},
        {"the header cut short", Bytes(good.begin(), good.begin() + 40), 1000000},
        {"more pixels than allowed", good, 40 * 30 - 1},
        {"a progressive JPEG repeating its scans", crafted::ProgressiveJpeg(256, 256, 600), 1000000},
        {"a progressive JPEG passing over its pixels too often", crafted::ProgressiveJpeg(4096, 4096, 200),
         100000000},
    };
    for (const auto& c : cases) {
        klRasterImage decoded(2, 2);
        EXPECT_FALSE(klDecodeJpeg(c.bytes.data(), c.bytes.size(), c.maxPixels, decoded)) << c.what;
        EXPECT_TRUE(decoded.IsEmpty()) << c.what;
    }
}

TEST(JpegDecoder, TruncatedDataGivesThePictureItsSizeAsOtherViewersDo)
{
    const Bytes good = EncodeJpeg(Gradient(64, 48));
    const Bytes truncated(good.begin(), good.begin() + good.size() * 2 / 3);
    klRasterImage decoded;
    ASSERT_TRUE(klDecodeJpeg(truncated.data(), truncated.size(), 1000000, decoded));
    EXPECT_EQ(decoded.GetWidth(), 64);
    EXPECT_EQ(decoded.GetHeight(), 48);
    EXPECT_EQ(decoded.GetPixel(0, 0), DecodeWithWx(good).GetPixel(0, 0));
}

TEST(JpegDecoder, DecodesAtTheSmallestScaleThatKeepsTheSizeAskedFor)
{
    // Scales are eighths of the picture's own size, rounded up; none goes past the own size.
    const Bytes bytes = EncodeJpeg(Gradient(800, 601));
    const struct {
        int minWidth, minHeight;
        wxSize expected;
    } cases[] = {
        {1, 1, {100, 76}},       {100, 75, {100, 76}},  {101, 75, {200, 151}},   {100, 77, {200, 151}},
        {700, 10, {700, 526}},   {800, 601, {800, 601}}, {5000, 5000, {800, 601}}, {0, 0, {100, 76}},
    };
    for (const auto& c : cases) {
        klRasterImage decoded;
        ASSERT_TRUE(klDecodeJpegAtLeast(bytes.data(), bytes.size(), 1000000, c.minWidth, c.minHeight, decoded))
            << c.minWidth << "x" << c.minHeight;
        EXPECT_EQ(wxSize(decoded.GetWidth(), decoded.GetHeight()), c.expected) << c.minWidth << "x" << c.minHeight;
    }
    // The limit is on the picture's own size, whatever scale is decoded.
    klRasterImage decoded;
    EXPECT_FALSE(klDecodeJpegAtLeast(bytes.data(), bytes.size(), 800 * 601 - 1, 1, 1, decoded));
    EXPECT_TRUE(decoded.IsEmpty());
}
