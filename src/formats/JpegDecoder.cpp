#include "formats/JpegDecoder.h"

#include <climits>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

static_assert(JCS_EXTENSIONS, "the decoder needs libjpeg-turbo's extended colour spaces");

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// decoder's call, and the decoder gives up.
struct JumpingErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->back, 1);
}

void StayQuiet(j_common_ptr) {}

// Owns a decompressor over bytes. Every libjpeg call that can fail is made inside Run, after the
// jump target is set; nothing with a destructor lives between the target and those calls.
class Decompressor
{
public:
    Decompressor(const std::uint8_t* bytes, std::size_t size)
    {
        m_info.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = JumpBack;
        m_errors.manager.output_message = StayQuiet;
        jpeg_create_decompress(&m_info);
        m_bytes = bytes;
        m_size = size;
    }
    ~Decompressor() { jpeg_destroy_decompress(&m_info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    /// Calls step(info) with libjpeg's errors turned into a false result.
    template <class Step>
    bool Run(Step step)
    {
        if (setjmp(m_errors.back))
            return false;
        return step(m_info);
    }

    bool ReadHeader()
    {
        return Run([this](jpeg_decompress_struct& info) {
            jpeg_mem_src(&info, m_bytes, static_cast<unsigned long>(m_size));
            return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
        });
    }

private:
    jpeg_decompress_struct m_info{};
    JumpingErrors m_errors{};
    const std::uint8_t* m_bytes = nullptr;
    std::size_t m_size = 0;
};

} // namespace

bool klReadJpegSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height)
{
    if (!bytes || size == 0)
        return false;
    Decompressor jpeg(bytes, size);
    return jpeg.ReadHeader() && jpeg.Run([&](jpeg_decompress_struct& info) {
        width = int(info.image_width);
        height = int(info.image_height);
        return width > 0 && height > 0;
    });
}

namespace {

constexpr int kScaleDenominator = 8;

// The output side of libjpeg's scaling of a side by scale / 8, rounded up as it rounds.
long long ScaledSide(unsigned side, int scale)
{
    return (static_cast<long long>(side) * scale + kScaleDenominator - 1) / kScaleDenominator;
}

int SmallestScale(const jpeg_decompress_struct& info, int minWidth, int minHeight)
{
    int scale = 1;
    while (scale < kScaleDenominator &&
           (ScaledSide(info.image_width, scale) < minWidth || ScaledSide(info.image_height, scale) < minHeight))
        ++scale;
    return scale;
}

bool Decode(const std::uint8_t* bytes, std::size_t size, long long maxPixels, int minWidth, int minHeight,
            klRasterImage& picture)
{
    picture = klRasterImage();
    if (!bytes || size == 0)
        return false;
    Decompressor jpeg(bytes, size);
    if (!jpeg.ReadHeader())
        return false;
    klRasterImage pixels;
    const bool decoded = jpeg.Run([&](jpeg_decompress_struct& info) {
        if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
            return false;
        if ((long long)info.image_width * info.image_height > maxPixels)
            return false;
        info.out_color_space = JCS_EXT_BGRA;
        info.scale_num = static_cast<unsigned>(SmallestScale(info, minWidth, minHeight));
        info.scale_denom = kScaleDenominator;
        if (!jpeg_start_decompress(&info) || info.output_components != 4)
            return false;
        pixels.Resize(int(info.output_width), int(info.output_height));
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels.Row(int(info.output_scanline)));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    });
    if (decoded)
        picture = std::move(pixels);
    return decoded;
}

} // namespace

bool klDecodeJpeg(const std::uint8_t* bytes, std::size_t size, long long maxPixels, klRasterImage& picture)
{
    // No reduced scale reaches past the picture's own size, so this one decodes at full size.
    return Decode(bytes, size, maxPixels, INT_MAX, INT_MAX, picture);
}

bool klDecodeJpegAtLeast(const std::uint8_t* bytes, std::size_t size, long long maxPixels, int minWidth,
                         int minHeight, klRasterImage& picture)
{
    return Decode(bytes, size, maxPixels, minWidth, minHeight, picture);
}
