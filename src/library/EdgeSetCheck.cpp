/*
 * Tests whether an edge set cuts a picture into pieces that close and fit together, by examining
 * each edge image and then cutting trial grids. klCheckEdgeSet passes the images through
 * klCheckEdgeStroke first and goes on to the grids only when that found nothing, so the cuts work
 * with strokes that are t long. A GridCut is given edge indices for its inner cell sides; its Run
 * then cuts the pieces with klCutPieceShape and adds their shapes up in two per-pixel counters.
 * Gaps and overlaps are read from those counters.
 */
#include "library/EdgeSetCheck.h"

#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "raster/FloodFill.h"
#include "raster/MaskOps.h"

#include <cstdint>
#include <utility>

namespace {

// The stroke of a horizontal edge runs along row height / 2, that of a vertical edge down column
// width / 2: these are the rows and columns the cutter puts on the cell boundary.
struct StrokeView {
    const klRasterMask& strokes;
    bool horizontal;
    // Along runs from cell corner to cell corner, across is the direction in which a stroke may
    // bulge. A horizontal image of 40 x 21 and a vertical one of 21 x 40 both give Along 40 and
    // Across 21, so one set of checks serves both.
    int Along() const { return horizontal ? strokes.GetWidth() : strokes.GetHeight(); }
    int Across() const { return horizontal ? strokes.GetHeight() : strokes.GetWidth(); }
    bool At(int along, int across) const
    {
        return horizontal ? strokes.Get(along, across) : strokes.Get(across, along);
    }
};

int CountNeighbours(const klRasterMask& m, int x, int y)
{
    // Contains guards the pixels on the mask's rim, some of whose neighbours lie outside it.
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && m.Contains(x + dx, y + dy) && m.Get(x + dx, y + dy))
                ++n;
    return n;
}

// The pixels 8-connected to (x, y) among the set pixels of m.
std::size_t CountConnected(const klRasterMask& m, int x, int y)
{
    // A pixel is marked in seen when it is pushed, not when it is popped, so it enters the stack
    // once and is counted once. The start pixel is counted without a test: the caller has to pass
    // one that is set.
    klRasterMask seen(m.GetWidth(), m.GetHeight());
    std::vector<std::pair<int, int>> stack{{x, y}};
    seen.Set(x, y, true);
    std::size_t count = 0;
    while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        ++count;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = px + dx, ny = py + dy;
                if (m.Contains(nx, ny) && m.Get(nx, ny) && !seen.Get(nx, ny)) {
                    seen.Set(nx, ny, true);
                    stack.push_back({nx, ny});
                }
            }
    }
    return count;
}

// A straight border line along a cell side, as a stroke pattern.
klRasterMask BorderLine(bool horizontal, int t)
{
    return klRasterMask(horizontal ? t : 1, horizontal ? 1 : t, 1);
}

// A grid of pieces cut as the cutter does it, each side's edge given by index.
class GridCut
{
public:
    // m_cover is declared before m_fillCover, so it already has its size when m_fillCover asks for
    // it. Keep that order of the fields.
    GridCut(const klEdgeSet& set, int t, int rows, int columns)
        : m_set(set), m_t(t), m_rows(rows), m_columns(columns),
          m_bottom(std::size_t(rows * columns), 0), m_right(std::size_t(rows * columns), 0),
          m_cover(std::size_t(rows * t) * std::size_t(columns * t), 0),
          m_fillCover(m_cover.size(), 0)
    {
    }

    // A piece's bottom is also the top of the piece below, and its right side the left of the next
    // one, so one index serves both neighbours. Values for the last row's bottom and the last
    // column's right are not read.
    void SetBottom(int row, int column, int index) { m_bottom[std::size_t(row * m_columns + column)] = index; }
    void SetRight(int row, int column, int index) { m_right[std::size_t(row * m_columns + column)] = index; }

    // Call it once per object, after the sides are set: the counters are not reset, so a second
    // run would count each piece twice.
    void Run(const wxString& what, std::vector<wxString>& problems, std::size_t maxProblems)
    {
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_columns; ++column)
                if (!CutPiece(row, column))
                    Report(problems, maxProblems, wxString::Format("%s: piece %d,%d leaks out of its slot", what, row, column));
        const int width = m_columns * m_t;
        for (std::size_t i = 0; i < m_cover.size(); ++i) {
            const int x = int(i % std::size_t(width)), y = int(i / std::size_t(width));
            // A stroke pixel shared by two pieces has cover 2 and fill cover 0, which is allowed.
            // A pixel filled by one piece and stroked by another has cover 2 and fill cover 1,
            // which is an overlap.
            if (m_cover[i] == 0)
                Report(problems, maxProblems, wxString::Format("%s: pixel %d,%d belongs to no piece", what, x, y));
            else if (m_fillCover[i] > 0 && m_cover[i] > 1)
                Report(problems, maxProblems, wxString::Format("%s: pieces overlap at %d,%d", what, x, y));
        }
    }

