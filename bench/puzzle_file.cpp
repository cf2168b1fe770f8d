// Opening a puzzle file: reading and checking a large puzzle (60 x 40 pieces, a 4 MB picture)
// from memory, next to a plain copy of the same bytes as the reference.

#include "formats/PuzzleFile.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <wx/init.h>
#include <wx/mstream.h>

namespace {

constexpr int Cell = 25;
constexpr int Columns = 60;
constexpr int Rows = 40;

// Only the signature and the three 32-bit fields at offsets 14, 18 and 22 are set; everything else
// stays 0xFF. A 25 x 12 image takes 54 + 900 = 954 bytes.
std::vector<std::uint8_t> Bmp(std::int32_t width, std::int32_t height)
{
    std::vector<std::uint8_t> b(54 + std::size_t(width * height * 3), 0xFF);
    b[0] = 'B';
    b[1] = 'M';
    for (auto [at, v] : {std::pair<int, std::int32_t>{14, 40}, {18, width}, {22, height}}) {
        // Shifting writes the low byte first whatever the host's byte order: 25 becomes 19 00 00
        // 00 in hex.
        for (int i = 0; i < 4; ++i)
            b[std::size_t(at + i)] = std::uint8_t(std::uint32_t(v) >> (8 * i));
    }
    return b;
}

// Ids run row by row, so id 61 is column 1, row 1, with its home at (25, 25).
klPieceRecord Piece(int id)
{
    const int column = id % Columns, row = id / Columns;
    klPieceRecord p;
    p.id = id;
    p.x = (id * 37) % 1800;
    p.y = (id * 53) % 1000;
    p.homeX = column * Cell;
    p.homeY = row * Cell;
    p.cellW = p.cellH = Cell;
    // Integer halving gives 12, so the 50-pixel bitmap reaches 12 pixels before the cell and 13
    // past it; in the first column or row the position is -12.
    p.bitmapHomeX = p.homeX - Cell / 2;
    p.bitmapHomeY = p.homeY - Cell / 2;
    p.bitmapW = p.bitmapH = 2 * Cell;
    p.tray = id % 5 ? 1 : 2;
    // Above, right, below, left, with -1 at the puzzle's border: id 61 gets 1, 62, 121, 60.
    p.neighbours = {row > 0 ? id - Columns : -1, column < Columns - 1 ? id + 1 : -1,
                    row < Rows - 1 ? id + Columns : -1, column > 0 ? id - 1 : -1};
    p.connected = {false, false, false, false};
    p.rightEdge = column < Columns - 1 ? id % 8 : -1;
    p.bottomEdge = row < Rows - 1 ? id % 8 : -1;
    return p;
}

std::vector<std::uint8_t> LargePuzzleFile()
{
    klPuzzleFile file;
    file.header.width = Columns * Cell;
    file.header.height = Rows * Cell;
    file.header.rows = Rows;
    file.header.columns = Columns;
    file.picture.type = 17;
    // Constant filler rather than an encoded picture: it gives the file its bulk.
    file.picture.bytes.assign(4 * 1024 * 1024, 0x5A);
    for (int i = 0; i < 16; ++i)
        file.edges.edges.push_back({0, i < 8, i < 8 ? Bmp(Cell, 12) : Bmp(12, Cell)});
    // Ascending ids keep each piece's index equal to its id.
    for (int id = 0; id < Columns * Rows; ++id)
        file.pieces.push_back(Piece(id));
    wxMemoryOutputStream out;
    file.Write(out);
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void BM_ReadPuzzleFile(benchmark::State& state)
{
    // Built before the loop, so making the file is not timed.
    const std::vector<std::uint8_t> bytes = LargePuzzleFile();
    for (auto _ : state) {
        // A fresh object per iteration, so no read reuses storage from the one before.
        klPuzzleFile file;
        if (file.Read(bytes) != klPuzzleFileError::None)
            state.SkipWithError("the sample file did not read");
        benchmark::DoNotOptimize(file.pieces.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
BENCHMARK(BM_ReadPuzzleFile)->Unit(benchmark::kMillisecond);

// Reference: copying the same bytes once.
void BM_CopySameBytes(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = LargePuzzleFile();
    for (auto _ : state) {
        // Allocating and zero-filling the destination is timed along with the memcpy.
        std::vector<std::uint8_t> copy(bytes.size());
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
BENCHMARK(BM_CopySameBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must outlive the benchmarks, which use wxWidgets streams.
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
