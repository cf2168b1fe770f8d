/*
 * Keeps one edge image as a stroke mask and in three forms derived from it: runs, bits and a pixel
 * list. The constructor and FromRecord are the two places that fill them, and both must refresh
 * all of them together. Going to a BMP record or a screen bitmap, the mask is first turned back
 * into a black and white picture.
 */
#include "library/Edge.h"

#include "formats/EdgeSetBlock.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

wxIMPLEMENT_DYNAMIC_CLASS(klEdge, wxObject);

klEdge::klEdge() = default;

// Members are initialised in the order the class declares them, so m_strokeRuns must stay declared
// before m_strokePixels, which is built from it.
klEdge::klEdge(const wxString& fileName, const klRasterMask& strokes, int kind, bool horizontal)
    : m_fileName(fileName), m_strokes(strokes), m_strokeRuns(strokes), m_strokeBits(strokes),
      m_strokePixels(m_strokeRuns), m_kind(kind), m_horizontal(horizontal)
{
}

klEdge::~klEdge() = default;

wxBitmap* klEdge::GetBitmap() const
{
    // An edge without strokes gives null. The bitmap stays owned by the edge, and FromRecord
    // discards it.
    if (!m_bitmap && !m_strokes.IsEmpty()) {
        wxImage image = ImageFromStrokes(m_strokes);
        image.SetMaskColour(255, 255, 255);
        m_bitmap = std::make_unique<wxBitmap>(image);
    }
    return m_bitmap.get();
}

bool klEdge::ToRecord(klEdgeRecord& record) const
{
    if (m_strokes.IsEmpty())
        return false;
    record.kind = m_kind;
    record.horizontal = m_horizontal;
    wxMemoryOutputStream out;
    wxLogNull quiet;
    // On failure the record already holds kind and orientation, so callers must go by the result.
    if (!ImageFromStrokes(m_strokes).SaveFile(out, wxBITMAP_TYPE_BMP))
        return false;
    record.bmp.resize(out.GetSize());
    out.CopyTo(record.bmp.data(), record.bmp.size());
    return true;
}

bool klEdge::FromRecord(const klEdgeRecord& record)
{
    if (!klEdgeSetBlock::IsPlausibleBmp(record.bmp))
        return false;
    wxMemoryInputStream in(record.bmp.data(), record.bmp.size());
    wxImage image;
    wxLogNull quiet;
    // Up to here no member has changed, so a record that fails to decode leaves the edge as it
    // was.
    if (!image.LoadFile(in, wxBITMAP_TYPE_BMP))
        return false;
    m_fileName.clear();
    m_strokes = StrokesFromImage(image);
    m_strokeRuns = klMaskRuns(m_strokes);
    m_strokeBits = klBitMask(m_strokes);
    m_strokePixels = klMaskPixels(m_strokeRuns);
    m_kind = record.kind;
    m_horizontal = record.horizontal;
    // Drops the picture of the former strokes; the next GetBitmap makes a new one.
    m_bitmap.reset();
    return true;
}

klRasterMask klEdge::StrokesFromImage(const wxImage& image)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    klRasterMask strokes(width, height);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const bool masked = image.HasMask();
    const unsigned char mr = image.GetMaskRed(), mg = image.GetMaskGreen(), mb = image.GetMaskBlue();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = strokes.Row(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
            const unsigned char* p = rgb + 3 * i;
            const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
            // Alpha 127 counts as transparent and 128 as a stroke, unless the pixel is pure white.
            const bool transparent = (alpha && alpha[i] < 128) || (masked && p[0] == mr && p[1] == mg && p[2] == mb);
            row[x] = !white && !transparent ? 1 : 0;
        }
    }
    return strokes;
}

wxImage klEdge::ImageFromStrokes(const klRasterMask& strokes)
{
    // The false skips clearing the pixels, since the loop writes each one.
    wxImage image(strokes.GetWidth(), strokes.GetHeight(), false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < strokes.GetHeight(); ++y) {
        const std::uint8_t* row = strokes.Row(y);
        for (int x = 0; x < strokes.GetWidth(); ++x, rgb += 3)
            rgb[0] = rgb[1] = rgb[2] = row[x] ? 0 : 255;
    }
    return image;
}
