#include "Canvas.h"
#include "Generators.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace texgen
{
namespace
{
constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kCell = 80;
constexpr int kColumns = kWidth / kCell;
constexpr int kRows = kHeight / kCell;

// True when the tab on an edge sticks out of the first cell (left or upper) into the second.
bool TabPointsForward(int edgeX, int edgeY, bool vertical)
{
    return Hash01(edgeX, edgeY, vertical ? 3 : 5) < 0.5;
}

// Whether a point lies in a tab; `across` is measured from the edge in the tab's direction,
// `along` from the middle of the edge.
bool InTab(double along, double across)
{
    const double c = kCell;
    if (across < 0)
        return false;
    if (across < 0.12 * c && std::fabs(along) < 0.09 * c)
        return true; // the neck
    const double dx = across - 0.22 * c;
    return dx * dx + along * along < (0.15 * c) * (0.15 * c);
}

// The piece a pixel belongs to: its grid cell unless a neighbour's tab reaches into it.
int Owner(int x, int y)
{
    const int i = std::clamp(x / kCell, 0, kColumns - 1);
    const int j = std::clamp(y / kCell, 0, kRows - 1);
    const double midX = (i + 0.5) * kCell;
    const double midY = (j + 0.5) * kCell;
    if (i > 0 && TabPointsForward(i, j, true) && InTab(y - midY, x - i * kCell))
        return j * kColumns + i - 1;
    if (i < kColumns - 1 && !TabPointsForward(i + 1, j, true) && InTab(y - midY, (i + 1) * kCell - x))
        return j * kColumns + i + 1;
    if (j > 0 && TabPointsForward(i, j, false) && InTab(x - midX, y - j * kCell))
        return (j - 1) * kColumns + i;
    if (j < kRows - 1 && !TabPointsForward(i, j + 1, false) && InTab(x - midX, (j + 1) * kCell - y))
        return (j + 1) * kColumns + i;
    return j * kColumns + i;
}

int OwnerClamped(int x, int y)
{
    return Owner(std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
}

// Cuts and scales the middle of the photo to the splash size.
wxImage FitPhoto(const wxImage& photo)
{
    const double k = std::max(double(kWidth) / photo.GetWidth(), double(kHeight) / photo.GetHeight());
    const int w = int(kWidth / k);
    const int h = int(kHeight / k);
    wxImage part = photo.GetSubImage(wxRect((photo.GetWidth() - w) / 2, (photo.GetHeight() - h) / 2, w, h));
    return part.Scale(kWidth, kHeight, wxIMAGE_QUALITY_HIGH);
}

// Lights the pieces' cut edges from the top left, as if the pieces were a little raised.
void Bevel(wxImage& image)
{
    wxImage source = image.Copy();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const int me = Owner(x, y);
            double k = 1.0;
            for (int d = 1; d <= 2; ++d)
            {
                if (OwnerClamped(x - d, y - d) != me || OwnerClamped(x - d, y) != me || OwnerClamped(x, y - d) != me)
                    k = std::max(k, d == 1 ? 1.35 : 1.15);
                if (OwnerClamped(x + d, y + d) != me || OwnerClamped(x + d, y) != me || OwnerClamped(x, y + d) != me)
                    k = std::min(k, d == 1 ? 0.45 : 0.75);
            }
            Put(image, x, y, Scale(Get(source, x, y), k));
        }
}

struct Lifted
{
    int piece;
    int dx, dy;
};

void BoxBlur(std::vector<double>& mask, int radius)
{
    std::vector<double> tmp(mask.size());
    for (int pass = 0; pass < 2; ++pass)
    {
        const bool horizontal = pass == 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                double sum = 0;
                for (int r = -radius; r <= radius; ++r)
                {
                    const int sx = horizontal ? std::clamp(x + r, 0, kWidth - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + r, 0, kHeight - 1);
                    sum += mask[sy * kWidth + sx];
                }
                tmp[y * kWidth + x] = sum / (2 * radius + 1);
            }
        mask.swap(tmp);
    }
}
} // namespace

bool MakeSplash(const wxString& photoPath, const wxString& titlePath, const wxString& out)
{
    wxImage photo;
    wxImage title;
    if (!Load(photo, photoPath) || !Load(title, titlePath))
        return false;
    wxImage assembled = FitPhoto(photo);
    Bevel(assembled);

    // Two pieces lie out of place: the picture shows the holes they left and their shadows.
    const Lifted lifted[] = {{1 * kColumns + 4, 18, -14}, {2 * kColumns + 1, -12, 16}};
    const Rgb board{38, 42, 46};
    wxImage splash = assembled.Copy();
    std::vector<double> shadow(kWidth * kHeight, 0.0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (const Lifted& l : lifted)
                if (Owner(x, y) == l.piece)
                {
                    Put(splash, x, y, board);
                    const int sx = x + l.dx + 5;
                    const int sy = y + l.dy + 7;
                    if (sx >= 0 && sy >= 0 && sx < kWidth && sy < kHeight)
                        shadow[sy * kWidth + sx] = 1.0;
                }
    BoxBlur(shadow, 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            Put(splash, x, y, Scale(Get(splash, x, y), 1.0 - 0.6 * shadow[y * kWidth + x]));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (const Lifted& l : lifted)
            {
                const int tx = x + l.dx;
                const int ty = y + l.dy;
                if (Owner(x, y) == l.piece && tx >= 0 && ty >= 0 && tx < kWidth && ty < kHeight)
                    Put(splash, tx, ty, Get(assembled, x, y));
            }

    Composite(splash, title, 0, 0);
    return Save(splash, out, 92);
}

} // namespace texgen
