#pragma once
// One edge image: the shape of one side shared by two neighbouring pieces. A horizontal edge is
// one cell wide and runs along the cell boundary through its middle row; a vertical edge is one
// cell high and runs down its middle column. Its strokes (every pixel that is not pure white) are
// what the cutter draws and the outline effects copy; white is transparent.

#include "raster/BitMask.h"
#include "raster/MaskPixels.h"
#include "raster/MaskRuns.h"
#include "raster/RasterMask.h"

#include <memory>
#include <wx/object.h>
#include <wx/string.h>

class wxBitmap;
class wxImage;
struct klEdgeRecord;

class klEdge : public wxObject
{
public:
    static constexpr int kPlain = 0;
    static constexpr int kToothed = 2;

    klEdge();
    klEdge(const wxString& fileName, const klRasterMask& strokes, int kind, bool horizontal);
    ~klEdge() override;

    /// The strokes: 1 where the image has a stroke pixel, 0 where it is white.
    const klRasterMask& GetStrokes() const { return m_strokes; }
    /// The same strokes as runs per row, which is how outlines are painted.
    const klMaskRuns& GetStrokeRuns() const { return m_strokeRuns; }
    /// The same strokes as bits, which is how the cutter draws them.
    const klBitMask& GetStrokeBits() const { return m_strokeBits; }
    /// The same strokes as a list of pixels, which is how whole outlines are painted.
    const klMaskPixels& GetStrokePixels() const { return m_strokePixels; }
    int GetWidth() const { return m_strokes.GetWidth(); }
    int GetHeight() const { return m_strokes.GetHeight(); }
    /// The image for showing on screen: black strokes, white made transparent. Made on first use.
    wxBitmap* GetBitmap() const;

    /// The file the image was loaded from; empty for an edge read from a puzzle file.
    const wxString& GetFileName() const { return m_fileName; }
    int GetKind() const { return m_kind; }
    bool IsToothed() const { return m_kind == kToothed; }
    bool IsHorizontal() const { return m_horizontal; }

    /// The edge as a record of the puzzle file's edge-set block (its image as a BMP file).
    bool ToRecord(klEdgeRecord& record) const;
    /// Takes kind, orientation and image from a record; false when the image does not decode.
    bool FromRecord(const klEdgeRecord& record);

    /// Stroke pixels of a decoded picture: every pixel that is not pure white and not transparent.
    static klRasterMask StrokesFromImage(const wxImage& image);
    /// Black strokes on white.
    static wxImage ImageFromStrokes(const klRasterMask& strokes);

private:
    wxString m_fileName;
    klRasterMask m_strokes;
    klMaskRuns m_strokeRuns;
    klBitMask m_strokeBits;
    klMaskPixels m_strokePixels;
    int m_kind = kPlain;
    bool m_horizontal = true;
    mutable std::unique_ptr<wxBitmap> m_bitmap;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(klEdge);
};
