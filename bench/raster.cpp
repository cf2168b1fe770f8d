// The pixel layer's hot loops on a picture of 1920 x 1200: filling every piece's region of a
// cut mask, copying the whole picture through a mask, and drawing 1000 pieces through their
// slots the way a tray redraw does, through the mask and through its runs, and hit-testing them.

#include "BenchReport.h"

#include "raster/FloodFill.h"
#include "raster/HitTest.h"
#include "raster/MaskedCopy.h"
#include "raster/RasterImage.h"
#include "raster/RasterMask.h"

namespace
{
constexpr int kWidth = 1920, kHeight = 1200;
constexpr int kCell = 48;  // 40 x 25 = 1000 pieces
constexpr int kColumns = kWidth / kCell, kRows = kHeight / kCell;

klRasterImage Picture()
{
    klRasterImage picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.SetPixel(x, y, klRgb(x * 7, y * 3, x ^ y));
    return picture;
}

/// One-pixel strokes around every cell, with a diagonal notch so the regions are not plain boxes.
klRasterMask CellStrokes()
{
    klRasterMask mask(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const int cx = x % kCell, cy = y % kCell;
            const bool line = cx == 0 || cy == 0;
            const bool notch = cy < 12 && cx >= 18 && cx < 30 && (cx - 18 == cy || 29 - cx == cy);
            mask.Set(x, y, line || notch);
        }
    return mask;
}

/// A mask with a slot of 2 x 2 cells per piece, the piece's shape filled in the middle of it
/// (as the cutter leaves it), so that each piece is drawn from its own slot.
klRasterMask PieceSlots()
{
    klRasterMask mask(kColumns * 2 * kCell, kRows * 2 * kCell);
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x)
        {
            const int sx = x % (2 * kCell) - kCell / 2, sy = y % (2 * kCell) - kCell / 2;
            const bool cell = sx >= 0 && sy >= 0 && sx < kCell && sy < kCell;
            const int dx = sx - kCell, dy = sy - kCell / 2;
            const bool tab = dx * dx + dy * dy < 100;  // a round tab on the right side
            mask.Set(x, y, cell || tab);
        }
    return mask;
}

void FillEveryPiece(benchmark::State& state)
{
    const klRasterMask strokes = CellStrokes();
    klRasterMask mask;
    for (auto _ : state)
    {
        state.PauseTiming();
        mask = strokes;
        state.ResumeTiming();
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                const klRect cell(column * kCell, row * kCell, kCell + 1, kCell + 1);
                klFloodFill(mask, cell.x + kCell / 2, cell.y + kCell / 2, true, cell);
            }
        benchmark::DoNotOptimize(mask.Row(0));
    }
}

void MaskedCopyPicture(benchmark::State& state)
{
    const klRasterImage picture = Picture();
    const klRasterMask mask = CellStrokes();
    klRasterImage tray(kWidth, kHeight);
    for (auto _ : state)
    {
        klMaskedCopy(tray, 0, 0, picture, picture.GetBounds(), mask, 0, 0);
        benchmark::DoNotOptimize(tray.Data());
    }
}

/// Draws 1000 pieces through their slots onto a tray, bitmap rectangles of 2 x 2 cells scattered
/// over it, every seventh piece selected (inverted).
template <class Mask>
void DrawPieces(klRasterImage& tray, const klRasterImage& picture, const Mask& slots)
{
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            const klRect source(column * kCell - kCell / 2, row * kCell - kCell / 2, 2 * kCell, 2 * kCell);
            const int x = (column * 131 + row * 47) % (1920 - 2 * kCell);
            const int y = (row * 113 + column * 29) % (1080 - 2 * kCell);
            klMaskedCopy(tray, x, y, picture, source, slots, column * 2 * kCell, row * 2 * kCell,
                         (row + column) % 7 ? klRasterOp::Copy : klRasterOp::InvertSource);
        }
}

void DrawEveryPiece(benchmark::State& state)
{
    const klRasterImage picture = Picture();
    const klRasterMask slots = PieceSlots();
    klRasterImage tray(1920, 1080);
    for (auto _ : state)
    {
        DrawPieces(tray, picture, slots);
        benchmark::DoNotOptimize(tray.Data());
    }
}

void DrawEveryPieceByRuns(benchmark::State& state)
{
    const klRasterImage picture = Picture();
    const klMaskRuns slots(PieceSlots());
    klRasterImage tray(1920, 1080);
    for (auto _ : state)
    {
        DrawPieces(tray, picture, slots);
        benchmark::DoNotOptimize(tray.Data());
    }
}
void MakeRuns(benchmark::State& state)
{
    const klRasterMask slots = PieceSlots();
    for (auto _ : state)
    {
        klMaskRuns runs(slots);
        benchmark::DoNotOptimize(runs.RowBegin(0));
    }
}

/// A point tested against every piece from the top down, as finding the piece under the pointer
/// does when it hits none.
void HitTestEveryPiece(benchmark::State& state)
{
    const klMaskRuns slots(PieceSlots());
    int hits = 0;
    for (auto _ : state)
    {
        for (int row = kRows - 1; row >= 0; --row)
            for (int column = kColumns - 1; column >= 0; --column)
            {
                const klRect bitmap(column * 40, row * 40, 2 * kCell, 2 * kCell);
                hits += klHitTestMask(slots, column * 2 * kCell, row * 2 * kCell, bitmap, 700, 500);
            }
        benchmark::DoNotOptimize(hits);
    }
}
} // namespace

BENCHMARK(FillEveryPiece)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskedCopyPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawEveryPiece)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawEveryPieceByRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(HitTestEveryPiece)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeRuns)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    klBench::AddRatio("raster-fill-1000-pieces", "FillEveryPiece", kWidth * kHeight);
    klBench::AddRatio("raster-masked-copy", "MaskedCopyPicture", kWidth * kHeight);
    klBench::AddRatio("raster-draw-1000-pieces", "DrawEveryPiece", 1920 * 1080);
    klBench::AddRatio("raster-draw-1000-pieces-by-runs", "DrawEveryPieceByRuns", 1920 * 1080);
    klBench::AddRatio("raster-runs-of-1000-pieces", "MakeRuns", kWidth * kHeight);
    klBench::AddFraction("raster-hit-1000-pieces", "HitTestEveryPiece", "raster-draw-1000-pieces-by-runs",
                         "DrawEveryPieceByRuns");
    return klBench::Main(argc, argv);
}
