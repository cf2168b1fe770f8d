#include "raster/SideLook.h"

#include <algorithm>
#include <cmath>

namespace {

// How strong each part of the look is at its strongest, out of 255 (the bevel out of 127).
constexpr int kHighlight = 100;
constexpr int kShade = 80;
constexpr int kShadowDarkness = 105;
constexpr int kLiftedDarkness = 85;

/// Sums of the region over rectangles, in constant time from a table of prefix sums.
class BoxSums
{
public:
    explicit BoxSums(const klRasterMask& region)
        : m_width(region.GetWidth()), m_height(region.GetHeight()),
          m_sums(std::size_t(m_width + 1) * std::size_t(m_height + 1), 0)
    {
        for (int y = 0; y < m_height; ++y) {
            const std::uint8_t* row = region.Row(y);
            int across = 0;
            for (int x = 0; x < m_width; ++x) {
                across += row[x] != 0;
                At(x + 1, y + 1) = At(x + 1, y) + across;
            }
        }
    }

    /// The pixels set in columns x0 .. x1 and rows y0 .. y1 (inclusive), which lie in the region;
    /// an empty range sums to 0.
    int Sum(int x0, int y0, int x1, int y1) const
    {
        if (x1 < x0 || y1 < y0)
            return 0;
        return At(x1 + 1, y1 + 1) - At(x0, y1 + 1) - At(x1 + 1, y0) + At(x0, y0);
    }

private:
    int& At(int x, int y) { return m_sums[std::size_t(y) * std::size_t(m_width + 1) + std::size_t(x)]; }
    int At(int x, int y) const { return m_sums[std::size_t(y) * std::size_t(m_width + 1) + std::size_t(x)]; }

