#include "model/Thumbnail.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "formats/JpegDecoder.h"
#include "formats/PictureSize.h"
#include "formats/PuzzleFile.h"
#include "formats/SafeFileOutputStream.h"
#include "formats/TemplateFile.h"
#include "model/ImageData.h"
#include "model/PieceDrawing.h"
#include "model/PuzzleGrid.h"
#include "model/PuzzleIO.h"
#include "model/PuzzlePiece.h"
#include "model/Random.h"
#include "platform/RasterConversion.h"

namespace {

constexpr klPixel kBlank = klRgb(255, 255, 255);
/// libpng's PNG_FILTER_SUB, which wx passes on as it is.
constexpr int kPngSubFilter = 0x10;
/// Pixels of one band of outlines: a few rows of pieces of a large puzzle, a few megabytes.
constexpr long long kBandPixels = 1024 * 1024;

// The game's words when it opens a damaged puzzle.
const char* const kProblem = "Sorry, there was a problem opening the file.";

bool Fail(wxString& error, const wxString& message)
{
    error = message;
    return false;
}

/// The picture's size from its header: JPEG's frame header or the header the game checks before
/// decoding any other type.
bool DeclaredSize(const klImageDataBlock& picture, wxSize& size)
{
    if (picture.type == klImageData::kJpeg)
        return klReadJpegSize(picture.bytes.data(), picture.bytes.size(), size.x, size.y);
    return klPictureSizeFromHeader(picture.bytes, picture.type, size.x, size.y);
}

/// Decodes the stored picture. A JPEG is decoded at the decoder's smallest scale that keeps at
/// least least pixels; other types as the game decodes them, at their own size after the game's
/// size limit.
bool DecodePicture(const klImageDataBlock& picture, const wxSize& least, wxImage& image)
{
    if (picture.type == klImageData::kJpeg) {
        klRasterImage decoded;
        if (!klDecodeJpegAtLeast(picture.bytes.data(), picture.bytes.size(), klMaxPicturePixels, least.x, least.y,
                                 decoded))
            return false;
        image = klImageFromRaster(decoded);
        return image.IsOk();
    }
    klImageData data;
    data.FromBlock(picture);
    return data.Load(image);
}

/// The part of the stored picture whose own size is own that lies in region (in its own pixels),
/// scaled to size.
bool ScaledPicture(const klImageDataBlock& picture, const wxSize& own, const wxRect& region, const wxSize& size,
                   klRasterImage& scaled)
{
    const wxSize least(int(std::ceil(double(size.x) * own.x / region.width)),
                       int(std::ceil(double(size.y) * own.y / region.height)));
    wxImage image;
    if (!DecodePicture(picture, least, image))
        return false;
    // The decoder may give a reduced scale of the picture, or a size its header did not declare.
    const double fx = double(image.GetWidth()) / own.x, fy = double(image.GetHeight()) / own.y;
    wxRect part(int(region.x * fx), int(region.y * fy), std::max(1, int(std::lround(region.width * fx))),
                std::max(1, int(std::lround(region.height * fy))));
    part.Intersect(wxRect(image.GetSize()));
    if (part.IsEmpty())
        return false;
    if (part.GetSize() != image.GetSize())
        image = image.GetSubImage(part);
    if (image.GetSize() != size)
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    scaled = klRasterFromImage(image);
    return !scaled.IsEmpty();
}

/// Counts, for every pixel of a thumbnail of the given size, the outline pixels of the assembled
/// puzzle that fall into it. The outlines are drawn by the puzzle's own drawing at full size,
/// one band of rows at a time.
std::vector<std::uint32_t> CountOutlinePixels(const klPuzzleGrid& puzzle, const wxSize& size)
{
    const wxSize whole = puzzle.GetSize(false);
    const int t = puzzle.GetCellSize().x, columns = puzzle.GetColumns();
    std::vector<int> column(std::size_t(whole.x));
    for (int x = 0; x < whole.x; ++x)
        column[std::size_t(x)] = int((long long)x * size.x / whole.x);
    std::vector<std::uint32_t> counts(std::size_t(size.x) * std::size_t(size.y), 0);

    const int bandHeight = int(std::max(1LL, std::min<long long>(whole.y, kBandPixels / whole.x)));
    klRasterImage band(whole.x, bandHeight);
    const klPieceDrawing drawing(puzzle);
    for (int top = 0; top < whole.y; top += bandHeight) {
        band.Fill(kBlank);
        // A piece's strokes reach at most half a cell beyond its cell.
        const int firstRow = std::max(0, top / t - 1);
        const int lastRow = std::min(puzzle.GetRows() - 1, (top + bandHeight) / t + 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int c = 0; c < columns; ++c) {
                const klPuzzlePiece& piece = *puzzle.GetPiece(row * columns + c);
                drawing.DrawOutline(piece, band, piece.GetBitmapHome() - wxPoint(0, top));
            }
        }
        const int rows = std::min(bandHeight, whole.y - top);
        for (int y = 0; y < rows; ++y) {
            const klPixel* pixel = band.Row(y);
            std::uint32_t* sums = counts.data() + std::size_t((long long)(top + y) * size.y / whole.y) * size.x;
            for (int x = 0; x < whole.x; ++x) {
                if (pixel[x] != kBlank)
                    ++sums[column[std::size_t(x)]];
            }
        }
    }
    return counts;
}

