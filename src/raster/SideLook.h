#pragma once
// The printed look of one side of a piece: the pixels around that side's outline that are not
// simply copied from the picture, each with what to do there. Inside the piece: a coverage below
// 255 where the outline is smoothed, a bevel light (a highlight where the side faces the light in
// the top left, a shade where it faces away), the outline stroke's coverage and the selection
// glow. Outside it, on the table: the coverage of the smoothed outline reaching past the piece's
// own pixels, the soft shadow cast to the bottom right (one for a piece lying on the table, a
// larger one for a lifted piece), the outline stroke and the glow.
//
// A side is worked out once from its shape, as the region of the piece in a box around the side
// with the side's ends continued straight, and is the same for every piece that has that side.
// Every value comes from box sums of that region: the share of a 5 x 5 box the piece covers is
// the smoothed coverage, the share of a larger box gives the distance to the outline and its
// slope the direction the outline faces, and the share of a box offset up and left is the shadow.
//
// Where the side meets the next side of the same piece, both sides' pixels meet in a corner:
// near each end, some pixels apply only when the corner is free (the next side is not joined)
// and others only when it is joined (the outline runs on straight into the joined neighbour).

#include "raster/RasterMask.h"
#include "raster/Rect.h"

#include <array>
#include <cstdint>
#include <vector>

/// Sizes of the printed look, in pixels, for one cell size.
struct klLookParams
{
    int bevel = 3;         ///< how deep the bevel reaches into the piece
    int shadowOffset = 3;  ///< how far the shadow lies to the right and down
    int shadowBlur = 3;    ///< half the width of the shadow's soft edge (at most the offset)
    int liftedOffset = 5;  ///< the same while the piece is lifted (dragged)
    int liftedBlur = 4;

    /// The sizes for cells of t pixels: a few pixels, growing with the piece.
    static klLookParams ForCell(int t);
    /// How far past a side's outline its pixels reach, and the widest box sum they read.
    int GetReach() const;
    /// How far a side's box must reach past its outline and past its ends.
    int GetBoxMargin() const { return 2 * GetReach() + 1; }
};

/// One pixel of a side's look, at (x, y) from the top-left corner of the piece's cell.
struct klLookPixel
{
    std::int16_t x;
    std::int16_t y;
    std::uint8_t alpha;   ///< coverage of the piece: 255 fully, 0 not at all
    std::int8_t light;    ///< bevel: positive toward white, negative toward black
    std::uint8_t line;    ///< coverage of the outline stroke
    std::uint8_t shadow;  ///< shadow darkness under a piece on the table
    std::uint8_t lifted;  ///< shadow darkness under a lifted piece
    std::uint8_t glow;    ///< strength of the selection glow
};

/// Which pixels of a side apply, by the corner at each of its ends.
enum klLookEnds
{
    klLOOK_ALWAYS = 0,      ///< wherever the ends are
    klLOOK_NEAR_CORNER,     ///< the side's first end (left or top) is a free corner
    klLOOK_NEAR_RUN_ON,     ///< the outline runs on past the first end
    klLOOK_FAR_CORNER,      ///< the side's last end (right or bottom) is a free corner
    klLOOK_FAR_RUN_ON,      ///< the outline runs on past the last end
    klLOOK_END_KINDS
};

class klSideLook
{
public:
    using Pixels = std::vector<klLookPixel>;

    /// Where a pixel lies and what changes it. On the table: only the shadow (and a selected
    /// piece's glow); the smoothed outline or the stroke as well; or only what a lifted or a
    /// selected piece casts (its larger shadow, its glow), which most drawings skip. On the
    /// piece: only the bevel (and the glow); a smoothed outline or the stroke as well.
    enum Place { kShadow = 0, kOutsideEdge, kOutsideExtra, kBevel, kInsideEdge, kPlaces };
    static bool IsInside(int place) { return place == kBevel || place == kInsideEdge; }

    const Pixels& Get(int place, int ends) const { return m_pixels[std::size_t(place)][std::size_t(ends)]; }
    Pixels& Get(int place, int ends) { return m_pixels[std::size_t(place)][std::size_t(ends)]; }
    /// The rectangle holding every pixel, in the same coordinates as the pixels.
    const klRect& GetBounds() const { return m_bounds; }
    /// Called once all pixels are in.
    void UpdateBounds();
    /// All pixels of every kind.
    std::size_t GetCount() const;
    std::size_t GetByteCount() const;

private:
    std::array<std::array<Pixels, klLOOK_END_KINDS>, kPlaces> m_pixels;
    klRect m_bounds;
};

/// The shape of one side, as klBuildSideLook needs it.
struct klSideShape
{
    /// 1 where the piece is (its outline included), over box, which reaches at least
    /// klLookParams::GetBoxMargin past the outline and past both ends; past the ends the region
    /// continues the side straight.
    klRasterMask region;
    /// Where region lies, in coordinates of the piece's cell.
    klRect box;
    /// The side runs down (a left or right side) rather than across.
    bool vertical = false;
    /// The side's length: its pixels run from 0 to length - 1 along it.
    int length = 0;
    /// The side also owns the corner past its last end on the far side of its outline (the
    /// bottom-right corner, for a right side): there the shadow of a free corner is cast.
    bool ownsFarCorner = false;
};

/// Works out the look of a side of that shape.
klSideLook klBuildSideLook(const klSideShape& shape, const klLookParams& params);
