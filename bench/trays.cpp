// A tray in play: a 1920 x 1200 picture cut into 1000 pieces ("Regular", 48-pixel cells),
// scattered at random over a 1920 x 1080 tray, drawn with Smart Outline through the masked
// blitter as the game draws. Measures a full redraw of the backing image, the redraw and
// presentation of the area one moved piece leaves and enters, finding the piece under the
// pointer where there is none (every piece is tested), and one frame of a drag: the dragged
// pieces drawn over the tray where they were and where they are, for one piece and for every
// piece (select all, then drag), also with 15,000 pieces of a 6000 x 4000 picture on the tray. Also reports the memory the
// process holds with that puzzle cut and drawn, and what its large parts take.

#include "BenchReport.h"

#include "../tests/unit/PuzzleFixture.h"
#include "platform/RasterConversion.h"
#include "play/DragImage.h"
#include "raster/MaskedBlitter.h"
#include "play/Tray.h"

#include <wx/bitmap.h>
#include <wx/init.h>

namespace {

constexpr int kTrayWidth = 1920, kTrayHeight = 1080;
constexpr int kCell = 48;

struct Scenario {
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges;
    klRandom random{2024};
    klPuzzleGrid puzzle{random};
    klMaskedBlitter blitter;
    klTray tray;
    const klRect area{0, 0, kTrayWidth, kTrayHeight};
    /// Points with no piece under them.
    std::vector<wxPoint> empty;

    Scenario(int pictureWidth, int pictureHeight, int cell) : edges(fixture::MakeEdgeSet(temp, cell, 8))
    {
        klCutOptions options = fixture::Options(edges.get(), wxSize(kTrayWidth, kTrayHeight));
        const wxString picture = fixture::WritePicture(temp, pictureWidth, pictureHeight);
        // Scattered over the window itself, as a tray at 1:1 on a table of the window's size shows them.
        if (!puzzle.Create(picture, -1, -1, wxDefaultSize, klEDGE_SMART_OUTLINE, klCREATE_SETTINGS_EDGE_SET, options))
            std::abort();
        puzzle.ArrangePieces(wxRect(0, 0, kTrayWidth, kTrayHeight), true);
        tray.FillFromPuzzle(puzzle);
        tray.SetPuzzle(&puzzle);
        tray.SetBlitter(&blitter);
        klTrayBackground background;
        background.SetColour(klRgb(0, 0, 0));
        tray.SetBackground(background);
        tray.UpdateBacking(area, true);
        for (int y = 0; y < kTrayHeight && empty.size() < 64; y += 37)
            for (int x = 0; x < kTrayWidth && empty.size() < 64; x += 53)
                if (!tray.PieceAt(wxPoint(x, y)))
                    empty.emplace_back(x, y);
    }
};

Scenario& GetScenario()
{
    static Scenario scenario(1920, 1200, kCell);
    return scenario;
}

Scenario& GetBigScenario()
{
    static Scenario scenario(6000, 4000, 40);
    return scenario;
}

/// Draws the scenario's pieces printed for as long as it lives.
struct PrintedScope {
    klPuzzle& puzzle;
    explicit PrintedScope(klPuzzle& p) : puzzle(p) { puzzle.SetPieceLook(klLOOK_PRINTED); }
    ~PrintedScope() { puzzle.SetPieceLook(klLOOK_CLASSIC); }
};

void FullRedraw(benchmark::State& state)
{
    Scenario& s = GetScenario();
    for (auto _ : state) {
        s.tray.UpdateBacking(s.area, true);
        benchmark::DoNotOptimize(s.tray.GetBacking().Data());
    }
}

void FullRedrawPrinted(benchmark::State& state)
{
    PrintedScope printed(GetScenario().puzzle);
    FullRedraw(state);
}

// Moves one piece back and forth by half a cell, redraws the union of where it was and where it
// is, and turns that rectangle into the bitmap the paint handler draws.
void PieceRedraw(benchmark::State& state)
{
    Scenario& s = GetScenario();
    klPuzzlePiece* piece = s.tray.GetPieces()[s.tray.GetPieces().size() / 2];
    int step = kCell / 2;
    for (auto _ : state) {
        const klRect before = klTray::BoundingRect({piece});
        piece->SetPosition(piece->GetPosition() + wxPoint(step, step));
        step = -step;
        const klRect changed = before.Union(klTray::BoundingRect({piece}));
        s.tray.UpdateBacking(s.area, true, &changed);
        wxBitmap shown = klBitmapFromRaster(s.tray.GetBacking(), changed);
        benchmark::DoNotOptimize(shown.IsOk());
    }
}

void PieceAt(benchmark::State& state)
{
    Scenario& s = GetScenario();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.tray.PieceAt(s.empty[i]));
        i = (i + 1) % s.empty.size();
    }
}

