// The property that matters most in cutting: mapped back into the picture, the pieces' shapes
// tile the puzzle. Every pixel of the puzzle belongs to a piece, two pieces share only the
// one-pixel strokes between them, and each piece covers its own cell except where a neighbour's
// tab reaches in. Checked for the edge sets drawn here and for every edge set the game installs.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <wx/filename.h>

#include "library/Edge.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "platform/MessageBox.h"
#include "PuzzleFixture.h"

namespace {

/// A byte per pixel over the puzzle and its border line at the right and bottom.
struct Plane
{
    int width, height;
    std::vector<std::uint8_t> values;
    Plane(int w, int h) : width(w), height(h), values(std::size_t(w) * h, 0) {}
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t& At(int x, int y) { return values[std::size_t(y) * width + x]; }
};

/// Stroke pixels in picture coordinates, placed from the edge set independently of the cutter.
Plane Strokes(const klPuzzleGrid& grid, const klEdgeSet& edges)
{
    const int t = grid.GetCellSize().x, columns = grid.GetColumns(), rows = grid.GetRows();
    Plane strokes(columns * t + 1, rows * t + 1);
    auto stamp = [&](const klRasterMask& image, int x0, int y0) {
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.Get(x, y) && strokes.Contains(x0 + x, y0 + y))
                    strokes.At(x0 + x, y0 + y) = 1;
    };
    for (int i = 0; i < t * columns; ++i)
        strokes.At(i, 0) = strokes.At(i, rows * t) = 1;
    for (int i = 0; i < t * rows; ++i)
        strokes.At(0, i) = strokes.At(columns * t, i) = 1;
    for (const auto& piece : grid.GetPieces()) {
        const wxPoint home = piece->GetHomePosition();
        if (const klEdge* right = edges.GetVerticalEdge(piece->GetRightEdge()))
            stamp(right->GetStrokes(), home.x + t - right->GetWidth() / 2, home.y);
        if (const klEdge* bottom = edges.GetHorizontalEdge(piece->GetBottomEdge()))
            stamp(bottom->GetStrokes(), home.x, home.y + t - bottom->GetHeight() / 2);
    }
    return strokes;
}

/// Whether the piece's shape holds the picture pixel (x, y).
bool InShape(const klPuzzleGrid& grid, const klPuzzlePiece& piece, int x, int y)
{
    const wxPoint o = piece.GetMaskOrigin(), m = o + (wxPoint(x, y) - piece.GetBitmapHome());
    const wxSize slot = piece.GetBitmapSize();
    return m.x >= o.x && m.y >= o.y && m.x < o.x + slot.x && m.y < o.y + slot.y && grid.GetMask().Get(m.x, m.y);
}

/// Counts of every way the shapes can fail to tile, with the first place each went wrong.
struct Faults
{
    std::map<std::string, int> counts;
    std::map<std::string, std::string> first;
    void Add(const std::string& fault, int x, int y)
    {
        if (counts[fault]++ == 0)
            first[fault] = std::to_string(x) + "," + std::to_string(y);
    }
};

Faults CheckTiling(const klPuzzleGrid& grid, const klEdgeSet& edges)
{
    Faults faults;
    const int t = grid.GetCellSize().x, columns = grid.GetColumns();
    const Plane strokes = Strokes(grid, edges);
    Plane cover(strokes.width, strokes.height);
    const klBitMask& mask = grid.GetMask();

    for (const auto& piece : grid.GetPieces()) {
        const int column = piece->GetId() % columns, row = piece->GetId() / columns;
        if (piece->GetMaskOrigin() != wxPoint(2 * t * column, 2 * t * row))
            faults.Add("slot out of place", column, row);
        const wxPoint origin = piece->GetMaskOrigin();
        for (int my = origin.y; my < origin.y + 2 * t; ++my) {
            for (int mx = origin.x; mx < origin.x + 2 * t; ++mx) {
                if (!mask.Get(mx, my))
                    continue;
                const wxPoint p = piece->GetBitmapHome() + wxPoint(mx - origin.x, my - origin.y);
                if (!cover.Contains(p.x, p.y))
                    faults.Add("shape outside the puzzle", p.x, p.y);
                else
                    ++cover.At(p.x, p.y);
            }
        }
        const wxPoint home = piece->GetHomePosition();
        if (!InShape(grid, *piece, home.x + t / 2, home.y + t / 2))
            faults.Add("cell centre not filled", column, row);
        for (int y = home.y; y < home.y + t; ++y) {
            for (int x = home.x; x < home.x + t; ++x) {
                if (InShape(grid, *piece, x, y))
                    continue;
                bool neighbourTab = false;
                for (int side = 0; side < 4 && !neighbourTab; ++side)
                    if (const klPuzzlePiece* n = piece->GetNeighbour(grid, side))
                        neighbourTab = InShape(grid, *n, x, y);
                if (!neighbourTab)
                    faults.Add("cell pixel of nobody nearby", x, y);
            }
        }
    }
    for (int y = 0; y < cover.height; ++y) {
        for (int x = 0; x < cover.width; ++x) {
            const bool inPuzzle = x < cover.width - 1 && y < cover.height - 1;
            if (inPuzzle && cover.At(x, y) == 0)
                faults.Add("gap", x, y);
            if (cover.At(x, y) > 1 && !strokes.values[std::size_t(y) * strokes.width + x])
                faults.Add("overlap off the strokes", x, y);
        }
    }
    return faults;
}

