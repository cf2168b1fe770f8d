// Sorting a big puzzle's pieces: 5,000 pieces (a 2400 x 1200 picture in 24-pixel cells) on the
// table the game makes for them. Measures building "Gather Edge Pieces" (every border piece to the
// other tray, which already holds a third of the pieces) and "Spread Out" of every piece piled up
// at the table's centre, the worst a player can ask of it. Each builds the command the game
// submits; executing it is one redraw.

#include "BenchReport.h"

#include "../tests/unit/PuzzleFixture.h"
#include "model/TableSize.h"
#include "play/PuzzleCommand.h"
#include "play/SortRules.h"
#include "play/Tray.h"

#include <wx/init.h>

#include <memory>

namespace {

struct Scenario {
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = fixture::MakeEdgeSet(temp, 24, 8);
    klRandom random{2024};
    klPuzzleGrid puzzle{random};
    char tokens[2] = {};
    klTray trays[2] = {klTray(reinterpret_cast<klPuzzleCanvas*>(&tokens[0])),
                       klTray(reinterpret_cast<klPuzzleCanvas*>(&tokens[1]))};
    wxSize table;

    Scenario()
    {
        const wxSize window(1920, 1080);
        const wxString picture = fixture::WritePicture(temp, 2400, 1200);
        if (!puzzle.Create(picture, -1, -1, wxDefaultSize, klEDGE_SMART_OUTLINE,
                           klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT, fixture::Options(edges.get(), window)))
            std::abort();
        table = klGetTableSize(puzzle, window);
        for (klTray& tray : trays)
            tray.SetPuzzle(&puzzle);
        trays[0].FillFromPuzzle(puzzle);
    }
};

Scenario& GetScenario()
{
    static Scenario scenario;
    return scenario;
}

void GatherEdges(benchmark::State& state)
{
    Scenario& s = GetScenario();
    // A third of the pieces already lie on the other tray, where they stay.
    klPieceList& first = s.trays[0].GetPieces();
    for (std::size_t i = 0; i < first.size(); i += 3) {
        first[i]->SetTray(s.trays[1].GetOwner());
        s.trays[1].GetPieces().push_back(first[i]);
    }
    for (auto _ : state) {
        std::unique_ptr<klPuzzleCommand> command(klSortRules(s.trays[0], nullptr).GatherEdgePieces(s.trays[1], s.table));
        benchmark::DoNotOptimize(command.get());
    }
    s.trays[0].FillFromPuzzle(s.puzzle);
    s.trays[1].GetPieces().clear();
}

void SpreadOutPile(benchmark::State& state)
{
    Scenario& s = GetScenario();
    for (klPuzzlePiece* piece : s.trays[0].GetPieces())
        piece->SetPosition(wxPoint(s.table.x / 2, s.table.y / 2));
    for (auto _ : state) {
        std::unique_ptr<klPuzzleCommand> command(klSortRules(s.trays[0], nullptr).SpreadOut({}, s.table));
        benchmark::DoNotOptimize(command.get());
    }
}

BENCHMARK(GatherEdges)->Unit(benchmark::kMillisecond);
BENCHMARK(SpreadOutPile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    wxInitAllImageHandlers();
    // Against a copy of a 1920 x 1080 window's pixels, as the tray figures are.
    klBench::AddRatio("gather-edges-5000", "GatherEdges", 1920LL * 1080);
    klBench::AddRatio("spread-out-5000", "SpreadOutPile", 1920LL * 1080);
    return klBench::Main(argc, argv);
}
