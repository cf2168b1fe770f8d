// Cutting: a 1920 x 1200 picture cut with the installed "Regular" piece size (60-pixel cells, so
// 640 pieces). The figure is the mask build for all pieces (outlines, border lines, flood fills
// and each piece's run list), against a copy of the picture's pixels.

#include "BenchReport.h"

#include <wx/image.h>
#include <wx/init.h>

#include "../tests/unit/PuzzleFixture.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1200;

/// The installed "Regular" edge set, or one drawn here with cells of 48 when none is installed.
struct RegularEdges
{
    fixture::TempFolder temp;
    klPuzzleSets library;
    std::unique_ptr<klEdgeSet> drawn;
    klEdgeSet* edges = nullptr;

    RegularEdges()
    {
        klMessageCatcher quiet;
        if (library.Load(wxString(MOSAIKO_DATA_DIR) + "/PuzzleSets"))
            for (int i = 0; i < library.GetCount() && !edges; ++i)
                edges = library.GetPuzzleSet(i)->FindEdgeSet("Regular");
        if (!edges) {
            std::fprintf(stderr, "No installed \"Regular\" edge set: cutting with edges drawn for cells of 48.\n");
            drawn = fixture::MakeEdgeSet(temp, 48, 8, 2);
            edges = drawn.get();
        }
    }
};

void CutMask(benchmark::State& state)
{
    RegularEdges regular;
    klRandom random(1);
    klPuzzleGrid puzzle(random);
    klMessageCatcher quiet;
    const klCutOptions options = fixture::Options(regular.edges);
    if (!puzzle.Create(fixture::WritePicture(regular.temp, kWidth, kHeight), -1, -1, wxSize(kWidth, kHeight), 4,
                       klCREATE_SETTINGS_EDGE_SET | klCREATE_GIVEN_SIZE, options)) {
        state.SkipWithError("the picture could not be cut");
        return;
    }
    // The pieces exist now, so every further cut only draws the mask again.
    for (auto _ : state) {
        if (!puzzle.BuildPieces(-1, -1, regular.edges, 4, false, options))
            state.SkipWithError("the mask could not be built");
        benchmark::DoNotOptimize(puzzle.GetMask().Row(0));
    }
    state.counters["pieces"] = puzzle.GetPieceCount();
}

} // namespace

BENCHMARK(CutMask)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();
    klBench::AddRatio("cut-mask", "CutMask", (long long)kWidth * kHeight);
    return klBench::Main(argc, argv);
}