    int m_width;
    int m_height;
    std::vector<int> m_sums;
};

std::uint8_t ToByte(double v)
{
    return std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

/// Evaluates the look at single pixels of one side, in box coordinates.
class SideEvaluator
{
public:
    SideEvaluator(const klSideShape& shape, const klLookParams& params)
        : m_shape(shape), m_params(params), m_sums(shape.region)
    {
    }

    /// Which part of the side's length the window may see: all of it continued past both ends,
    /// or cut at the first or the last end, as a free corner cuts it.
    enum Cut { kNoCut, kNearCut, kFarCut };

    /// The share of a square window of radius r about (x, y) that the piece covers.
    double Share(int x, int y, int r, Cut cut = kNoCut) const
    {
        int x0 = x - r, y0 = y - r, x1 = x + r, y1 = y + r;
        // The ends, in box coordinates: the piece runs from along 0 to along length.
        const int offset = m_shape.vertical ? m_shape.box.y : m_shape.box.x;
        int& from = m_shape.vertical ? y0 : x0;
        int& to = m_shape.vertical ? y1 : x1;
        if (cut == kNearCut)
            from = std::max(from, -offset);
        else if (cut == kFarCut)
            to = std::min(to, m_shape.length - offset);
        const int side = 2 * r + 1;
        return double(m_sums.Sum(x0, y0, x1, y1)) / double(side * side);
    }

    bool Inside(int x, int y) const { return m_shape.region.Get(x, y); }

    /// Coverage of the smoothed outline: the share of a 5 x 5 box, ramped so that a straight
    /// outline keeps its pixels whole and its neighbours clear.
    static double Coverage(double share5) { return std::clamp((share5 * 25.0 - 10.0) / 5.0, 0.0, 1.0); }
    /// The same for the outline moved one pixel in: what lies between the two is the stroke.
    static double InnerCoverage(double share5) { return std::clamp((share5 * 25.0 - 15.0) / 5.0, 0.0, 1.0); }

    /// Distance from the pixel's centre to the outline, positive inside, exact for a straight
    /// outline within the bevel's box.
    double Distance(int x, int y) const
    {
        const int r = m_params.bevel;
        return (Share(x, y, r) - 0.5) * double(2 * r + 1);
    }

    /// How much the outline at (x, y) faces the light in the top left: 1 facing it, -1 away.
    double Facing(int x, int y) const
    {
        const int r = m_params.bevel;
        const double gx = Share(x + 1, y, r) - Share(x - 1, y, r);
        const double gy = Share(x, y + 1, r) - Share(x, y - 1, r);
        const double length = std::hypot(gx, gy);
        if (length == 0.0)
            return 0.0;
        // The region grows inward, so an outline facing up and left has its gradient down and right.
        return (gx + gy) / (length * std::sqrt(2.0));
    }

    std::uint8_t Shadow(int x, int y, Cut cut) const
    {
        const int s = m_params.shadowOffset;
        return ToByte(Share(x - s, y - s, m_params.shadowBlur, cut) * kShadowDarkness / 255.0);
    }
    std::uint8_t Lifted(int x, int y, Cut cut) const
    {
        const int s = m_params.liftedOffset;
        return ToByte(Share(x - s, y - s, m_params.liftedBlur, cut) * kLiftedDarkness / 255.0);
    }

private:
    const klSideShape& m_shape;
    const klLookParams& m_params;
    BoxSums m_sums;
};

/// Files a table pixel by what changes it; a pixel nothing changes is left out.
void AddOutside(klSideLook& look, int ends, const klLookPixel& p)
{
    if (p.alpha || p.line)
        look.Get(klSideLook::kOutsideEdge, ends).push_back(p);
    else if (p.shadow)
        look.Get(klSideLook::kShadow, ends).push_back(p);
    else if (p.lifted || p.glow)
        look.Get(klSideLook::kOutsideExtra, ends).push_back(p);
}

} // namespace

klLookParams klLookParams::ForCell(int t)
{
    klLookParams p;
    p.bevel = std::clamp(int(std::lround(t / 20.0)), 2, 5);
    p.shadowOffset = std::clamp(int(std::lround(t / 20.0)), 2, 5);
    p.shadowBlur = p.shadowOffset;
    p.liftedOffset = p.shadowOffset * 2;
    p.liftedBlur = p.shadowOffset * 3 / 2;
    return p;
}

int klLookParams::GetReach() const
{
    return std::max({bevel + 1, shadowOffset + shadowBlur, liftedOffset + liftedBlur, 3}) + 1;
}

void klSideLook::UpdateBounds()
{
    m_bounds = klRect();
    for (const auto& place : m_pixels)
        for (const Pixels& pixels : place)
            for (const klLookPixel& p : pixels)
                m_bounds = m_bounds.Union(klRect(p.x, p.y, 1, 1));
}

std::size_t klSideLook::GetCount() const
{
    std::size_t count = 0;
    for (const auto& kind : m_pixels)
        for (const Pixels& pixels : kind)
            count += pixels.size();
    return count;
}

std::size_t klSideLook::GetByteCount() const
{
    std::size_t bytes = sizeof(*this);
    for (const auto& kind : m_pixels)
        for (const Pixels& pixels : kind)
            bytes += pixels.capacity() * sizeof(klLookPixel);
    return bytes;
}

klSideLook klBuildSideLook(const klSideShape& shape, const klLookParams& params)
{
    using Cut = SideEvaluator::Cut;
    klSideLook look;
    const SideEvaluator eval(shape, params);
    const klRect& box = shape.box;
    const int reach = params.GetReach();
    // Every window a pixel within reach of the outline reads stays inside the box from here.
    const int window = reach;
    const double bevel = params.bevel;
    for (int y = window; y < box.height - window; ++y) {
        for (int x = window; x < box.width - window; ++x) {
            const int cellX = box.x + x, cellY = box.y + y;
            const int along = shape.vertical ? cellY : cellX;
            const int across = shape.vertical ? cellX : cellY;
            const bool farCorner = shape.ownsFarCorner && along >= shape.length && across >= shape.length;
            if ((along < 0 || along >= shape.length) && !farCorner)
                continue;
            // Far from the outline nothing differs from a plain copy or an empty table.
            const double near = eval.Share(x, y, reach);
            if (near == 0.0 || near == 1.0)
                continue;
            klLookPixel p{std::int16_t(cellX), std::int16_t(cellY), 0, 0, 0, 0, 0, 0};
            if (farCorner) {
                p.shadow = eval.Shadow(x, y, Cut::kFarCut);
                p.lifted = eval.Lifted(x, y, Cut::kFarCut);
                if (p.shadow)
                    look.Get(klSideLook::kShadow, klLOOK_FAR_CORNER).push_back(p);
                else if (p.lifted)
                    look.Get(klSideLook::kOutsideExtra, klLOOK_FAR_CORNER).push_back(p);
                continue;
            }
            const bool inside = eval.Inside(x, y);
            const double share5 = eval.Share(x, y, 2);
            // The smoothed outline stays within half a pixel of the mask's: a piece pixel stays
            // at least half covered, a table pixel at most half.
            const double coverage = inside ? std::max(SideEvaluator::Coverage(share5), 0.5)
                                           : std::min(SideEvaluator::Coverage(share5), 0.5);
            p.alpha = ToByte(coverage);
            p.line = ToByte(coverage - SideEvaluator::InnerCoverage(share5));
            const double distance = eval.Distance(x, y);
            if (inside) {
                const double depth = std::max(distance - 0.5, 0.0);
                if (depth < bevel) {
                    const double profile = (1.0 - depth / bevel) * (1.0 - depth / bevel);
                    const double facing = eval.Facing(x, y);
                    p.light = std::int8_t(std::lround(facing * profile * (facing > 0 ? kHighlight : kShade)));
                    p.glow = ToByte(1.0 - depth / bevel);
                }
                if (p.alpha == 255 && p.light == 0 && p.line == 0 && p.glow == 0)
                    continue;
                // Nearer the next side's outline than its own, a pixel is that side's at a free corner.
                int ends = klLOOK_ALWAYS;
                if (along + 0.5 < distance)
                    ends = klLOOK_NEAR_RUN_ON;
                else if (shape.length + 0.5 - along < distance)
                    ends = klLOOK_FAR_RUN_ON;
                look.Get(p.alpha < 255 || p.line ? klSideLook::kInsideEdge : klSideLook::kBevel, ends).push_back(p);
                continue;
            }
            p.glow = ToByte(1.0 - (-distance - 0.5) / bevel);
            p.shadow = eval.Shadow(x, y, Cut::kNoCut);
            p.lifted = eval.Lifted(x, y, Cut::kNoCut);
            // Only a window that reaches back past the first end can tell a free corner there.
            klLookPixel nearCut = p;
            if (along < reach) {
                nearCut.shadow = eval.Shadow(x, y, Cut::kNearCut);
                nearCut.lifted = eval.Lifted(x, y, Cut::kNearCut);
            }
            if (nearCut.shadow != p.shadow || nearCut.lifted != p.lifted) {
                AddOutside(look, klLOOK_NEAR_CORNER, nearCut);
                AddOutside(look, klLOOK_NEAR_RUN_ON, p);
            } else {
                AddOutside(look, klLOOK_ALWAYS, p);
            }
        }
    }
    look.UpdateBounds();
    return look;
}
