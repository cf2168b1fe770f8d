/*
 * Paints a sample puzzle cut with one edge set and saves it as PNG. klWritePreview picks an edge
 * index for each inner side, has klCutPieceShape turn the four indices of a piece into a mask, and
 * copies the mask's pixels to the piece's place in the image. It returns false when the set lacks
 * edges in either direction, a piece cannot be cut or the file cannot be saved.
 */
#include "Preview.h"

#include "EdgeShapes.h"
#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "library/EdgeSetCheck.h"

#include <cmath>
#include <wx/image.h>

namespace {

// A soft diagonal rainbow with gentle ripples: every piece shows a different colour.
void PictureColour(double x, double y, unsigned char* rgb)
{
    const double hue = std::fmod((x * 0.6 + y) * 0.9 + 20 * std::sin(x * 0.05) * std::cos(y * 0.04), 360.0);
    const wxImage::RGBValue c = wxImage::HSVtoRGB(wxImage::HSVValue(hue / 360.0, 0.45, 0.95));
    rgb[0] = c.red;
    rgb[1] = c.green;
    rgb[2] = c.blue;
}

void Put(wxImage& image, int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
    if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight())
        image.SetRGB(x, y, r, g, b);
}

} // namespace

bool klWritePreview(const klEdgeSet& set, int rows, int columns, const wxString& path)
{
    const klEdge* first = set.GetHorizontalEdge(0);
    if (!first || set.GetVerticalEdgeCount() == 0)
        return false;
    // The width of an edge image is the cell size t, and q is the border around the cell in a
    // piece's mask. For t = 60 the gap is 12 and the margin 36, so 6 columns need 72 + 360 + 60 =
    // 492 pixels.
    const int t = first->GetWidth(), q = t / 2, gap = t / 5, margin = t / 2 + 6;
    wxImage image(2 * margin + columns * t + (columns - 1) * gap, 2 * margin + rows * t + (rows - 1) * gap);
    image.SetRGB(wxRect(image.GetSize()), 238, 235, 228);

    // The fixed seed makes the same set, rows and columns give the same choice of edges on each
    // run.
    klEdgeRandom random(20261215);
    std::vector<int> bottom(std::size_t(rows * columns)), right(bottom.size());
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        bottom[i] = random.Below(set.GetHorizontalEdgeCount());
        right[i] = random.Below(set.GetVerticalEdgeCount());
    }
    // All shadows are painted before any piece. Knobs can reach across the gap, so in a single
    // pass a later piece's shadow could darken a neighbour already drawn.
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                klPieceSides sides;
                const std::size_t i = std::size_t(row * columns + column);
                // An inner side is stored once, by the piece above it or to its left, and read by
                // both neighbours, so that their outlines match. -1 marks the outer sides of the
                // puzzle.
                sides.top = row > 0 ? bottom[i - std::size_t(columns)] : -1;
                sides.right = column < columns - 1 ? right[i] : -1;
                sides.bottom = row < rows - 1 ? bottom[i] : -1;
                sides.left = column > 0 ? right[i - 1] : -1;
                klRasterMask shape;
                if (!klCutPieceShape(set, t, sides, shape))
                    return false;
                const int dx = margin + column * (t + gap) - q, dy = margin + row * (t + gap) - q;
                for (int y = 0; y < shape.GetHeight(); ++y)
                    for (int x = 0; x < shape.GetWidth(); ++x) {
                        const std::uint8_t p = shape.Row(y)[x];
                        if (p == kShapeOutside)
                            continue;
                        if (pass == 0) {
                            Put(image, dx + x + 2, dy + y + 3, 170, 165, 158); // shadow
                        } else if (p == kShapeStroke) {
                            Put(image, dx + x, dy + y, 60, 55, 50);
                        } else {
                            unsigned char rgb[3];
                            // The colour is taken at the pixel's place in the closed puzzle,
                            // without gaps, so the picture runs on from piece to piece.
                            PictureColour(column * t + x - q, row * t + y - q, rgb);
                            Put(image, dx + x, dy + y, rgb[0], rgb[1], rgb[2]);
                        }
                    }
            }
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
