// Big puzzles on a table larger than the window: a 3440 x 2293 picture in 4,902 pieces and a
// 6000 x 4000 picture in 15,000 pieces (40-pixel cells, as "Small" cuts them), laid out at random
// on the table their size asks for, shown in a 1920 x 1080 window zoomed to fit, drawn with
// Smart Outline. Measures a full redraw of the window at "fit" against a copy of the window's
// pixels, the same at 400 %, and one frame of a drag of one piece at "fit" and at 400 %: the
// dragged piece drawn over the window where it was and where it is. Also reports the memory the
// process holds with the 15,000 pieces cut and drawn, and what their scaled copies take.

#include "BenchReport.h"

#include "../tests/unit/PuzzleFixture.h"
#include "model/TableSize.h"
#include "platform/RasterConversion.h"
#include "play/DragImage.h"
#include "raster/MaskedBlitter.h"
#include "play/Tray.h"

#include <wx/bitmap.h>
#include <wx/init.h>

namespace {

constexpr int kWindowWidth = 1920, kWindowHeight = 1080;
constexpr int kCell = 40;

struct Table {
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges;
    klRandom random{2024};
    klPuzzleGrid puzzle{random};
    klMaskedBlitter blitter;
    klTray tray;
    const klRect area{0, 0, kWindowWidth, kWindowHeight};

    Table(int pictureWidth, int pictureHeight) : edges(fixture::MakeEdgeSet(temp, kCell, 8))
    {
        const wxSize window(kWindowWidth, kWindowHeight);
        klCutOptions options = fixture::Options(edges.get(), window);
        if (!puzzle.Create(fixture::WritePicture(temp, pictureWidth, pictureHeight), -1, -1, wxDefaultSize,
                           klEDGE_SMART_OUTLINE, klCREATE_SETTINGS_EDGE_SET | klCREATE_LAY_OUT, options))
            std::abort();
        tray.FillFromPuzzle(puzzle);
        tray.SetPuzzle(&puzzle);
        tray.SetBlitter(&blitter);
        klTrayBackground background;
        background.SetColour(klRgb(0, 0, 0));
        tray.SetBackground(background);
        klTableView& view = tray.GetView();
        view.SetWindowSize(window);
        view.SetTableSize(klGetTableSize(puzzle, window));
        view.SetPieceBounds(klTray::BoundingRect(tray.GetPieces()));
        view.ZoomToFit();
        tray.UpdateBacking(area, true);
    }

    /// The view at 400 %, about the window's centre.
    void ZoomIn() { tray.GetView().ZoomAbout(4.0, wxPoint(kWindowWidth / 2, kWindowHeight / 2)); }
    /// A piece the window shows, near its centre.
    klPuzzlePiece* PieceInView()
    {
        const wxPoint centre = tray.GetView().ToTable(wxPoint(kWindowWidth / 2, kWindowHeight / 2));
        klPuzzlePiece* nearest = tray.GetPieces().front();
        long long best = -1;
        for (klPuzzlePiece* piece : tray.GetPieces()) {
            const wxPoint d = piece->GetPosition() - centre;
            const long long distance = (long long)d.x * d.x + (long long)d.y * d.y;
            if (best < 0 || distance < best) {
                best = distance;
                nearest = piece;
            }
        }
        return nearest;
    }
};

Table& Get4902()
{
    static Table table(3440, 2293);
    return table;
}

Table& Get15000()
{
    static Table table(6000, 4000);
    return table;
}

void FullRedraw(benchmark::State& state, Table& table)
{
    for (auto _ : state) {
        table.tray.UpdateBacking(table.area, true);
        benchmark::DoNotOptimize(table.tray.GetBacking().Data());
    }
}

// One motion of a drag of one piece: the area the image leaves and enters is composed from the
// backing image and the piece, and turned into what the paint handler draws.
void DragFrame(benchmark::State& state, Table& table)
{
    const klPieceList dragged{table.PieceInView()};
    const klTableView& view = table.tray.GetView();
    const klRect bounds = view.ToWindow(klTray::BoundingRect(dragged));
    klDragImage image(table.puzzle, dragged, bounds, false, nullptr, view.GetScale());
    const wxPoint press(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    image.BeginDrag(press - wxPoint(bounds.x, bounds.y), press);
    klRasterImage composed;
    int step = 7;
    for (auto _ : state) {
        for (const klRect& part : image.Move(press + wxPoint(step, step / 2))) {
            klComposeOverlay(table.tray.GetBacking(), part.Intersect(table.area), image, composed);
            wxBitmap shown = klBitmapFromRaster(composed, composed.GetBounds());
            benchmark::DoNotOptimize(shown.IsOk());
        }
        step = -step;
    }
}

void FitRedraw4902(benchmark::State& state) { FullRedraw(state, Get4902()); }
void FitRedraw15000(benchmark::State& state) { FullRedraw(state, Get15000()); }
void FitDragFrame15000(benchmark::State& state) { DragFrame(state, Get15000()); }

/// The 15,000 pieces at 400 % for as long as the benchmark runs, then at "fit" again.
struct ZoomedIn {
    ZoomedIn()
    {
        Get15000().ZoomIn();
        Get15000().tray.UpdateBacking(Get15000().area, true);
    }
    ~ZoomedIn()
    {
        Get15000().tray.GetView().ZoomToFit();
        Get15000().tray.UpdateBacking(Get15000().area, true);
    }
};

void ZoomedRedraw15000(benchmark::State& state)
{
    ZoomedIn zoomed;
    FullRedraw(state, Get15000());
}

void ZoomedDragFrame15000(benchmark::State& state)
{
    ZoomedIn zoomed;
    DragFrame(state, Get15000());
}

BENCHMARK(FitRedraw4902)->Unit(benchmark::kMillisecond);
BENCHMARK(FitRedraw15000)->Unit(benchmark::kMillisecond);
BENCHMARK(FitDragFrame15000)->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomedRedraw15000)->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomedDragFrame15000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer wx;
    wxInitAllImageHandlers();
    constexpr long long kWindowPixels = (long long)kWindowWidth * kWindowHeight;
    klBench::AddRatio("fit-redraw-4902", "FitRedraw4902", kWindowPixels);
    klBench::AddRatio("fit-redraw-15000", "FitRedraw15000", kWindowPixels);
    klBench::AddRatio("zoomed-redraw-15000", "ZoomedRedraw15000", kWindowPixels);
    klBench::AddFraction("fit-drag-frame-15000", "FitDragFrame15000", "fit-redraw-15000", "FitRedraw15000");
    klBench::AddFraction("zoomed-drag-frame-15000", "ZoomedDragFrame15000", "zoomed-redraw-15000", "ZoomedRedraw15000");
    const double before = klBench::ResidentMB();
    const Table& big = Get15000();
    std::printf("memory: %.0f MB resident with %d pieces on a %d x %d table at %.0f %% (%.0f MB before cutting; "
                "scaled copies %.1f MB)\n",
                klBench::ResidentMB(), big.puzzle.GetPieceCount(), big.tray.GetView().GetTableSize().x,
                big.tray.GetView().GetTableSize().y, big.tray.GetView().GetZoom() * 100, before,
                double(big.puzzle.GetPyramid().GetByteCount()) / (1024.0 * 1024.0));
    std::fflush(stdout);
    return klBench::Main(argc, argv);
}
