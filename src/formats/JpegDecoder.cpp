#include "formats/JpegDecoder.h"

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <vector>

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

// A progressive JPEG may repeat its scans without end, each a pass over every coefficient: a
// few hundred kilobytes could keep the decoder busy for minutes. Real pictures have a dozen
// scans at most; this is what hardened decoders allow, and the passes over the picture are
// bounded too.
constexpr int kMaxScans = 500;
constexpr long long kMaxScanPixels = 20LL * 100 * 1000 * 1000;

void CheckScans(j_common_ptr common)
{
    if (!common->is_decompressor)
        return;
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    const long long scans = info->input_scan_number;
    if (scans > kMaxScans || scans * info->image_width * info->image_height > kMaxScanPixels)
        JumpBack(common);
}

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
        m_progress.progress_monitor = CheckScans;
        m_info.progress = &m_progress;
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
    jpeg_progress_mgr m_progress{};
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

bool IsCmyk(const jpeg_decompress_struct& info)
{
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// libjpeg gives CMYK as it is stored. CMYK JPEGs come from print programs, which store the
// inks inverted (0 is full ink); the colour is what the inks leave of white, as wx's own
// decoder computes it. Writes width pixels of layout over out, which may be the row itself.
void CmykToPixels(const std::uint8_t* cmyk, int width, klJpegLayout layout, std::uint8_t* out)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const unsigned k = cmyk[3];
        auto channel = [k](unsigned ink) { return std::uint8_t(255 - ((255 - k) + k * (255 - ink) / 255)); };
        const std::uint8_t r = channel(cmyk[0]), g = channel(cmyk[1]), b = channel(cmyk[2]);
        if (layout == klJpegLayout::Rgb) {
            *out++ = r;
            *out++ = g;
            *out++ = b;
        } else {
            *out++ = b;
            *out++ = g;
            *out++ = r;
            *out++ = 255;
        }
    }
}

} // namespace

bool klDecodeJpegInto(const std::uint8_t* bytes, std::size_t size, long long maxPixels, int minWidth, int minHeight,
                      klJpegLayout layout, const std::function<std::uint8_t*(int, int)>& allocate)
{
    if (!bytes || size == 0)
        return false;
    Decompressor jpeg(bytes, size);
    if (!jpeg.ReadHeader())
        return false;
    const int pixelBytes = layout == klJpegLayout::Rgb ? 3 : 4;
    std::vector<std::uint8_t> cmykRow;
    return jpeg.Run([&](jpeg_decompress_struct& info) {
        if ((long long)info.image_width * info.image_height > maxPixels)
            return false;
        const bool cmyk = IsCmyk(info);
        info.out_color_space = cmyk ? JCS_CMYK : layout == klJpegLayout::Rgb ? JCS_RGB : JCS_EXT_BGRA;
        info.scale_num = static_cast<unsigned>(SmallestScale(info, minWidth, minHeight));
        info.scale_denom = kScaleDenominator;
        if (!jpeg_start_decompress(&info) || info.output_components != (cmyk ? 4 : pixelBytes))
            return false;
        const int width = int(info.output_width);
        std::uint8_t* pixels = allocate(width, int(info.output_height));
        if (!pixels)
            return false;
        if (cmyk && layout == klJpegLayout::Rgb)
            cmykRow.resize(std::size_t(width) * 4);
        const std::size_t stride = std::size_t(width) * pixelBytes;
        while (info.output_scanline < info.output_height) {
            std::uint8_t* out = pixels + stride * info.output_scanline;
            JSAMPROW row = cmykRow.empty() ? out : cmykRow.data();
            if (jpeg_read_scanlines(&info, &row, 1) == 1 && cmyk)
                CmykToPixels(row, width, layout, out);
        }
        jpeg_finish_decompress(&info);
        return true;
    });
}

namespace {

bool Decode(const std::uint8_t* bytes, std::size_t size, long long maxPixels, int minWidth, int minHeight,
            klRasterImage& picture)
{
    picture = klRasterImage();
    klRasterImage pixels;
    const bool decoded =
        klDecodeJpegInto(bytes, size, maxPixels, minWidth, minHeight, klJpegLayout::Bgra, [&pixels](int w, int h) {
            pixels.Resize(w, h);
            return reinterpret_cast<std::uint8_t*>(pixels.Row(0));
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