private:
    static void Report(std::vector<wxString>& problems, std::size_t maxProblems, const wxString& text)
    {
        if (problems.size() < maxProblems)
            problems.push_back(text);
    }

    bool CutPiece(int row, int column)
    {
        // Sides on the picture's rim keep the default -1 and get a straight border line. In a 2 x
        // 2 grid, piece 0,0 takes only its right and bottom from the arrays.
        klPieceSides sides;
        if (row > 0)
            sides.top = m_bottom[std::size_t((row - 1) * m_columns + column)];
        if (column < m_columns - 1)
            sides.right = m_right[std::size_t(row * m_columns + column)];
        if (row < m_rows - 1)
            sides.bottom = m_bottom[std::size_t(row * m_columns + column)];
        if (column > 0)
            sides.left = m_right[std::size_t(row * m_columns + column - 1)];
        klRasterMask shape;
        const bool closed = klCutPieceShape(m_set, m_t, sides, shape);
        const int q = m_t / 2;

        // Record the shape in picture coordinates.
        const int width = m_columns * m_t, height = m_rows * m_t;
        for (int y = 0; y < 2 * m_t; ++y)
            for (int x = 0; x < 2 * m_t; ++x) {
                const std::uint8_t p = shape.Row(y)[x];
                // The slot starts q left of and above the cell: with t = 40, column 1 and x = 0
                // give px = 40 + 0 - 20 = 20. What a rim piece's slot holds beyond the picture is
                // dropped.
                const int px = column * m_t + x - q, py = row * m_t + y - q;
                if (p == kShapeOutside || px < 0 || py < 0 || px >= width || py >= height)
                    continue;
                const std::size_t i = std::size_t(py) * std::size_t(width) + std::size_t(px);
                // Slots are 2t wide and start t apart, so a picture pixel lies in at most four of
                // them and one run cannot overflow the 8-bit counters.
                ++m_cover[i];
                if (p == kShapeInside)
                    ++m_fillCover[i];
            }
        return closed;
    }

    const klEdgeSet& m_set;
    int m_t, m_rows, m_columns;
    std::vector<int> m_bottom, m_right;
    std::vector<std::uint8_t> m_cover, m_fillCover;
};

} // namespace

bool klCutPieceShape(const klEdgeSet& set, int t, const klPieceSides& sides, klRasterMask& shape)
{
    // The cell sits a quarter of the slot in from its top-left corner; a horizontal edge image is
    // centred on the cell's top or bottom line, a vertical one on its left or right line.
    const int q = t / 2, size = 2 * t;
    klRasterMask strokes(size, size);
    // A negative index draws the border line and counts as found. An index beyond the list draws
    // the line too, but makes the whole cut return false. With t = 40 and an image 21 high, the
    // bottom edge starts at row 20 + 40 - 10 = 50, which puts image row 10 on the cell line at row
    // 60.
    auto horizontal = [&](int index, int offset) {
        const klEdge* edge = index < 0 ? nullptr : set.GetHorizontalEdge(index);
        if (edge)
            klStampMask(strokes, q, q + offset - edge->GetHeight() / 2, edge->GetStrokes());
        else
            klStampMask(strokes, q, q + offset, BorderLine(true, t));
        return index < 0 || edge;
    };
    auto vertical = [&](int index, int offset) {
        const klEdge* edge = index < 0 ? nullptr : set.GetVerticalEdge(index);
        if (edge)
            klStampMask(strokes, q + offset - edge->GetWidth() / 2, q, edge->GetStrokes());
        else
            klStampMask(strokes, q + offset, q, BorderLine(false, t));
        return index < 0 || edge;
    };
    // The operator is & and not &&, so all four sides are stamped even when one index is not
    // found; && would skip the rest and leave the outline open.
    const bool found = horizontal(sides.bottom, t) & vertical(sides.right, t) & horizontal(sides.top, 0) &
                       vertical(sides.left, 0);

    // The fill runs on a copy. In filled both outline and interior read as set, so strokes has to
    // stay unchanged and be tested first when the shape is written.
    klRasterMask filled = strokes;
    const klFillResult fill = klFloodFill(filled, q + t / 2, q + t / 2, true, filled.GetBounds());
    shape.Resize(size, size, kShapeOutside);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            shape.Row(y)[x] = strokes.Get(x, y) ? kShapeStroke : filled.Get(x, y) ? kShapeInside : kShapeOutside;
    // A fill that reaches the slot's outer ring would run on into the neighbouring slots.
    const klRect& e = fill.extent;
    const bool closed = fill.pixels > 0 && e.x > 0 && e.y > 0 && e.GetRight() < size && e.GetBottom() < size;
    return found && closed;
}

