// The puzzle library the build installs, loaded as the game loads it at start-up.
#include "library/Edge.h"
#include "library/EdgeSet.h"
#include "library/EdgeSetCheck.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Loads the installed puzzle library once for the whole suite, then checks its contents: sizes
// offered, naming, variety of edge shapes and whether the pieces fit together. The suite set-up
// keeps the library, the load result and the message texts in statics, and SetUp ends a test
// before its body if loading failed or raised a message. Each test object binds a reference to the
// shared library, so the library must exist before the object does. The per-size tests reach the
// data through ForEachEdgeSet, which passes every edge set to a callback along with its puzzle
// set.
class ShippedPuzzleSets : public ::testing::Test
{
protected:
    // Loaded once: decoding every edge image of the library takes a while.
    static void SetUpTestSuite()
    {
        // Must exist before Load to catch messages raised while loading; the texts are stored in a
        // static because the catcher ends with this function.
        klMessageCatcher catcher;
        s_library = new klPuzzleSets;
        s_loaded = s_library->Load(MOSAIKO_DATA_DIR "/PuzzleSets");
        s_messages = catcher.GetTexts();
    }
    static void TearDownTestSuite()
    {
        delete s_library;
        s_library = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_loaded);
        ASSERT_TRUE(s_messages.empty()) << s_messages[0];
    }

    template <class Visit>
    void ForEachEdgeSet(Visit visit)
    {
        for (int i = 0; i < m_library.GetCount(); ++i) {
            const klPuzzleSet& set = *m_library.GetPuzzleSet(i);
            for (int k = 0; k < set.GetEdgeSetCount(); ++k)
                visit(set, *set.GetEdgeSet(k));
        }
    }

    static klPuzzleSets* s_library;
    static bool s_loaded;
    static std::vector<wxString> s_messages;
    const klPuzzleSets& m_library = *s_library;
};

klPuzzleSets* ShippedPuzzleSets::s_library = nullptr;
bool ShippedPuzzleSets::s_loaded = false;
std::vector<wxString> ShippedPuzzleSets::s_messages;

// Flattens each stroke mask row by row into one byte vector and lets the set drop duplicates, so
// three edges of which two have equal pixels give 2. edgeAt must return a valid edge for each
// index below count.
std::size_t DistinctShapes(int count, const std::function<const klEdge*(int)>& edgeAt)
{
    std::set<std::vector<std::uint8_t>> shapes;
    for (int i = 0; i < count; ++i) {
        const klRasterMask& m = edgeAt(i)->GetStrokes();
        std::vector<std::uint8_t> bits;
        for (int y = 0; y < m.GetHeight(); ++y)
            bits.insert(bits.end(), m.Row(y), m.Row(y) + m.GetWidth());
        shapes.insert(bits);
    }
    return shapes.size();
}

} // namespace

TEST_F(ShippedPuzzleSets, OfferTheDefaultsInSeveralSizes)
{
    ASSERT_GE(m_library.GetCount(), 3);
    const klPuzzleSet* normal = m_library.FindPuzzleSet("Normal");
    ASSERT_NE(normal, nullptr);
    EXPECT_NE(normal->FindEdgeSet("Regular"), nullptr);

    int toothedSets = 0;
    for (int i = 0; i < m_library.GetCount(); ++i) {
        const klPuzzleSet& set = *m_library.GetPuzzleSet(i);
        EXPECT_FALSE(set.GetDescription().empty()) << set.GetName();
        EXPECT_GE(set.GetEdgeSetCount(), 4) << set.GetName();
        EXPECT_NE(set.FindEdgeSet("Regular"), nullptr) << set.GetName();
        // Equal widths collapse here: widths 20, 30, 30 and 40 leave three entries for four edge
        // sets, and the size comparison fails.
        std::set<int> cells;
        bool toothed = true;
        for (int k = 0; k < set.GetEdgeSetCount(); ++k) {
            const klEdgeSet& edges = *set.GetEdgeSet(k);
            cells.insert(edges.GetWidth());
            toothed = toothed && edges.HasToothedEdges();
        }
        EXPECT_EQ(cells.size(), std::size_t(set.GetEdgeSetCount())) << set.GetName() << ": sizes differ in cell size";
        toothedSets += toothed ? 1 : 0;
    }
    EXPECT_GE(toothedSets, 1);
}

TEST_F(ShippedPuzzleSets, EdgeSetsAreNamedByTheirSizeAndShareOneCellSize)
{
    ForEachEdgeSet([](const klPuzzleSet& set, const klEdgeSet& edges) {
        // The piece-size choice lists names and selects the "Puzzle/PieceSize" value among them.
        EXPECT_EQ(edges.GetName(), edges.GetSize()) << set.GetName();
        EXPECT_EQ(edges.GetWidth(), edges.GetHeight()) << set.GetName() << "/" << edges.GetSize();
        EXPECT_EQ(edges.GetHorizontalEdge(0)->GetWidth(), edges.GetWidth()) << set.GetName() << "/" << edges.GetSize();
    });
}

TEST_F(ShippedPuzzleSets, EverySizeHasManyDistinctShapesPerDirection)
{
    ForEachEdgeSet([](const klPuzzleSet& set, const klEdgeSet& edges) {
        const wxString where = set.GetName() + "/" + edges.GetSize();
        // Each direction has to reach twelve on its own; shapes of the two are not added together.
        EXPECT_GE(DistinctShapes(edges.GetHorizontalEdgeCount(), [&](int i) { return edges.GetHorizontalEdge(i); }), 12u)
            << where;
        EXPECT_GE(DistinctShapes(edges.GetVerticalEdgeCount(), [&](int i) { return edges.GetVerticalEdge(i); }), 12u)
            << where;
    });
}

TEST_F(ShippedPuzzleSets, EveryPieceClosesInsideItsSlotAndThePiecesTile)
{
    ForEachEdgeSet([](const klPuzzleSet& set, const klEdgeSet& edges) {
        const std::vector<wxString> problems = klCheckEdgeSet(edges);
        // The message is built only when the check fails, so problems[0] is not touched while the
        // list is empty.
        EXPECT_TRUE(problems.empty()) << set.GetName() << "/" << edges.GetSize() << ": " << problems[0];
    });
}