// One motion of a drag: the area the image leaves and enters is composed from the backing image
// and the dragged pieces, and turned into what the paint handler draws.
void DragMotions(benchmark::State& state, Scenario& s, const klPieceList& dragged)
{
    const klRect bounds = klTray::BoundingRect(dragged);
    klDragImage image(s.puzzle, dragged, bounds, false);
    const wxPoint press(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    image.BeginDrag(press - wxPoint(bounds.x, bounds.y), press);
    klRasterImage composed;
    int step = 7;
    for (auto _ : state) {
        for (const klRect& area : image.Move(press + wxPoint(step, step / 2))) {
            const klRect part = area.Intersect(s.area);
            klComposeOverlay(s.tray.GetBacking(), part, image, composed);
            wxBitmap shown = klBitmapFromRaster(composed, composed.GetBounds());
            benchmark::DoNotOptimize(shown.IsOk());
        }
        step = -step;
    }
}

void DragFrame(benchmark::State& state)
{
    const klPieceList& pieces = GetScenario().tray.GetPieces();
    DragMotions(state, GetScenario(), {pieces[pieces.size() / 3]});
}

void DragAllFrame(benchmark::State& state)
{
    DragMotions(state, GetScenario(), GetScenario().tray.GetPieces());
}

void DragAllFramePrinted(benchmark::State& state)
{
    PrintedScope printed(GetScenario().puzzle);
    DragMotions(state, GetScenario(), GetScenario().tray.GetPieces());
}

void DragAll15000Frame(benchmark::State& state)
{
    DragMotions(state, GetBigScenario(), GetBigScenario().tray.GetPieces());
}

/// One line with the resident memory once the scenario is cut and drawn, and what the puzzle's
/// and the tray's large parts take: the picture, the mask, every piece's runs (the only thing a
/// piece holds for its shape: no piece has a bitmap of its own) and the backing image.
void ReportMemory(double before, const Scenario& s)
{
    constexpr double kMB = 1024.0 * 1024.0;
    std::size_t runs = 0;
    for (int id = 0; id < s.puzzle.GetPieceCount(); ++id)
        runs += s.puzzle.GetPieceRuns(id).GetByteCount();
    const klRasterImage& picture = s.puzzle.GetBitmap();
    const klBitMask& mask = s.puzzle.GetMask();
    const klRasterImage& backing = s.tray.GetBacking();
    std::printf("memory: %.0f MB resident with %d pieces (%.0f MB before cutting; picture %.1f MB, mask %.1f MB, "
                "piece runs %.1f MB, backing image %.1f MB)\n",
                klBench::ResidentMB(), s.puzzle.GetPieceCount(), before,
                double(picture.GetWidth()) * picture.GetHeight() * sizeof(klPixel) / kMB,
                double(mask.GetStride()) * mask.GetHeight() * sizeof(std::uint64_t) / kMB, double(runs) / kMB,
                double(backing.GetWidth()) * backing.GetHeight() * sizeof(klPixel) / kMB);
    klPuzzleLook look;
    look.Build(*s.edges, kCell);
    std::printf("look-memory: %.3f bytes per picture pixel (%.0f kB for every edge image's look)\n",
                double(look.GetByteCount()) / (double(picture.GetWidth()) * picture.GetHeight()),
                double(look.GetByteCount()) / 1024.0);
    std::fflush(stdout);
}

BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(PieceRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(PieceAt)->Unit(benchmark::kMillisecond);
BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(DragAllFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRedrawPrinted)->Unit(benchmark::kMillisecond);
BENCHMARK(DragAllFramePrinted)->Unit(benchmark::kMillisecond);
BENCHMARK(DragAll15000Frame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    wxInitAllImageHandlers();
    klBench::AddRatio("full-redraw", "FullRedraw", (long long)kTrayWidth * kTrayHeight);
    klBench::AddFraction("piece-redraw", "PieceRedraw", "full-redraw", "FullRedraw");
    klBench::AddFraction("piece-at", "PieceAt", "full-redraw", "FullRedraw");
    klBench::AddFraction("drag-frame", "DragFrame", "full-redraw", "FullRedraw");
    klBench::AddFraction("drag-all-frame", "DragAllFrame", "full-redraw", "FullRedraw");
    klBench::AddFraction("full-redraw-printed", "FullRedrawPrinted", "full-redraw", "FullRedraw");
    klBench::AddFraction("drag-all-frame-printed", "DragAllFramePrinted", "full-redraw", "FullRedraw");
    klBench::AddFraction("drag-all-15000-frame", "DragAll15000Frame", "full-redraw", "FullRedraw");
    const double before = klBench::ResidentMB();
    ReportMemory(before, GetScenario());
    return klBench::Main(argc, argv);
}