/// Darkens the scaled picture where the outlines run. Scaled down evenly, a one-pixel stroke
/// would fade to nothing; each pixel is darkened by the share of it the strokes cover times the
/// square root of the scale, so at the puzzle's own size the strokes are exactly the game's and
/// smaller thumbnails keep a visible, lighter outline. Cells smaller than kClearCell pixels fade
/// their outlines further, so a thumbnail of many small pieces still shows its picture first.
void DrawOutlines(const klPuzzleGrid& puzzle, klRasterImage& thumbnail)
{
    constexpr double kClearCell = 16;
    const wxSize whole = puzzle.GetSize(false);
    const wxSize size(thumbnail.GetWidth(), thumbnail.GetHeight());
    const std::vector<std::uint32_t> counts = CountOutlinePixels(puzzle, size);
    const double scale = double(whole.x) / size.x;
    const double area = double(whole.x) * whole.y / (double(size.x) * size.y);
    const double cell = puzzle.GetCellSize().x / scale;
    const double weight = std::sqrt(scale) * std::min(1.0, cell / kClearCell) / area;
    for (int y = 0; y < size.y; ++y) {
        klPixel* pixel = thumbnail.Row(y);
        const std::uint32_t* count = counts.data() + std::size_t(y) * size.x;
        for (int x = 0; x < size.x; ++x) {
            if (count[x] == 0)
                continue;
            const double keep = 1.0 - std::min(1.0, count[x] * weight);
            const klPixel p = pixel[x];
            pixel[x] = klRgb(unsigned(klRed(p) * keep + 0.5), unsigned(klGreen(p) * keep + 0.5),
                             unsigned(klBlue(p) * keep + 0.5));
        }
    }
}

bool DrawPuzzle(const klPuzzleFile& file, int maxSide, klRasterImage& thumbnail, wxString& error)
{
    klRandom random;
    klPuzzleGrid puzzle(random);
    klTrayOrders trays;
    if (!klPuzzleOutlinesFromFile(puzzle, file, nullptr, nullptr, trays))
        return Fail(error, kProblem);
    // The grid the game would cut from the stored picture, which must be the file's grid.
    wxSize own;
    if (!DeclaredSize(file.picture, own))
        return Fail(error, kProblem);
    const wxSize cut =
        klPuzzleGrid::GetCutPictureSize(own, wxSize(file.header.width, file.header.height));
    if (!file.GridMatchesPicture(cut.x, cut.y))
        return Fail(error, kProblem);

    const wxSize whole = puzzle.GetSize(false);
    const wxSize size = klThumbnailSize(whole, maxSide);
    const wxRect region(0, 0, std::max(1, int((long long)whole.x * own.x / cut.x)),
                        std::max(1, int((long long)whole.y * own.y / cut.y)));
    if (!ScaledPicture(file.picture, own, region, size, thumbnail))
        return Fail(error, kProblem);
    if (puzzle.GetEdgeEffect() != klEDGE_NONE)
        DrawOutlines(puzzle, thumbnail);
    return true;
}

bool DrawTemplate(const wxString& path, int maxSide, klRasterImage& thumbnail, wxString& error)
{
    klTemplateFile file;
    switch (file.Load(path)) {
    case klTemplateFileError::None:
        break;
    case klTemplateFileError::CannotOpen:
        return Fail(error, _("Sorry, cannot open this puzzle template file."));
    case klTemplateFileError::NotTemplate:
        return Fail(error, klPuzzleFileErrorMessage(klPuzzleFileError::NotPuzzleFile));
    case klTemplateFileError::UnknownKind:
        return Fail(error, _("Sorry, could not recognize this puzzle type."));
    case klTemplateFileError::Damaged:
        return Fail(error, kProblem);
    }
    wxSize own;
    if (!DeclaredSize(file.picture, own) ||
        !ScaledPicture(file.picture, own, wxRect(own), klThumbnailSize(own, maxSide), thumbnail))
        return Fail(error, kProblem);
    return true;
}

} // namespace

wxSize klThumbnailSize(const wxSize& picture, int maxSide)
{
    const int side = std::min({maxSide, klMaxThumbnailSide, std::max(picture.x, picture.y)});
    if (picture.x <= 0 || picture.y <= 0 || side <= 0)
        return wxSize(0, 0);
    if (picture.x >= picture.y)
        return wxSize(side, std::max(1, int(std::lround(double(picture.y) * side / picture.x))));
    return wxSize(std::max(1, int(std::lround(double(picture.x) * side / picture.y))), side);
}

bool klDrawThumbnail(const wxString& path, int maxSide, klRasterImage& thumbnail, wxString& error)
{
    thumbnail = klRasterImage();
    if (maxSide <= 0)
        return Fail(error, "no size");
    wxLogNull quiet;  // one line from the caller says it all
    try {
        klPuzzleFile file;
        const klPuzzleFileError read = file.Load(path);
        if (read == klPuzzleFileError::NotPuzzleFile)
            return DrawTemplate(path, maxSide, thumbnail, error);
        if (read != klPuzzleFileError::None)
            return Fail(error, klPuzzleFileErrorMessage(read));
        return DrawPuzzle(file, maxSide, thumbnail, error);
    } catch (const std::bad_alloc&) {
        thumbnail = klRasterImage();
        return Fail(error, kProblem);
    }
}

bool klSaveThumbnail(const wxString& path, const wxString& output, int maxSide, wxString& error)
{
    klRasterImage thumbnail;
    if (!klDrawThumbnail(path, maxSide, thumbnail, error))
        return false;
    wxImage image = klImageFromRaster(thumbnail);
    // A thumbnail is drawn while the player looks at the folder, and a file manager keeps it in a
    // cache: the quickest compression, with one filter (libpng's "sub") instead of trying them
    // all on every row, halves the time for a slightly larger file.
    image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
    image.SetOption(wxIMAGE_OPTION_PNG_FILTER, kPngSubFilter);
    wxLogNull quiet;
    if (!klSaveFileSafely(output, [&image](wxOutputStream& out) { return image.SaveFile(out, wxBITMAP_TYPE_PNG); }))
        return Fail(error, "cannot write the thumbnail");
    return true;
}