std::vector<wxString> klCheckEdgeStroke(const klEdge& edge, int t)
{
    std::vector<wxString> problems;
    const StrokeView view{edge.GetStrokes(), edge.IsHorizontal()};
    // The checks below address positions 0 and t - 1, so a stroke of another length ends here.
    if (view.Along() != t) {
        problems.push_back(wxString::Format("%d pixels long instead of %d", view.Along(), t));
        return problems;
    }
    // The same halving as in klCutPieceShape, so offset 0 is the row or column that lands on the
    // cell line.
    const int base = view.Across() / 2;
    if (!view.At(0, base) || !view.At(t - 1, base))
        problems.push_back("the stroke does not meet both cell corners");

    // Offsets from the boundary a stroke may take without touching the outer ring of either slot.
    const int q = t / 2;
    // For t = 40 the range is -19 to 18. As a top edge, offset -19 lands on slot row 20 - 19 = 1;
    // as a bottom edge, offset 18 lands on row 60 + 18 = 78. Rows 0 and 79 are the outer ring.
    const int least = -(q - 1), most = t - q - 2;
    const klRasterMask& m = view.strokes;
    std::size_t pixels = 0;
    bool branched = false, outside = false;
    for (int y = 0; y < m.GetHeight(); ++y)
        for (int x = 0; x < m.GetWidth(); ++x) {
            if (!m.Get(x, y))
                continue;
            ++pixels;
            const int along = view.horizontal ? x : y;
            const int offset = (view.horizontal ? y : x) - base;
            const bool end = offset == 0 && (along == 0 || along == t - 1);
            // Diagonal neighbours count, so a step has to be diagonal. In (0,0), (1,0), (1,1),
            // (2,1) the pixel (1,0) touches the three others and is reported.
            if (CountNeighbours(m, x, y) != (end ? 1 : 2))
                branched = true;
            if (offset < least || offset > most)
                outside = true;
        }
    if (branched)
        problems.push_back("the stroke is not a one-pixel line (it branches, thickens or touches itself)");
    if (outside)
        problems.push_back("the stroke leaves the half-cell margin");
    // A detached closed loop passes the neighbour count, since each of its pixels has two
    // neighbours. It shows only as pixels that cannot be reached from the first corner. That
    // corner is known to be set here, as CountConnected requires.
    if (problems.empty()) {
        const int x0 = view.horizontal ? 0 : base, y0 = view.horizontal ? base : 0;
        if (CountConnected(m, x0, y0) != pixels)
            problems.push_back("the stroke is broken or has stray pixels");
    }
    return problems;
}

std::vector<wxString> klCheckEdgeSet(const klEdgeSet& set, std::size_t maxProblems)
{
    std::vector<wxString> problems;
    const int horizontal = set.GetHorizontalEdgeCount(), vertical = set.GetVerticalEdgeCount();
    if (horizontal == 0 || vertical == 0)
        return {"the set needs horizontal and vertical edges"};
    // The other images are held to this size by the length check in klCheckEdgeStroke.
    const int t = set.GetHorizontalEdge(0)->GetWidth();
    if (t < 8)
        return {"the cells are too small to cut"};

    for (int i = 0; i < horizontal + vertical; ++i) {
        // One index runs through both lists: with 3 horizontal edges, i = 4 is vertical edge 1.
        const klEdge& edge = i < horizontal ? *set.GetHorizontalEdge(i) : *set.GetVerticalEdge(i - horizontal);
        const wxString name = wxString::Format("%s edge %d", i < horizontal ? "horizontal" : "vertical",
                                               i < horizontal ? i : i - horizontal);
        for (const wxString& problem : klCheckEdgeStroke(edge, t))
            if (problems.size() < maxProblems)
                problems.push_back(name + ": " + problem);
    }
    if (!problems.empty())
        return problems;

    // Around the middle corner of a 2 x 2 grid, edge h lies left and right of it and edge v above
    // and below, so each of the corner's four quadrants sees one end of h next to one end of v.
    for (int h = 0; h < horizontal; ++h)
        for (int v = 0; v < vertical; ++v) {
            // With 3 horizontal and 2 vertical edges this makes 6 grids of four pieces each.
            GridCut cut(set, t, 2, 2);
            for (int k = 0; k < 2; ++k) {
                cut.SetBottom(0, k, h);
                cut.SetRight(k, 0, v);
            }
            cut.Run(wxString::Format("horizontal %d with vertical %d", h, v), problems, maxProblems);
            if (problems.size() >= maxProblems)
                return problems;
        }

    // Larger grids put edges on opposite sides of one cell too.
    std::uint32_t seed = 12345;
    // The seed is fixed, so a set gets the same grids on each run and a reported problem can be
    // reproduced. Unsigned arithmetic wraps by definition. below must not be zero, which the count
    // check at the top ensures.
    auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(below));
    };
    for (int round = 0; round < 6; ++round) {
        // Of the 25 pieces, the inner 3 x 3 have cut edges on all four sides.
        GridCut cut(set, t, 5, 5);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                cut.SetBottom(row, column, next(horizontal));
                cut.SetRight(row, column, next(vertical));
            }
        cut.Run(wxString::Format("random grid %d", round), problems, maxProblems);
    }
    return problems;
}
