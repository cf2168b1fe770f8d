// The recovery copy the game writes after every change: what the game's own thread spends on it
// (the snapshot of the pieces, handed to the writing thread), for a 1920 x 1200 photo in cells of
// 48 (1,000 pieces) and a 4800 x 2400 photo in cells of 48 (5,000 pieces). The first write of a
// puzzle also encodes its picture and edge set once; the whole write, as the writing thread does
// it (the file flushed to the disk and renamed), is measured too. Each against a copy of the
// photo's pixels.

#include "BenchReport.h"

#include <wx/image.h>
#include <wx/init.h>

#include "../tests/unit/PuzzleFixture.h"
#include "model/PuzzleIO.h"
#include "model/RecoverySnapshot.h"
#include "model/RecoveryWriter.h"
#include "platform/MessageBox.h"
#include "play/Tray.h"

namespace {

constexpr int kCell = 48;

/// A photo-like JPEG cut into cells of 48 and laid out on Tray 1.
struct CutPuzzle
{
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = fixture::MakeEdgeSet(temp, kCell, 8, 2);
    klRandom random{1};
    klPuzzleGrid puzzle{random};
    klTray tray;
    klTrayOrders orders;
    bool ok = false;

    CutPuzzle(int width, int height)
    {
        klMessageCatcher quiet;
        wxImage image(fixture::WritePicture(temp, width, height), wxBITMAP_TYPE_BMP);
        const wxString photo = temp.File("photo.jpg");
        image.SaveFile(photo, wxBITMAP_TYPE_JPEG);
        ok = puzzle.Create(photo, -1, -1, wxDefaultSize, klEDGE_SMART_OUTLINE,
                           klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT, fixture::Options(edges.get()));
        tray.FillFromPuzzle(puzzle);
        orders.tray1 = tray.GetPieces();
    }
};

// The first snapshot of the cut puzzle; false when the cut failed.
bool TakeFirst(const CutPuzzle& cut, klEncodedBlocks& blocks, klRecoverySnapshot& snapshot)
{
    return cut.ok && klTakeRecoverySnapshot(cut.puzzle, cut.orders, blocks, snapshot);
}

// The game's thread: a snapshot of every piece, handed over; the thread writes in the background.
void GameThread(benchmark::State& state, int width, int height)
{
    CutPuzzle cut(width, height);
    klEncodedBlocks blocks;
    klRecoverySnapshot first;
    if (!TakeFirst(cut, blocks, first)) {
        state.SkipWithError("the puzzle could not be cut");
        return;
    }
    klRecoveryWriter writer(cut.temp.File("Recovery"));
    int move = 0;
    for (auto _ : state) {
        // A drop moves a piece, as play does between two writes.
        ++move;
        cut.orders.tray1[std::size_t(move) % cut.orders.tray1.size()]->SetPosition(wxPoint(move % 900, 40));
        klRecoverySnapshot snapshot;
        klTakeRecoverySnapshot(cut.puzzle, cut.orders, blocks, snapshot);
        writer.Post(std::move(snapshot));
    }
    state.counters["pieces"] = cut.puzzle.GetPieceCount();
}

// The first write of a puzzle: its picture and edge set are encoded as well.
void FirstSnapshot(benchmark::State& state, int width, int height)
{
    CutPuzzle cut(width, height);
    if (!cut.ok) {
        state.SkipWithError("the puzzle could not be cut");
        return;
    }
    for (auto _ : state) {
        klEncodedBlocks blocks;
        klRecoverySnapshot snapshot;
        klTakeRecoverySnapshot(cut.puzzle, cut.orders, blocks, snapshot);
        benchmark::DoNotOptimize(snapshot.pieces.data());
    }
}

// What the writing thread does with a snapshot.
void WholeWrite(benchmark::State& state, int width, int height)
{
    CutPuzzle cut(width, height);
    klEncodedBlocks blocks;
    klRecoverySnapshot snapshot;
    if (!TakeFirst(cut, blocks, snapshot)) {
        state.SkipWithError("the puzzle could not be cut");
        return;
    }
    for (auto _ : state) {
        if (!klRecoveryWriter::Write(cut.temp.File("Recovery"), snapshot))
            state.SkipWithError("the copy could not be written");
    }
    state.counters["MB"] = double(blocks->size()) / 1e6;
}

} // namespace

BENCHMARK_CAPTURE(GameThread, pieces_1000, 1920, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameThread, pieces_5000, 4800, 2400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSnapshot, pieces_1000, 1920, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSnapshot, pieces_5000, 4800, 2400)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeWrite, pieces_1000, 1920, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeWrite, pieces_5000, 4800, 2400)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();
    klBench::AddRatio("recovery-game-thread-1000", "GameThread/pieces_1000", 1920LL * 1200);
    klBench::AddRatio("recovery-game-thread-5000", "GameThread/pieces_5000", 4800LL * 2400);
    klBench::AddRatio("recovery-first-snapshot-1000", "FirstSnapshot/pieces_1000", 1920LL * 1200);
    klBench::AddRatio("recovery-first-snapshot-5000", "FirstSnapshot/pieces_5000", 4800LL * 2400);
    klBench::AddRatio("recovery-whole-write-1000", "WholeWrite/pieces_1000", 1920LL * 1200);
    klBench::AddRatio("recovery-whole-write-5000", "WholeWrite/pieces_5000", 4800LL * 2400);
    return klBench::Main(argc, argv);
}
