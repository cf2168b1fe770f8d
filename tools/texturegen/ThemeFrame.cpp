#include "Canvas.h"
#include "Generators.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace texgen
{
namespace
{
// Length of one edge strip along the window's side; the game repeats it.
constexpr int kStripLength = 128;
constexpr int kBackgroundSize = 256;

struct FrameStyle
{
    int width;        ///< frame thickness in pixels
    Rgb dark, light;  ///< the material's two tones
    Rgb board;        ///< the tone of the tiled background inside the frame
    double relief;    ///< strength of the bevel lighting
    int material;     ///< 0 wood, 1 brushed steel, 2 gold with beads
};

bool FindStyle(const wxString& name, FrameStyle& style)
{
    if (name == "walnut")
        style = {28, {62, 36, 20}, {138, 88, 50}, {34, 70, 50}, 0.9, 0};
    else if (name == "slate")
        style = {22, {92, 98, 106}, {190, 196, 204}, {56, 62, 70}, 0.8, 1};
    else if (name == "gilded")
        style = {32, {108, 76, 28}, {220, 182, 100}, {88, 24, 36}, 1.0, 2};
    else
        return false;
    return true;
}

double SmoothStep(double a, double b, double t)
{
    const double x = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Height of the moulding across the frame, t = 0 at the window's edge, 1 at the inner edge:
// a rounded outer lip, a shallow groove in the middle and a step down to the board.
double Moulding(double t)
{
    return SmoothStep(0.0, 0.3, t) - 0.35 * std::exp(-std::pow((t - 0.55) / 0.09, 2)) -
           0.6 * SmoothStep(0.82, 1.0, t);
}

// One pixel of a frame side. `along` runs along the side (wrapping at the strip length),
// `across` from the window's edge inwards; `facing` is +1 for the sides that face the light
// (top and left) and -1 for the others.
Rgb FramePixel(const FrameStyle& s, int along, int across, int facing)
{
    const double u = double(along % kStripLength) / kStripLength;
    const double t = (across + 0.5) / s.width;
    Rgb c;
    switch (s.material)
    {
    case 0: // wood: wavy grain lines running along the side
    {
        const double wobble = PeriodicFractal(u, across / 48.0, 2, 4, 7);
        const double grain = 0.5 + 0.5 * std::sin(2 * M_PI * (across / 6.5 + 3.0 * wobble));
        c = Mix(s.dark, s.light, 0.35 + 0.45 * grain * grain);
        break;
    }
    case 1: // steel: fine streaks along the side
    {
        const double streak = PeriodicFractal(u, across / 16.0, 8, 3, 13);
        c = Mix(s.dark, s.light, 0.3 + 0.5 * streak);
        break;
    }
    default: // gold: a warm gradient with a row of beads in the groove
    {
        c = Mix(s.dark, s.light, 0.55 + 0.2 * PeriodicFractal(u, across / 32.0, 4, 2, 17));
        break;
    }
    }

    const double e = 0.5 / s.width;
    double slope = (Moulding(t + e) - Moulding(t - e)) / (2 * e);
    if (s.material == 2)
    {
        // Beads: little domes every 8 pixels along the groove.
        const double centre = 0.55 * s.width;
        const double dx = (along % 8) - 3.5;
        const double dy = across + 0.5 - centre;
        const double r2 = dx * dx + dy * dy;
        if (r2 < 9.0)
            slope = -dy / std::sqrt(std::max(0.5, 9.0 - r2));
    }
    double light = 1.0 + 0.45 * s.relief * facing * std::clamp(slope, -1.5, 1.5);
    if (across == 0 || across == s.width - 1)
        light *= 0.55; // crisp dark borders on both sides of the frame
    return Scale(c, light);
}

wxImage MakeSide(const FrameStyle& s, bool vertical, bool far)
{
    const int w = vertical ? s.width : kStripLength;
    const int h = vertical ? kStripLength : s.width;
    wxImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int along = vertical ? y : x;
            int across = vertical ? x : y;
            if (far)
                across = s.width - 1 - across;
            Put(image, x, y, FramePixel(s, along, across, far ? -1 : 1));
        }
    return image;
}

// A corner joins two sides along the diagonal, as a mitred picture frame does.
// `right` and `bottom` say which corner of the window it sits in.
wxImage MakeCorner(const FrameStyle& s, bool right, bool bottom)
{
    const int n = s.width;
    wxImage image(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const int dx = right ? n - 1 - x : x; // distance from the window's side edge
            const int dy = bottom ? n - 1 - y : y; // distance from its top or bottom edge
            Rgb c = dx < dy ? FramePixel(s, y, dx, right ? -1 : 1) : FramePixel(s, x, dy, bottom ? -1 : 1);
            if (dx == dy)
                c = Scale(c, 0.8); // the mitre joint
            Put(image, x, y, c);
        }
    return image;
}

wxImage MakeBoard(const FrameStyle& s)
{
    wxImage image(kBackgroundSize, kBackgroundSize);
    for (int y = 0; y < kBackgroundSize; ++y)
        for (int x = 0; x < kBackgroundSize; ++x)
        {
            const double u = double(x) / kBackgroundSize;
            const double v = double(y) / kBackgroundSize;
            const double cloud = PeriodicFractal(u, v, 4, 4, 97) - 0.5;
            const double fibre = PeriodicFractal(u, v, 64, 2, 89) - 0.5;
            Put(image, x, y, Scale(s.board, 1.0 + 0.18 * cloud + 0.12 * fibre));
        }
    return image;
}
} // namespace

bool MakeThemePictures(const wxString& styleName, const wxString& folder)
{
    FrameStyle s;
    if (!FindStyle(styleName, s))
    {
        std::fprintf(stderr, "unknown theme style %s\n", (const char*)styleName.utf8_str());
        return false;
    }
    const wxString dir = folder + "/";
    return Save(MakeBoard(s), dir + "background.jpg", 92) && Save(MakeSide(s, true, false), dir + "left.png") &&
           Save(MakeSide(s, false, false), dir + "top.png") && Save(MakeSide(s, true, true), dir + "right.png") &&
           Save(MakeSide(s, false, true), dir + "bottom.png") && Save(MakeCorner(s, false, false), dir + "topleft.png") &&
           Save(MakeCorner(s, true, false), dir + "topright.png") &&
           Save(MakeCorner(s, true, true), dir + "bottomright.png") &&
           Save(MakeCorner(s, false, true), dir + "bottomleft.png");
}

} // namespace texgen
