// Cutting: a 1920 x 1200 picture cut with the installed "Regular" piece size (60-pixel cells, so
// 640 pieces). The figure is the mask build for all pieces (outlines, border lines, flood fills
// and each piece's run list), against a copy of the picture's pixels.
// A new puzzle as the player waits for it, without the window: a JPEG photo decoded, cut and laid
// out, and a 1900 x 1000 tray drawn with it, against a copy of the photo's pixels. Once for a
// 3000 x 2000 photo in "Large" pieces (925) and once for a 6000 x 4000 photo in "Small" pieces
// (15,000). Opening such a puzzle saved is measured the same way: the file read from memory and
// checked, the picture decoded, the mask and its scaled copies rebuilt and the tray drawn. The
// tray is drawn as the game first shows it: the whole table zoomed to fit the window. Also
// reports the memory the process holds with the 15,000-piece puzzle opened and shown.

#include "BenchReport.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include "../tests/unit/PuzzleFixture.h"
#include "formats/PuzzleFile.h"
#include "library/PuzzleSet.h"
#include "library/PuzzleSets.h"
#include "model/PuzzleIO.h"
#include "model/TableSize.h"
#include "platform/MessageBox.h"
#include "raster/MaskedBlitter.h"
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

const wxSize kTraySize(1900, 1000);

bool CutPhoto(klPuzzleGrid& puzzle, const wxString& photo, const klCutOptions& options)
{
    return puzzle.Create(photo, -1, -1, wxDefaultSize, klEDGE_SMART_OUTLINE,
                         klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT, options);
}

/// Draws the whole tray with its pieces in that order, as the game does before the first paint:
/// its table zoomed to fit the window.
void DrawTray(klPuzzle& puzzle, const klPieceList& pieces, klMaskedBlitter& blitter)
{
    klTray tray;
    tray.SetZOrder(pieces);
    tray.SetPuzzle(&puzzle);
    tray.SetBlitter(&blitter);
    klTableView& view = tray.GetView();
    view.SetWindowSize(kTraySize);
    view.SetTableSize(klGetTableSizeHolding(klGetTableSize(puzzle, kTraySize), pieces));
    view.SetPieceBounds(klTray::BoundingRect(pieces));
    view.ZoomToFit();
    tray.UpdateBacking(klRect(0, 0, kTraySize.x, kTraySize.y), true);
    benchmark::DoNotOptimize(tray.GetBacking().Data());
}

void NewPuzzle(benchmark::State& state, const char* pieceSize, int width, int height)
{
    InstalledEdges installed(pieceSize);
    const wxString photo = WriteJpeg(installed.temp, width, height);
    klMessageCatcher quiet;
    const klCutOptions options = fixture::Options(installed.edges, kTraySize);
    klMaskedBlitter blitter;
    int pieces = 0;
    for (auto _ : state) {
        klRandom random(1);
        klPuzzleGrid puzzle(random);
        if (!CutPhoto(puzzle, photo, options)) {
            state.SkipWithError("the photo could not be cut");
            return;
        }
        klTray all;
        all.FillFromPuzzle(puzzle);
        DrawTray(puzzle, all.GetPieces(), blitter);
        pieces = puzzle.GetPieceCount();
    }
    state.counters["pieces"] = pieces;
}

/// The bytes of a puzzle file holding the photo cut into pieceSize pieces, all on Tray 1.
std::vector<std::uint8_t> SavedPuzzle(const InstalledEdges& installed, const wxString& photo)
{
    klMessageCatcher quiet;
    klRandom random(1);
    klPuzzleGrid puzzle(random);
    klPuzzleFile file;
    klTray all;
    if (!CutPhoto(puzzle, photo, fixture::Options(installed.edges, kTraySize)))
        return {};
    all.FillFromPuzzle(puzzle);
    klTrayOrders orders;
    orders.tray1 = all.GetPieces();
    wxMemoryOutputStream out;
    if (!klPuzzleToFile(puzzle, orders, file) || !file.Write(out))
        return {};
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

/// Reads the saved puzzle and shows it; false when it cannot be opened.
bool OpenAndShow(const std::vector<std::uint8_t>& saved, const klCutOptions& options, klMaskedBlitter& blitter)
{
    klPuzzleFile file;
    klRandom random(1);
    klPuzzleGrid puzzle(random);
    klTrayOrders orders;
    if (file.Read(saved) != klPuzzleFileError::None || !klPuzzleFromFile(puzzle, file, nullptr, nullptr, options, orders))
        return false;
    DrawTray(puzzle, orders.tray1, blitter);
    return true;
}

void OpenPuzzle(benchmark::State& state, const char* pieceSize, int width, int height)
{
    InstalledEdges installed(pieceSize);
    const std::vector<std::uint8_t> saved = SavedPuzzle(installed, WriteJpeg(installed.temp, width, height));
    klMessageCatcher quiet;
    const klCutOptions options = fixture::Options(installed.edges, kTraySize);
    klMaskedBlitter blitter;
    for (auto _ : state) {
        if (!OpenAndShow(saved, options, blitter)) {
            state.SkipWithError("the saved puzzle could not be opened");
            return;
        }
    }
}

/// One line: the memory while the 15,000-piece puzzle is opened and shown, before any benchmark.
void ReportOpenMemory()
{
    InstalledEdges installed("Small");
    const std::vector<std::uint8_t> saved = SavedPuzzle(installed, WriteJpeg(installed.temp, 6000, 4000));
    klMessageCatcher quiet;
    klMaskedBlitter blitter;
    const double before = klBench::ResidentMB();
    OpenAndShow(saved, fixture::Options(installed.edges, kTraySize), blitter);
    std::printf("memory-open-15000: %.0f MB resident at most while the 15,000-piece puzzle is opened and shown "
                "(%.0f MB before, the saved file's %.0f MB included)\n",
                klBench::PeakResidentMB(), before, double(saved.size()) / (1024.0 * 1024.0));
    std::fflush(stdout);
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

// The printed look's data for the same edge set: every edge image's look on both its sides and the
// border's. It is made per edge image, not per piece, so a puzzle of any number of pieces of
// that edge set costs the same.
void LookData(benchmark::State& state)
{
    InstalledEdges regular("Regular");
    const int t = klPuzzleGrid::GetCellWidth(*regular.edges);
    klPuzzleLook look;
    for (auto _ : state) {
        look.Build(*regular.edges, t);
        benchmark::DoNotOptimize(look.GetByteCount());
    }
    state.counters["bytes"] = double(look.GetByteCount());
}

} // namespace

BENCHMARK(CutMask)->Unit(benchmark::kMillisecond);
BENCHMARK(LookData)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewPuzzle, large, "Large", 3000, 2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewPuzzle, small_6000, "Small", 6000, 4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPuzzle, large, "Large", 3000, 2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPuzzle, small_6000, "Small", 6000, 4000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    wxInitAllImageHandlers();
    klBench::AddRatio("cut-mask", "CutMask", (long long)kWidth * kHeight);
    klBench::AddFraction("look-data", "LookData", "cut-mask", "CutMask");
    klBench::AddRatio("new-puzzle", "NewPuzzle/large", 3000LL * 2000);
    klBench::AddRatio("new-puzzle-15000", "NewPuzzle/small_6000", 6000LL * 4000);
    klBench::AddRatio("open-puzzle", "OpenPuzzle/large", 3000LL * 2000);
    klBench::AddRatio("open-puzzle-15000", "OpenPuzzle/small_6000", 6000LL * 4000);
    ReportOpenMemory();
    return klBench::Main(argc, argv);
}