void ExpectNoFaults(const klPuzzleGrid& grid, const klEdgeSet& edges, const std::string& what)
{
    const Faults faults = CheckTiling(grid, edges);
    for (const auto& [fault, count] : faults.counts)
        ADD_FAILURE() << what << ": " << fault << " at " << count << " pixels, first at " << faults.first.at(fault);
}

/// Gives the inner sides the edge images in turn, so that a grid with enough sides uses every
/// one of them, and cuts again (a grid that has pieces keeps their edges).
void UseEveryEdge(klPuzzleGrid& grid, klEdgeSet& edges, std::set<int>& usedVertical, std::set<int>& usedHorizontal)
{
    int vertical = 0, horizontal = 0;
    for (const auto& piece : grid.GetPieces()) {
        if (piece->GetRightEdge() != -1)
            piece->SetRightEdge(vertical++ % edges.GetVerticalEdgeCount());
        if (piece->GetBottomEdge() != -1)
            piece->SetBottomEdge(horizontal++ % edges.GetHorizontalEdgeCount());
    }
    ASSERT_TRUE(grid.BuildPieces(-1, -1, &edges, 4, false, fixture::Options(&edges)));
    for (const auto& piece : grid.GetPieces()) {
        if (piece->GetRightEdge() != -1)
            usedVertical.insert(piece->GetRightEdge());
        if (piece->GetBottomEdge() != -1)
            usedHorizontal.insert(piece->GetBottomEdge());
    }
}

void ExpectTiles(klEdgeSet& edges, const std::string& what)
{
    fixture::TempFolder temp;
    const int t = edges.GetHorizontalEdge(0) ? edges.GetHorizontalEdge(0)->GetWidth() : 0;
    ASSERT_GT(t, 0) << what;
    const wxString picture = fixture::WritePicture(temp, 10 * t + 5, 8 * t + 3);
    klMessageCatcher messages;
    klRandom random(1);
    klPuzzleGrid grid(random);
    ASSERT_TRUE(fixture::Cut(grid, picture, &edges)) << what << (messages.GetTexts().empty() ? "" : messages.GetTexts()[0]);
    ASSERT_EQ(grid.GetColumns(), 10);
    ASSERT_EQ(grid.GetRows(), 8);
    ExpectNoFaults(grid, edges, what + " with random edges");

    std::set<int> vertical, horizontal;
    UseEveryEdge(grid, edges, vertical, horizontal);
    EXPECT_EQ(int(vertical.size()), edges.GetVerticalEdgeCount()) << what;
    EXPECT_EQ(int(horizontal.size()), edges.GetHorizontalEdgeCount()) << what;
    ExpectNoFaults(grid, edges, what + " with every edge");
}

} // namespace

TEST(PuzzleGridShapes, HandDrawnEdgeSetsTile)
{
    fixture::TempFolder temp;
    for (int t : {12, 21, 50}) {
        const auto edges = fixture::MakeEdgeSet(temp, t, 4, 1);
        ExpectTiles(*edges, "hand-drawn t=" + std::to_string(t));
    }
}

TEST(PuzzleGridShapes, EveryInstalledEdgeSetTiles)
{
    const wxString root = wxString(MOSAIKO_DATA_DIR) + "/PuzzleSets";
    if (!wxFileName::DirExists(root))
        GTEST_SKIP() << "no edge sets installed in " << root;
    klMessageCatcher messages;
    klPuzzleSets library;
    ASSERT_TRUE(library.Load(root));
    EXPECT_TRUE(messages.GetTexts().empty()) << messages.GetTexts()[0];
    int checked = 0;
    for (int i = 0; i < library.GetCount(); ++i) {
        const klPuzzleSet* set = library.GetPuzzleSet(i);
        for (int j = 0; j < set->GetEdgeSetCount(); ++j) {
            klEdgeSet* edges = set->GetEdgeSet(j);
            ExpectTiles(*edges, (set->GetName() + "/" + edges->GetSize()).ToStdString());
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "the installed library has edge sets";
}
