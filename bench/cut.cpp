// Cutting: a 1920 x 1200 picture cut with the installed "Regular" piece size (60-pixel cells, so
// 640 pieces). The figure is the mask build for all pieces (outlines, border lines, flood fills
// and each piece's run list), against a copy of the picture's pixels.
// A new puzzle as the player waits for it, without the window: a JPEG photo decoded, cut and laid
// out, and a 1900 x 1000 tray drawn with it, against a copy of the photo's pixels. Once for a
// 3000 x 2000 photo in "Large" pieces (925) and once for a 6000 x 4000 photo in "Small" pieces
// (15,000).

#include "BenchReport.h"

#include <wx/image.h>
#include <wx/init.h>

#include "../tests/unit/PuzzleFixture.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "platform/MessageBox.h"
#include "play/MaskedBlitter.h"
#include "play/Tray.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1200;

/// The installed edge set of that piece size, or one drawn here with cells of 48 when none is installed.
struct InstalledEdges
{
    fixture::TempFolder temp;
    klPuzzleSets library;
    std::unique_ptr<klEdgeSet> drawn;
    klEdgeSet* edges = nullptr;

    explicit InstalledEdges(const char* size)
    {
        klMessageCatcher quiet;
        if (library.Load(wxString(MOSAIKO_DATA_DIR) + "/PuzzleSets"))
            for (int i = 0; i < library.GetCount() && !edges; ++i)
                edges = library.GetPuzzleSet(i)->FindEdgeSet(size);
        if (!edges) {
            std::fprintf(stderr, "No installed \"%s\" edge set: cutting with edges drawn for cells of 48.\n", size);
            drawn = fixture::MakeEdgeSet(temp, 48, 8, 2);
            edges = drawn.get();
        }
    }
};

/// A photo-like JPEG of that size in the folder: the picture fixture, compressed as cameras do.
wxString WriteJpeg(const fixture::TempFolder& temp, int width, int height)
{
    wxImage image(fixture::WritePicture(temp, width, height), wxBITMAP_TYPE_BMP);
    const wxString path = temp.File(wxString::Format("photo%dx%d.jpg", width, height));
    image.SaveFile(path, wxBITMAP_TYPE_JPEG);
    return path;
}

void NewPuzzle(benchmark::State& state, const char* pieceSize, int width, int height)
{
    InstalledEdges installed(pieceSize);
    const wxString photo = WriteJpeg(installed.temp, width, height);
    klMessageCatcher quiet;
    const wxSize traySize(1900, 1000);
    const klCutOptions options = fixture::Options(installed.edges, traySize);
    klMaskedBlitter blitter;
    int pieces = 0;
    for (auto _ : state) {
        klRandom random(1);
        klPuzzleGrid puzzle(random);
        if (!puzzle.Create(photo, -1, -1, wxDefaultSize, klEDGE_SMART_OUTLINE,
                           klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT, options)) {
            state.SkipWithError("the photo could not be cut");
            return;
        }
        klTray tray;
        tray.FillFromPuzzle(puzzle);
        tray.SetPuzzle(&puzzle);
        tray.SetBlitter(&blitter);
        tray.UpdateBacking(klRect(0, 0, traySize.x, traySize.y), true);
        benchmark::DoNotOptimize(tray.GetBacking().Data());
        pieces = puzzle.GetPieceCount();
    }
    state.counters["pieces"] = pieces;
}

void CutMask(benchmark::State& state)
{
    InstalledEdges regular("Regular");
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
BENCHMARK_CAPTURE(NewPuzzle, large, "Large", 3000, 2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewPuzzle, small_6000, "Small", 6000, 4000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();
    klBench::AddRatio("cut-mask", "CutMask", (long long)kWidth * kHeight);
    klBench::AddRatio("new-puzzle", "NewPuzzle/large", 3000LL * 2000);
    klBench::AddRatio("new-puzzle-15000", "NewPuzzle/small_6000", 6000LL * 4000);
    return klBench::Main(argc, argv);
}
